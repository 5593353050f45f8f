// The controller's relaying, the receiver's acknowledgement rule and port
// handling, and the manager's run, each on its own.
#include <algorithm>
#include <future>

#include "CommonFiles/Serial/Serial.h"
#include "FWDownload/FWDownloaderManager.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/Window/Headless/Headless.h"
#include "Platform/Window/Window.h"
#include "Tests/FWDownload/DownloadFixture.h"

namespace {

using DownloaderCtrl = DownloadFixture;
using DownloaderRx = DownloadFixture;
using DownloaderManager = DownloadFixture;

TEST_F(DownloaderCtrl, PassesOnEachTextAndPercentageOnlyWhenItChanged) {
  CRecordingCallback callback;
  CDownloaderCtrl ctrl(0x1002);
  CPtyPair pty(6);
  char szPath[] = "/tmp/vorn-ctrl-XXXXXX";
  const int nFd = ::mkstemp(szPath);
  ASSERT_GE(nFd, 0);
  ::close(nFd);
  ASSERT_TRUE(ctrl.Open(&callback, 6, 115200, Utf8ToWide(szPath)));
  ::unlink(szPath);
  EXPECT_EQ(ctrl.GetPort(), 6);

  EXPECT_TRUE(ctrl.SetMessage(L"A"));
  EXPECT_FALSE(ctrl.SetMessage(L"A"));
  EXPECT_TRUE(ctrl.SetMessage(L"B"));
  EXPECT_TRUE(ctrl.SetMessage(L"A"));
  for (BYTE byPercent : {25, 25, 51}) ctrl.SetProgress(byPercent);
  EXPECT_EQ(callback.Messages(), (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(callback.Percents(), (std::vector<int>{25, 51}));
  // The first percentage is passed on whatever it is, 0 too.
  CDownloaderCtrl fresh(0x1002);
  fresh.Open(&callback, 6, 115200, L"/nonexistent");
  EXPECT_TRUE(fresh.SetProgress(0));
  EXPECT_TRUE(fresh.IsDone());
}

TEST_F(DownloaderCtrl, OpenRefusesAMissingFileAndAPortInUse) {
  CPtyPair pty(6);
  const std::string strPath = WriteFirmware({0x01});
  CTraceCapture trace;
  CDownloaderCtrl ctrl(0x1002);
  EXPECT_FALSE(ctrl.Open(nullptr, 6, 115200, Utf8ToWide(m_strFolder + "/none.bin")));
  EXPECT_TRUE(trace.Contains(Utf8ToWide("QZ_DNLD_CTRL : Could not find the F/W file [" + m_strFolder + "/none.bin].\r\n")));
  CSerial holder;
  ASSERT_EQ(holder.Open(L"COM6:"), 0);
  EXPECT_FALSE(ctrl.Open(nullptr, 6, 115200, Utf8ToWide(strPath)));
  EXPECT_TRUE(trace.Contains(L"QZ_DNLD_CTRL : Could not open serial port.\r\n"));
  holder.Close();
  EXPECT_TRUE(ctrl.Open(nullptr, 6, 115200, Utf8ToWide(strPath)));
}

// Only a read chunk that begins with 0x55 acknowledges, and it does so once.
TEST_F(DownloaderRx, AReadChunkAcknowledgesOnlyWhenItBeginsWithTheAckByte) {
  CFakeDownload run;
  // A file that is not there: the logic thread ends at once and leaves the
  // acknowledgement event to the test.
  ASSERT_TRUE(run.m_ctrl.Open(&run.m_callback, CFakeDownload::kPort, 115200, Utf8ToWide(WriteFirmware({1}))));
  run.m_pRx = std::make_unique<CRecordingRx>(&run.m_ctrl, CFakeDownload::kPort, Utf8ToWide(m_strFolder + "/x"),
                                             &run.m_module);
  ASSERT_TRUE(run.m_pRx->CWorkerThread::Start(0));
  ASSERT_TRUE(run.WaitForEnd());
  const HANDLE hAck = run.m_pRx->GetAckEvent();
  ASSERT_NE(hAck, nullptr);
  const struct {
    Bytes chunk;
    int nSignals;
  } cases[] = {{{0x55, 0x00}, 1}, {{0x00, 0x55}, 0}, {{0x55, 0x55}, 1}, {{0xAA}, 0}};
  for (const auto& c : cases) {
    run.m_pRx->OnReceive(c.chunk.data(), static_cast<DWORD>(c.chunk.size()));
    int nSignals = 0;
    while (WaitForSingleObject(hAck, 0) == WAIT_OBJECT_0) ++nSignals;
    EXPECT_EQ(nSignals, c.nSignals) << c.chunk.size();
  }
}

TEST_F(DownloaderRx, APortNumberAbove256OpensPort256) {
  CPtyPair pty(256);
  CRecordingCallback callback;
  CDownloaderCtrl ctrl(0x1002);
  CFakeModule module;
  CRecordingRx rx(&ctrl, 300, Utf8ToWide(WriteFirmware({0xAB})), &module);
  ASSERT_TRUE(rx.CWorkerThread::Start(0));
  EXPECT_EQ(pty.PeerRead(7, 5000), (Bytes{0x02, 0x10, 0x00, 0x00, 0x3D, 0x40, 0x7E}));
}

// A port that is missing or held elsewhere is reported by a message box on
// every pass, one second apart, until the receiver is stopped.
TEST_F(DownloaderRx, AnUnavailablePortIsReportedOnEveryPass) {
  SetClockScale(50.0);
  CPtyPair pty(8);
  CSerial holder;
  ASSERT_EQ(holder.Open(L"COM8:"), 0);
  const struct {
    WORD nPort;
    const wchar_t* pszText;
  } cases[] = {{7, L"Failed to open : COM 7 - Error Code : 1"}, {8, L"Failed to open : COM 8 - Error Code : 2"}};
  for (const auto& c : cases) {
    HeadlessReset();
    CDownloaderCtrl ctrl(0x1002);
    CFakeModule module;
    CRecordingRx rx(&ctrl, c.nPort, L"/nonexistent", &module);
    const DWORD dwStart = GetTickCount();
    ASSERT_TRUE(rx.CWorkerThread::Start(0));
    while (HeadlessMessageBoxes().size() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(GetTickCount() - dwStart, 2000u);
    EXPECT_TRUE(rx.IsDone());
    rx.CWorkerThread::Stop();
    for (const MessageBoxRecord& box : HeadlessMessageBoxes()) EXPECT_EQ(box.strText, c.pszText);
    EXPECT_TRUE(rx.Writes().empty());
  }
}

// A stop ends the port message box that the receive thread shows, as if its
// button were pressed, so that the end of a download (and a quit waiting
// for it) never waits for somebody at the screen.
TEST_F(DownloaderRx, AStopEndsThePortMessageBoxOnScreen) {
  HeadlessReset();
  HeadlessRunMessageBoxes(TRUE);
  CDownloaderCtrl ctrl(0x1002);
  CFakeModule module;
  CRecordingRx rx(&ctrl, 7, L"/nonexistent", &module);
  ASSERT_TRUE(rx.CWorkerThread::Start(0));
  while (HeadlessStacking().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const HWND hBox = HeadlessStacking().front();
  std::future<BOOL> stopped = std::async(std::launch::async, [&] { return rx.StopReceiveThread(); });
  if (stopped.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    ADD_FAILURE() << "the stop waited for the box to be answered";
    SendMessage(hBox, WM_LBUTTONUP, 0, MAKELPARAM(240, 162));
    PostMessage(hBox, WM_NULL, 0, 0);
  }
  EXPECT_TRUE(stopped.get());
  EXPECT_TRUE(HeadlessStacking().empty());
  ASSERT_EQ(HeadlessMessageBoxes().size(), 1u);
  EXPECT_EQ(HeadlessMessageBoxes()[0].strText, L"Failed to open : COM 7 - Error Code : 1");
  HeadlessRunMessageBoxes(FALSE);
}

// With the port held elsewhere nothing is sent, and the run is finished a
// little over five seconds after its start.
TEST_F(DownloaderManager, WithThePortHeldElsewhereFinishesAfterItsPause) {
  SetClockScale(50.0);
  CPtyPair pty(3);
  CSerial holder;
  ASSERT_EQ(holder.Open(L"COM3:"), 0);
  CTraceCapture trace;
  CFWDownloaderManager manager;
  CRecordingCallback callback;
  manager.SetFirmware(Utf8ToWide(WriteFirmware({0xAB})), MSG_HOST_FW_UPDATE);
  manager.SetCallback(&callback);
  const DWORD dwStart = GetTickCount();
  ASSERT_TRUE(manager.Start());
  EXPECT_FALSE(manager.IsFinished());
  while (!manager.IsFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const DWORD dwElapsed = GetTickCount() - dwStart;
  EXPECT_GE(dwElapsed, 5000u);
  EXPECT_LT(dwElapsed, 7000u);
  manager.Stop();
  EXPECT_TRUE(trace.Contains(L"QZ_DNLD_CTRL : Could not open serial port.\r\n"));
  EXPECT_TRUE(trace.Contains(L"FWDNLD_MGR : End of F/W downloader manager.\r\n"));
  EXPECT_TRUE(callback.Messages().empty());
  EXPECT_TRUE(pty.PeerRead(1, 50).empty());
  // A second run starts unfinished again.
  ASSERT_TRUE(manager.Start());
  EXPECT_FALSE(manager.IsFinished());
  manager.Stop();
}

// A run holds its callback only while it runs: a second run started without
// a new one reports to nobody, so that a dialog gone after its download is
// never called.
TEST_F(DownloaderManager, ARunForgetsItsCallbackAtItsEnd) {
  SetClockScale(50.0);
  CPtyPair pty(3);
  CFWDownloaderManager manager;
  CRecordingCallback callback;
  manager.SetFirmware(Utf8ToWide(WriteFirmware({0xAB})), MSG_HOST_FW_UPDATE);
  manager.SetCallback(&callback);
  for (int nRun = 1; nRun <= 2; ++nRun) {
    SCOPED_TRACE(nRun);
    ASSERT_TRUE(manager.Start());
    while (!manager.IsFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    manager.Stop();
    // The peer never answers: the first run ends with the size step's
    // failure, and the second reports nothing to the first's callback.
    const std::vector<std::string> messages = callback.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "보른 펌웨어 업데이트에 실패 했습니다.");
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "초기화 중입니다."), 1);
  }
}

}  // namespace
