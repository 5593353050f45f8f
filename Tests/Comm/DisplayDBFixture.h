// A fresh display database over freshly initialised records, with a
// recording sink and helpers to feed it messages.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Tests/Comm/RecordingSink.h"

class DisplayDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_dbAudioData = AudioData();
    g_dbAudioData.m_nDeckType = -1;  // the record copy keeps a deck type over -1
    g_dbClimateData = ClimateData();
    g_dbModuleInfo = ModuleInfo();
    g_dbSystemEventData = SystemEventData();
    m_db.SetSink(&m_sink);
  }

  void Send(WORD wId, std::initializer_list<int> payload) {
    std::vector<BYTE> bytes;
    for (int n : payload) {
      bytes.push_back(static_cast<BYTE>(n));
    }
    Send(wId, bytes);
  }
  void Send(WORD wId, const std::vector<BYTE>& bytes) {
    // A heap copy of exactly the payload, so that the sanitizer sees any read
    // beyond it.
    std::vector<BYTE> copy(bytes);
    EXPECT_TRUE(m_db.OnMessage(wId, copy.empty() ? nullptr : copy.data(), static_cast<int>(copy.size())));
  }

  // The identity of the model the build expects.
  void Identify() {
    Send(MSG_MODULE_IDENTITY, {EXPECTED_MODULE_MAKER, EXPECTED_MODULE_NUMBER, EXPECTED_MODULE_VEHICLE, 0,
                               EXPECTED_MODULE_LETTER, EXPECTED_MODULE_VEHICLE_DETAIL, 0, 14});
    ASSERT_TRUE(m_db.IsIdentified());
    m_sink.Clear();
  }

  COrvanelDisplayDB m_db;
  CRecordingSink m_sink;
};
