// The link thread against an in-process module peer on a pty.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Comm/Orvanel/OrvanelSerial.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Clock.h"
#include "Tests/Comm/ModulePeer.h"

namespace {

using Bytes = std::vector<BYTE>;
using namespace std::chrono;

const Bytes kHello = {0x00, 0x10};
const Bytes kStart = {0x03, 0x10};

Bytes HostIdentity() {
  Bytes identity(HOST_IDENTITY_LENGTH);
  BuildHostIdentity(identity.data());
  return identity;
}

struct ReceivedMessage {
  WORD wId;
  Bytes payload;
  bool operator==(const ReceivedMessage& other) const { return wId == other.wId && payload == other.payload; }
};

class CMessageRecorder : public IVehicleMessageSink {
 public:
  BOOL OnMessage(WORD wId, const BYTE* pPayload, int nLength) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back({wId, Bytes(pPayload, pPayload + nLength)});
    return TRUE;
  }
  std::vector<ReceivedMessage> Messages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
  }

 private:
  std::mutex m_mutex;
  std::vector<ReceivedMessage> m_messages;
};

class LinkTest : public ::testing::Test {
 protected:
  void TearDown() override {
    m_link.Stop();
    ::unsetenv("COM3");
    SetClockScale(1.0);
    SetTickCountOffset(0);
  }
  static void PublishPort(const std::string& strPath) { ::setenv("COM3", strPath.c_str(), 1); }
  // Stops the link and returns how long that took in real time.
  milliseconds TimedStop() {
    const auto start = steady_clock::now();
    EXPECT_TRUE(m_link.Stop());
    return duration_cast<milliseconds>(steady_clock::now() - start);
  }

  COrvanelSerial m_link;
};

void ExpectAnnouncement(const std::vector<SentMessage>& messages, size_t nFirst) {
  ASSERT_GE(messages.size(), nFirst + 5);
  EXPECT_EQ(messages[nFirst].bytes, kHello);
  EXPECT_EQ(messages[nFirst + 1].bytes, HostIdentity());
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(messages[nFirst + i].bytes, kStart) << i;
  }
}

TEST(HostIdentity, RangeCheckAndTheBuildsOwnIdentity) {
  Bytes identity = HostIdentity();
  EXPECT_TRUE(IsValidHostIdentity(identity.data()));
  EXPECT_EQ(identity[0], 0x09);
  EXPECT_EQ(identity[1], 0x10);
  struct Case {
    size_t nOffset;
    BYTE byValue;
    bool bValid;
  };
  const Case cases[] = {
      {2, 22, true}, {2, 23, false}, {4, 44, true},  {4, 45, false}, {5, 1, false}, {6, 64, true},
      {6, 65, false},
  };
  for (const Case& c : cases) {
    Bytes changed = HostIdentity();
    changed[c.nOffset] = c.byValue;
    EXPECT_EQ(IsValidHostIdentity(changed.data()) != FALSE, c.bValid) << c.nOffset << " " << int(c.byValue);
  }
  const std::pair<int, bool> values[] = {{0, false}, {1, true}, {4999, true}, {5000, false}, {65535, false}};
  for (const auto& [nValue, bValid] : values) {
    Bytes changed = HostIdentity();
    changed[7] = LOBYTE(nValue);
    changed[8] = HIBYTE(nValue);
    EXPECT_EQ(IsValidHostIdentity(changed.data()) != FALSE, bValid) << nValue;
  }
}

TEST_F(LinkTest, WithoutThePortNothingIsSentAndStopIsPrompt) {
  CTraceCapture capture;
  PublishPort("/nonexistent/vorn-port");
  ASSERT_TRUE(m_link.Start());
  std::this_thread::sleep_for(milliseconds(50));
  EXPECT_LT(TimedStop().count(), 100);
  EXPECT_TRUE(capture.Contains(L"Orvanel serial is started.\r\n"));
  EXPECT_TRUE(capture.Contains(L"Orvanel serial is stopped.\r\n"));
}

TEST_F(LinkTest, AnnouncesWithHelloIdentityAndThreeStartsHundredMillisecondsApart) {
  CModulePeer peer;
  PublishPort(peer.PortPath());
  ASSERT_TRUE(m_link.Start());
  ASSERT_TRUE(peer.WaitForMessages(5, 2000));
  const std::vector<SentMessage> messages = peer.Messages();
  ExpectAnnouncement(messages, 0);
  for (size_t i = 3; i < 5; ++i) {
    const DWORD dwGap = messages[i].dwTick - messages[i - 1].dwTick;
    EXPECT_GE(dwGap, 95u) << i;
    EXPECT_LE(dwGap, 250u) << i;
  }
  EXPECT_LE(messages[2].dwTick - messages[0].dwTick, 50u);
}

TEST_F(LinkTest, PortThatAppearsLateIsPickedUpWithinASecond) {
  SetClockScale(5.0);
  CModulePeer peer;
  const std::filesystem::path link =
      std::filesystem::temp_directory_path() / ("vorn-late-port-" + std::to_string(::getpid()));
  std::filesystem::remove(link);
  PublishPort(link.string());
  ASSERT_TRUE(m_link.Start());
  std::this_thread::sleep_for(milliseconds(100));  // 500 ms of the link's clock
  EXPECT_TRUE(peer.Messages().empty());
  const DWORD dwAppeared = GetTickCount();
  std::filesystem::create_symlink(peer.PortPath(), link);
  ASSERT_TRUE(peer.WaitForMessages(5, 2000));
  std::filesystem::remove(link);
  const std::vector<SentMessage> messages = peer.Messages();
  ExpectAnnouncement(messages, 0);
  EXPECT_LE(messages[0].dwTick - dwAppeared, 1250u);
}

TEST_F(LinkTest, SilentModuleGetsHelloAndIdentityEveryFiveSecondsAcrossTheTickWrap) {
  // The peer stamps each message when it reads it, so a late read shifts a
  // stamp by the delay times the scale; a moderate scale keeps that shift
  // well inside the bounds below even on a loaded machine.
  SetClockScale(10.0);
  // The 32-bit tick count wraps about two seconds after the link starts.
  SetTickCountOffset(0xFFFFFFFFu - GetTickCount() - 2000u);
  CModulePeer peer;
  PublishPort(peer.PortPath());
  ASSERT_TRUE(m_link.Start());
  ASSERT_TRUE(peer.WaitForMessages(9, 3000));
  const std::vector<SentMessage> messages = peer.Messages();
  ExpectAnnouncement(messages, 0);
  EXPECT_EQ(messages[5].bytes, kHello);
  EXPECT_EQ(messages[6].bytes, HostIdentity());
  EXPECT_EQ(messages[7].bytes, kHello);
  EXPECT_EQ(messages[8].bytes, HostIdentity());
  EXPECT_LT(messages[5].dwTick, messages[0].dwTick) << "the tick count did not wrap";
  for (size_t i : {5u, 7u}) {
    const DWORD dwPeriod = messages[i].dwTick - messages[i == 5 ? 0 : 5].dwTick;
    EXPECT_GE(dwPeriod, 4800u) << i;
    EXPECT_LE(dwPeriod, 5800u) << i;
  }
}

TEST_F(LinkTest, FramesReachTheSinkWholeAndInOrderAcrossReads) {
  CModulePeer peer;
  CMessageRecorder recorder;
  m_link.SetDisplayDB(&recorder);
  PublishPort(peer.PortPath());
  ASSERT_TRUE(m_link.Start());
  ASSERT_TRUE(peer.WaitForMessages(5, 2000));

  Bytes two = CModulePeer::Frame({0x01, 0x20, 0xAA});
  const Bytes second = CModulePeer::Frame({0x02, 0x20, 0x7E, 0x7D});
  two.insert(two.end(), second.begin(), second.end());
  peer.WriteRaw(two);
  // One byte message, empty message, a damaged frame: none of them counts.
  peer.WriteRaw(CModulePeer::Frame({0x05}));
  peer.WriteRaw({0x00, 0x00, 0x7E});
  Bytes damaged = CModulePeer::Frame({0x06, 0x30, 1, 2});
  damaged[2] ^= 0x01;
  peer.WriteRaw(damaged);
  // A frame in three reads is handed over once, after its closing flag.
  const Bytes split = CModulePeer::Frame({0x09, 0x20, 1, 2, 3, 4, 5, 6, 7, 8});
  const size_t nThird = split.size() / 3;
  peer.WriteRaw(Bytes(split.begin(), split.begin() + nThird));
  std::this_thread::sleep_for(milliseconds(60));
  peer.WriteRaw(Bytes(split.begin() + nThird, split.begin() + 2 * nThird));
  std::this_thread::sleep_for(milliseconds(60));
  EXPECT_EQ(recorder.Messages().size(), 2u);
  peer.WriteRaw(Bytes(split.begin() + 2 * nThird, split.end()));
  std::this_thread::sleep_for(milliseconds(100));

  const std::vector<ReceivedMessage> expected = {
      {0x2001, {0xAA}},
      {0x2002, {0x7E, 0x7D}},
      {0x2009, {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  EXPECT_EQ(recorder.Messages(), expected);
}

TEST_F(LinkTest, WithoutSinkFramesAreDecodedAndDropped) {
  CModulePeer peer;
  PublishPort(peer.PortPath());
  ASSERT_TRUE(m_link.Start());
  ASSERT_TRUE(peer.WaitForMessages(5, 2000));
  peer.WriteRaw(CModulePeer::Frame({0x09, 0x20, 4, 7, 12, 0, 'A', 13, 0, 14}));
  std::this_thread::sleep_for(milliseconds(60));
  EXPECT_LT(TimedStop().count(), 100);
}

TEST_F(LinkTest, StopDuringTheStartMessagesWaitsForTheirPausesOnly) {
  CModulePeer peer;
  PublishPort(peer.PortPath());
  ASSERT_TRUE(m_link.Start());
  ASSERT_TRUE(peer.WaitForMessages(3, 2000));
  const milliseconds took = TimedStop();
  EXPECT_LT(took.count(), 400);
  EXPECT_EQ(peer.Messages().size(), 5u);
}

TEST_F(LinkTest, RestartReopensThePortAndAnnouncesAgain) {
  CModulePeer peer;
  PublishPort(peer.PortPath());
  ASSERT_TRUE(m_link.Start());
  ASSERT_TRUE(peer.WaitForMessages(5, 2000));
  std::this_thread::sleep_for(milliseconds(150));  // past the last start pause
  EXPECT_LT(TimedStop().count(), 100);
  ASSERT_TRUE(m_link.Start());
  ASSERT_TRUE(peer.WaitForMessages(10, 2000));
  ExpectAnnouncement(peer.Messages(), 5);
}

// A port whose driver takes fewer bytes than it was given.
class CShortWriteLink : public COrvanelSerial {
 public:
  LONG Write(const void*, DWORD dwLength, DWORD* pdwWritten, LPOVERLAPPED, DWORD) override {
    *pdwWritten = m_bShort ? dwLength - 1 : dwLength;
    return 0;
  }
  bool m_bShort = true;
};

TEST(LinkSend, ShortWriteIsNotASentFrame) {
  CShortWriteLink link;
  EXPECT_FALSE(link.SendFrame(kHello.data(), 2));
  link.m_bShort = false;
  EXPECT_TRUE(link.SendFrame(kHello.data(), 2));
}

TEST(LinkSend, ClosedPortAndTooLongMessagesAreNotSent) {
  COrvanelSerial link;
  EXPECT_FALSE(link.SendFrame(kHello.data(), 2));
  const Bytes tooLong(4094, 0);
  CShortWriteLink writer;
  writer.m_bShort = false;
  EXPECT_FALSE(writer.SendFrame(tooLong.data(), static_cast<int>(tooLong.size())));
  EXPECT_TRUE(writer.SendFrame(tooLong.data(), 4093));
}

}  // namespace
