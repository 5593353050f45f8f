#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Platform/Core/Trace.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Kernel.h"
#include "Platform/Serial/Comm.h"
#include "Platform/Serial/SerialPort.h"
#include "Tests/Platform/Serial/PtyPair.h"

namespace {

using Bytes = std::vector<unsigned char>;

HANDLE OpenPort(LPCTSTR pszName) {
  return CreateFile(pszName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

void SetTimeouts(HANDLE hPort, DWORD dwInterval) {
  COMMTIMEOUTS timeouts = {};
  timeouts.ReadIntervalTimeout = dwInterval;
  ASSERT_TRUE(SetCommTimeouts(hPort, &timeouts));
}

TEST(SerialPortTest, PortNamesMapToTheirDeviceOrDoNotExist) {
  CPtyPair pty(41);
  ASSERT_TRUE(pty.IsOpen());
  EXPECT_EQ(SerialDevicePath(41), pty.Path());

  HANDLE hPort = OpenPort(L"com41:");
  ASSERT_NE(hPort, INVALID_HANDLE_VALUE);
  CloseHandle(hPort);

  ::unsetenv("COM42");
  EXPECT_EQ(OpenPort(L"COM42:"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

  ::setenv("COM43", "/dev/no-such-serial-device", 1);
  EXPECT_EQ(OpenPort(L"COM43:"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  ::setenv("COM43", "/dev/null", 1);
  EXPECT_EQ(OpenPort(L"COM43:"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  ::unsetenv("COM43");
}

// Each port without a device says once why, however often it is retried
// and in whatever letter case it is named; the error stays that of a
// missing port.
TEST(SerialPortTest, APortWithoutADeviceSaysOnceWhichVariableToSet) {
  const struct {
    LPCTSTR pszName;
    LPCTSTR pszOtherCase;
    const char* pszVariable;
    const char* pszValue;
    const char* pszWhy;
  } cases[] = {
      {L"COM71:", L"com71:", "COM71", nullptr, "the variable COM71 is not set"},
      {L"COM72:", L"com72:", "COM72", "", "the variable COM72 is empty"},
      {L"COM73:", L"com73:", "COM73", "/dev/no-such-serial-device",
       "COM73=/dev/no-such-serial-device: No such file or directory"},
      {L"COM74:", L"com74:", "COM74", "/dev/null", "COM74=/dev/null: not a terminal device"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszVariable);
    if (c.pszValue == nullptr) {
      ::unsetenv(c.pszVariable);
    } else {
      ::setenv(c.pszVariable, c.pszValue, 1);
    }
    CTraceCapture capture;
    for (LPCTSTR pszName : {c.pszName, c.pszName, c.pszOtherCase}) {
      EXPECT_EQ(OpenPort(pszName), INVALID_HANDLE_VALUE);
      EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    }
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string strVariable = c.pszVariable;
    EXPECT_EQ(WideToUtf8(capture.Lines()[0]), "Serial port " + strVariable + ": does not exist: " + c.pszWhy +
                                                  "; set " + strVariable + " to a device path (" + strVariable +
                                                  "=/dev/ttyUSB0) or to the pty that \"ModuleSim run\" prints");
    ::unsetenv(c.pszVariable);
  }
}

TEST(SerialPortTest, OpenIsExclusiveUntilClosed) {
  CPtyPair pty(44);
  CTraceCapture capture;
  HANDLE hFirst = OpenPort(L"COM44:");
  ASSERT_NE(hFirst, INVALID_HANDLE_VALUE);
  EXPECT_EQ(OpenPort(L"COM44:"), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_TRUE(capture.Lines().empty()) << "a port in use has its device";
  CloseHandle(hFirst);

  HANDLE hAgain = OpenPort(L"COM44:");
  EXPECT_NE(hAgain, INVALID_HANDLE_VALUE);
  CloseHandle(hAgain);
}

TEST(SerialPortTest, EveryByteValuePassesBothWays) {
  CPtyPair pty(45);
  HANDLE hPort = OpenPort(L"COM45:");
  ASSERT_NE(hPort, INVALID_HANDLE_VALUE);
  Bytes all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<unsigned char>(i);

  DWORD dwDone = 0;
  ASSERT_TRUE(WriteFile(hPort, all.data(), 256, &dwDone, nullptr));
  EXPECT_EQ(dwDone, 256u);
  EXPECT_EQ(pty.PeerRead(256), all);

  pty.PeerWrite(all);
  Bytes received(256);
  ASSERT_TRUE(ReadFile(hPort, received.data(), 256, &dwDone, nullptr));
  EXPECT_EQ(dwDone, 256u);
  EXPECT_EQ(received, all);
  CloseHandle(hPort);
}

TEST(SerialPortTest, ReadTimeoutsReturnAtOnceOrWaitForTheFullCount) {
  CPtyPair pty(46);
  HANDLE hPort = OpenPort(L"COM46:");
  ASSERT_NE(hPort, INVALID_HANDLE_VALUE);
  BYTE abyBuffer[64];
  DWORD dwRead = 99;

  SetTimeouts(hPort, MAXDWORD);
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(ReadFile(hPort, abyBuffer, sizeof abyBuffer, &dwRead, nullptr));
  EXPECT_EQ(dwRead, 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  pty.PeerWrite({0x11, 0x13, 0x7E});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(ReadFile(hPort, abyBuffer, sizeof abyBuffer, &dwRead, nullptr));
  ASSERT_EQ(dwRead, 3u);
  EXPECT_EQ(abyBuffer[0], 0x11);
  EXPECT_EQ(abyBuffer[1], 0x13);

  SetTimeouts(hPort, 0);
  std::thread peer([&] {
    pty.PeerWrite({1, 2});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    pty.PeerWrite({3, 4, 5});
  });
  EXPECT_TRUE(ReadFile(hPort, abyBuffer, 5, &dwRead, nullptr));
  peer.join();
  EXPECT_EQ(dwRead, 5u);
  EXPECT_EQ(abyBuffer[4], 5);
  CloseHandle(hPort);
}

TEST(SerialPortTest, CommStateRoundTripsAndRejectsWhatTheDeviceCannotTake) {
  CPtyPair pty(47);
  HANDLE hPort = OpenPort(L"COM47:");
  ASSERT_NE(hPort, INVALID_HANDLE_VALUE);
  DCB dcb = {};
  dcb.DCBlength = sizeof dcb;
  ASSERT_TRUE(GetCommState(hPort, &dcb));
  EXPECT_FALSE(dcb.fOutX);
  EXPECT_FALSE(dcb.fInX);

  // A pty keeps the speed and the input flags; it forces 8 data bits and no
  // parity whatever it is given.
  dcb.BaudRate = CBR_57600;
  dcb.ByteSize = 8;
  dcb.Parity = NOPARITY;
  dcb.StopBits = ONESTOPBIT;
  dcb.fParity = TRUE;
  dcb.fOutX = TRUE;
  dcb.fDtrControl = DTR_CONTROL_DISABLE;
  dcb.fRtsControl = RTS_CONTROL_DISABLE;
  dcb.EvtChar = 0x7E;
  EXPECT_TRUE(SetCommState(hPort, &dcb));
  DCB back = {};
  ASSERT_TRUE(GetCommState(hPort, &back));
  EXPECT_EQ(back.BaudRate, CBR_57600);
  EXPECT_EQ(back.ByteSize, 8);
  EXPECT_TRUE(back.fParity);
  EXPECT_TRUE(back.fOutX);
  EXPECT_FALSE(back.fInX);
  EXPECT_EQ(back.fDtrControl, static_cast<DWORD>(DTR_CONTROL_DISABLE));
  EXPECT_EQ(back.EvtChar, 0x7E);

  DCB bad = back;
  bad.BaudRate = 12345;
  EXPECT_FALSE(SetCommState(hPort, &bad));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  ASSERT_TRUE(GetCommState(hPort, &back));
  EXPECT_EQ(back.BaudRate, CBR_57600);

  DWORD dwMask = 0;
  EXPECT_TRUE(SetCommMask(hPort, EV_RXCHAR | EV_ERR));
  EXPECT_TRUE(GetCommMask(hPort, &dwMask));
  EXPECT_EQ(dwMask, EV_RXCHAR | EV_ERR);
  // A pty has no modem lines; clearing them fails and harms nothing.
  EscapeCommFunction(hPort, CLRDTR);
  CloseHandle(hPort);

  EXPECT_FALSE(GetCommState(hPort, &back));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(SerialPortTest, QueueStatusPurgeAndEventWait) {
  CPtyPair pty(48);
  HANDLE hPort = OpenPort(L"COM48:");
  ASSERT_NE(hPort, INVALID_HANDLE_VALUE);
  pty.PeerWrite({9, 8, 7});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  SetCommMask(hPort, EV_RXCHAR);
  DWORD dwEvent = 0;
  EXPECT_TRUE(WaitCommEvent(hPort, &dwEvent, nullptr));
  EXPECT_EQ(dwEvent, EV_RXCHAR);

  DWORD dwErrors = 99;
  COMSTAT stat;
  EXPECT_TRUE(ClearCommError(hPort, &dwErrors, &stat));
  EXPECT_EQ(dwErrors, 0u);
  EXPECT_EQ(stat.cbInQue, 3u);
  EXPECT_TRUE(PurgeComm(hPort, PURGE_RXCLEAR | PURGE_TXCLEAR));
  EXPECT_TRUE(ClearCommError(hPort, &dwErrors, &stat));
  EXPECT_EQ(stat.cbInQue, 0u);
  CloseHandle(hPort);
}

// A line that drains no more (a pty nobody reads) must not hold the writer:
// a write gives up once its bytes' line time and one second have passed on
// the kernel clock, and reports what the line took; until the line takes
// bytes again, a write that finds no room gives up at once.
TEST(SerialPortTest, WriteToALineNobodyReadsGivesUpAfterItsLineTimeAndASecond) {
  CPtyPair pty(49);
  HANDLE hPort = OpenPort(L"COM49:");
  ASSERT_NE(hPort, INVALID_HANDLE_VALUE);
  DCB dcb = {};
  dcb.DCBlength = sizeof dcb;
  ASSERT_TRUE(GetCommState(hPort, &dcb));
  dcb.BaudRate = CBR_115200;
  ASSERT_TRUE(SetCommState(hPort, &dcb));
  SetClockScale(0.0);

  // The write of dwCount bytes is still waiting once the kernel clock has
  // passed dwStillWaitingMs and has failed at dwGivenUpMs.
  auto expectGivesUp = [&](DWORD dwCount, DWORD dwStillWaitingMs, DWORD dwGivenUpMs) {
    std::vector<BYTE> data(dwCount, 0x55);
    std::atomic<bool> bDone{false};
    BOOL bWritten = TRUE;
    DWORD dwWritten = 0;
    DWORD dwError = 0;
    std::thread writer([&] {
      bWritten = WriteFile(hPort, data.data(), dwCount, &dwWritten, nullptr);
      dwError = GetLastError();
      bDone = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    AdvanceClock(dwStillWaitingMs);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(bDone, dwGivenUpMs == 0) << dwCount;
    AdvanceClock(dwGivenUpMs - dwStillWaitingMs);
    for (int i = 0; i < 100 && !bDone; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(bDone) << dwCount;
    // A writer that never gave up is freed by reading the line.
    while (!bDone) pty.PeerRead(1 << 20, 10);
    writer.join();
    EXPECT_FALSE(bWritten) << dwCount;
    EXPECT_EQ(dwError, static_cast<DWORD>(ERROR_TIMEOUT)) << dwCount;
    return dwWritten;
  };
  // 65536 bytes of ten bits take 5689 ms at 115200 baud.
  const DWORD dwTaken = expectGivesUp(65536, 6500, 6800);
  EXPECT_GT(dwTaken, 0u);
  EXPECT_LT(dwTaken, 65536u);
  EXPECT_EQ(expectGivesUp(5, 0, 0), 0u);

  // What the line took is there for the peer; then the line writes again,
  // and a line full once more is waited for again.
  EXPECT_EQ(pty.PeerRead(1 << 20, 100).size(), dwTaken);
  DWORD dwWritten = 0;
  EXPECT_TRUE(WriteFile(hPort, "\x7E", 1, &dwWritten, nullptr));
  EXPECT_EQ(pty.PeerRead(1, 1000), Bytes({0x7E}));
  ASSERT_GT(pty.FillLine(), 0u);
  EXPECT_EQ(expectGivesUp(5, 900, 1100), 0u);
  SetClockScale(1.0);
  CloseHandle(hPort);
}

// A read never waits beyond its time-outs, also on a device that takes no
// notice of the terminal's read settings (the master side of a pty).
TEST(SerialPortTest, ReadsOnAPtyMasterReturnWithinTheirTimeouts) {
  ::setenv("COM50", "/dev/ptmx", 1);
  // Every open of the one /dev/ptmx node shares its lock; another test may
  // hold it for a moment.
  HANDLE hPort = OpenPort(L"COM50:");
  for (int i = 0; i < 100 && hPort == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    hPort = OpenPort(L"COM50:");
  }
  ::unsetenv("COM50");
  ASSERT_NE(hPort, INVALID_HANDLE_VALUE);
  BYTE abyBuffer[64];
  DWORD dwRead = 99;
  SetTimeouts(hPort, MAXDWORD);
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(ReadFile(hPort, abyBuffer, sizeof abyBuffer, &dwRead, nullptr));
  EXPECT_EQ(dwRead, 0u);
  COMMTIMEOUTS timeouts = {};
  timeouts.ReadTotalTimeoutConstant = 50;
  ASSERT_TRUE(SetCommTimeouts(hPort, &timeouts));
  EXPECT_TRUE(ReadFile(hPort, abyBuffer, sizeof abyBuffer, &dwRead, nullptr));
  EXPECT_EQ(dwRead, 0u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  CloseHandle(hPort);
}

}  // namespace
