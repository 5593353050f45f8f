#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CommonFiles/Serial/Serial.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Kernel.h"
#include "Platform/Serial/Comm.h"
#include "Tests/Platform/Serial/PtyPair.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Gives the tests the driver state behind the object.
class CTestSerial : public CSerial {
 public:
  DCB State() const {
    DCB dcb = {};
    dcb.DCBlength = sizeof dcb;
    GetCommState(m_hPort, &dcb);
    return dcb;
  }
  COMMTIMEOUTS Timeouts() const {
    COMMTIMEOUTS timeouts = {};
    GetCommTimeouts(m_hPort, &timeouts);
    return timeouts;
  }
  HANDLE Port() const { return m_hPort; }
  LONG LastError() const { return m_lLastError; }
  using CSerial::CheckIoArguments;
};

TEST(SerialTest, OpenConfiguresNonBlockingReadsAndRefusesASecondOpen) {
  CPtyPair pty(51);
  CTestSerial serial;
  ASSERT_EQ(serial.Open(L"COM51:", 4096, 4096, FALSE), 0);
  COMMTIMEOUTS timeouts = serial.Timeouts();
  EXPECT_EQ(timeouts.ReadIntervalTimeout, MAXDWORD);
  EXPECT_EQ(timeouts.ReadTotalTimeoutConstant, 0u);
  EXPECT_EQ(serial.GetEventMask(), 0xC1u);

  HANDLE hFirst = serial.Port();
  EXPECT_EQ(serial.Open(L"COM51:", 4096, 4096, FALSE), static_cast<LONG>(ERROR_ALREADY_INITIALIZED));
  EXPECT_EQ(serial.LastError(), static_cast<LONG>(ERROR_ALREADY_INITIALIZED));
  EXPECT_EQ(serial.Port(), hFirst);
  DWORD dwWritten = 0;
  EXPECT_EQ(serial.Write("\x7E", 1, &dwWritten), 0);
  EXPECT_EQ(pty.PeerRead(1), (Bytes{0x7E}));

  CTestSerial other;
  EXPECT_EQ(other.Open(L"COM51:"), static_cast<LONG>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(other.Port(), nullptr);
}

TEST(SerialTest, MissingDeviceLeavesTheObjectClosedAndReopenable) {
  ::unsetenv("COM52");
  CTestSerial serial;
  EXPECT_EQ(serial.Open(L"COM52:", 4096, 4096, FALSE), static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(serial.Port(), nullptr);
  CPtyPair pty(52);
  EXPECT_EQ(serial.Open(L"COM52:", 4096, 4096, FALSE), 0);
  EXPECT_EQ(serial.Close(), 0);
  EXPECT_EQ(serial.Port(), nullptr);
  EXPECT_EQ(serial.Close(), 0);
}

TEST(SerialTest, OperationsOnAClosedPortReturnInvalidHandle) {
  CTestSerial serial;
  BYTE abyBuffer[4] = {1, 2, 3, 4};
  DWORD dwCount = 99;
  EXPECT_EQ(serial.Read(abyBuffer, 4, &dwCount), static_cast<LONG>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(dwCount, 0u);
  EXPECT_EQ(abyBuffer[0], 1);
  dwCount = 99;
  EXPECT_EQ(serial.Write(abyBuffer, 4, &dwCount), static_cast<LONG>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(dwCount, 0u);
  EXPECT_EQ(serial.Setup(115200, 8, NOPARITY, ONESTOPBIT), static_cast<LONG>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(serial.SetReadTimeouts(CSerial::READ_TIMEOUT_BLOCKING), static_cast<LONG>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(serial.GetBaudrate(), -1);
  EXPECT_EQ(serial.LastError(), static_cast<LONG>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(serial.GetError(), 0u);
  EXPECT_FALSE(serial.GetCTS());
  EXPECT_EQ(serial.LastError(), static_cast<LONG>(ERROR_INVALID_HANDLE));
}

TEST(SerialTest, ReadReturnsWhatIsWaitingAndFillsTheRestWithDC) {
  CPtyPair pty(53);
  CTestSerial serial;
  ASSERT_EQ(serial.Open(L"COM53:", 4096, 4096, FALSE), 0);
  std::vector<BYTE> buffer(2048, 0);
  DWORD dwRead = 99;
  EXPECT_EQ(serial.Read(buffer.data(), 2048, &dwRead), 0);
  EXPECT_EQ(dwRead, 0u);

  pty.PeerWrite({0x11, 0x13, 0x7D, 0x7E, 0x00});
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(serial.Read(buffer.data(), 2048, &dwRead), 0);
  ASSERT_EQ(dwRead, 5u);
  EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 5), (Bytes{0x11, 0x13, 0x7D, 0x7E, 0x00}));
  for (size_t i = 5; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0xDC) << i;
}

TEST(SerialTest, BlockingReadWaitsForTheFullCount) {
  CPtyPair pty(54);
  CTestSerial serial;
  ASSERT_EQ(serial.Open(L"COM54:"), 0);
  ASSERT_EQ(serial.SetReadTimeouts(CSerial::READ_TIMEOUT_BLOCKING), 0);
  std::thread peer([&] {
    pty.PeerWrite({0x55});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    pty.PeerWrite({0x13, 0x11});
  });
  BYTE abyBuffer[3];
  DWORD dwRead = 0;
  EXPECT_EQ(serial.Read(abyBuffer, 3, &dwRead), 0);
  peer.join();
  EXPECT_EQ(dwRead, 3u);
  EXPECT_EQ(abyBuffer[2], 0x11);
}

TEST(SerialTest, SetupSetsTheLineAndLeavesXonXoffAlone) {
  CPtyPair pty(55);
  CTestSerial serial;
  ASSERT_EQ(serial.Open(L"COM55:", 4096, 4096, FALSE), 0);
  DCB dcb = serial.State();
  dcb.fOutX = TRUE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fOutxCtsFlow = TRUE;
  ASSERT_TRUE(SetCommState(serial.Port(), &dcb));

  EXPECT_EQ(serial.Setup(115200, 8, NOPARITY, ONESTOPBIT), 0);
  DCB after = serial.State();
  EXPECT_EQ(after.BaudRate, 115200u);
  EXPECT_EQ(after.ByteSize, 8);
  EXPECT_EQ(after.Parity, NOPARITY);
  EXPECT_EQ(after.StopBits, ONESTOPBIT);
  EXPECT_TRUE(after.fParity);
  EXPECT_TRUE(after.fBinary);
  EXPECT_FALSE(after.fOutxCtsFlow);
  EXPECT_FALSE(after.fOutxDsrFlow);
  EXPECT_EQ(after.fDtrControl, static_cast<DWORD>(DTR_CONTROL_DISABLE));
  EXPECT_EQ(after.fRtsControl, static_cast<DWORD>(RTS_CONTROL_DISABLE));
  EXPECT_TRUE(after.fOutX);
  EXPECT_FALSE(after.fInX);
  EXPECT_EQ(serial.GetBaudrate(), 115200);
  EXPECT_EQ(serial.GetParity(), NOPARITY);
  EXPECT_EQ(serial.GetHandshaking(), CSerial::HANDSHAKE_OFF);
}

TEST(SerialTest, ModesOutsideTheirListsAreRefusedAndChangeNothing) {
  CPtyPair pty(56);
  CTestSerial serial;
  ASSERT_EQ(serial.Open(L"COM56:"), 0);
  CTraceCapture capture;
  EXPECT_EQ(serial.SetReadTimeouts(2), E_INVALIDARG);
  EXPECT_EQ(serial.LastError(), E_INVALIDARG);
  EXPECT_EQ(serial.Timeouts().ReadIntervalTimeout, MAXDWORD);
  EXPECT_EQ(serial.SetHandshaking(3), E_INVALIDARG);
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(serial.SetHandshaking(CSerial::HANDSHAKE_SOFTWARE), 0);
  EXPECT_EQ(serial.GetHandshaking(), CSerial::HANDSHAKE_SOFTWARE);
}

TEST(SerialTest, ProbeTellsAvailableMissingAndInUse) {
  CPtyPair pty(256);
  ::unsetenv("COM57");
  EXPECT_EQ(CSerial::ProbePort(300), CSerial::PORT_AVAILABLE);
  EXPECT_EQ(CSerial::ProbePortByName(L"COM57:"), CSerial::PORT_NOT_AVAILABLE);
  CSerial holder;
  ASSERT_EQ(holder.Open(L"COM256:"), 0);
  EXPECT_EQ(CSerial::ProbePort(256), CSerial::PORT_IN_USE);
  holder.Close();
  EXPECT_EQ(CSerial::ProbePort(256), CSerial::PORT_AVAILABLE);
}

TEST(SerialDeathTest, OverlappedOrTimedIoEndsTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CTestSerial serial;
  OVERLAPPED overlapped = {};
  EXPECT_EXIT(serial.CheckIoArguments(&overlapped, INFINITE), ::testing::ExitedWithCode(0xFF),
              "Overlapped I/O and time-outs are not supported");
  BYTE by = 0;
  EXPECT_EXIT(serial.Write(&by, 1, nullptr, nullptr, 100), ::testing::ExitedWithCode(0xFF), "not supported");
}

}  // namespace
