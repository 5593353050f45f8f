// A private program folder and removable volumes for one test, a frozen
// clock and the navigation program's two windows on the headless backend.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Window/Headless/Headless.h"
#include "Tests/Support/TempFolder.h"

// A volume folder whose path is longer than the platform's 260 characters,
// inside the folder named by its first 260 characters (what a cut path would
// name instead).
struct LongVolume {
  std::string strCut;
  std::string strLong;
};

inline LongVolume MakeLongVolume(const TempFolder& parent) {
  LongVolume volume;
  volume.strCut = parent.Path(std::string(260 - parent.Path().size() - 1, 'c'));
  volume.strLong = volume.strCut + "/deeper";
  ::mkdir(volume.strCut.c_str(), 0755);
  ::mkdir(volume.strLong.c_str(), 0755);
  return volume;
}

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("VORN_PROGRAM_DIR", m_program.Path().c_str(), 1);
    ::setenv("VORN_REMOVABLE_VOLUMES", (m_volume1.Path() + ":" + m_volume2.Path()).c_str(), 1);
    ::setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
    ::unsetenv("COM3");
    HeadlessReset();
    SetClockScale(0.0);
    m_hManager = HeadlessAddForeignWindow(L"TavProcMgr", 9001);
    m_hNaviMain = HeadlessAddForeignWindow(L"Pamu", 9001);
  }
  void TearDown() override {
    SetClockScale(1.0);
    ::unsetenv("VORN_PROGRAM_DIR");
    ::unsetenv("VORN_REMOVABLE_VOLUMES");
  }

  // What the manager window got since the last call, as "id w l" texts.
  std::vector<std::string> TakeManagerMessages() { return Take(m_hManager); }
  std::vector<std::string> TakeNaviMainMessages() { return Take(m_hNaviMain); }

  TempFolder m_program;
  TempFolder m_volume1;
  TempFolder m_volume2;
  HWND m_hManager = nullptr;
  HWND m_hNaviMain = nullptr;

 private:
  std::vector<std::string> Take(HWND hWnd) {
    std::vector<std::string> texts;
    for (const ForeignMessageRecord& record : HeadlessForeignMessages(hWnd)) {
      if (record.bSent) {
        texts.push_back("copydata " + std::to_string(record.dwData));
      } else {
        texts.push_back(std::to_string(record.message) + " " + std::to_string(static_cast<int>(record.wParam)) + " " +
                        std::to_string(static_cast<int>(record.lParam)));
      }
    }
    HeadlessClearForeignMessages(hWnd);
    return texts;
  }
};

using Messages = std::vector<std::string>;

// Readable rectangles in failure messages.
inline void PrintTo(const CRect& rc, std::ostream* pStream) {
  *pStream << "(" << rc.left << "," << rc.top << "," << rc.right << "," << rc.bottom << ")";
}
