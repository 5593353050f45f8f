// The update dialog on the headless backend: its texts for the module and
// the program, its message boxes, and whole downloads through the real
// manager to the module simulator on a scaled clock, with the end path that
// deletes the staged files only after a completed download, tells the
// navigation program and restarts the link.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "Comm/Orvanel/VehicleTables.h"
#include "DialogFixture.h"
#include "FWDownload/FWDownloaderManager.h"
#include "SysCtrlDlgV2.h"
#include "Tests/Support/ModuleSimProcess.h"

namespace {

using Bytes = std::vector<BYTE>;

const char kModel[] = "HN07-SRD-A";
const char kFirmware[] = "HN07-SRD-A-V13.bin";
const char kCompleted[] = "보른 펌웨어 업데이트가 완료되었습니다. 3초후에 재부팅됩니다.";
const char kFailed[] = "보른 펌웨어 업데이트에 실패 했습니다.";
const RECT kStartUnits{227, 112, 325, 149};

std::string ItemText(HWND hDialog, int nId) {
  TCHAR szText[256] = {};
  ::GetWindowText(::GetDlgItem(hDialog, nId), szText, 256);
  return WideToUtf8(szText);
}

void Click(HWND hWnd, const RECT& rcUnits) {
  const CPoint pt = DialogUnitsToPixels(rcUnits).CenterPoint();
  ::PostMessage(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
  ::PostMessage(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

class UpdateDialogTest : public DialogFixture {
 protected:
  void TearDown() override {
    ::unsetenv("COM3");
    DialogFixture::TearDown();
  }

  void Identify(const CString& strVersion) {
    g_dbModuleInfo.m_strModel = Utf8ToWide(kModel);
    g_dbModuleInfo.m_strModelDetail = L"SRD";
    g_dbModuleInfo.m_strVersion = strVersion;
    g_dbModuleInfo.m_nMakerCode = EXPECTED_MODULE_MAKER;
    g_dbModuleInfo.m_nNumber = EXPECTED_MODULE_NUMBER;
    g_dbModuleInfo.m_nVehicleCode = EXPECTED_MODULE_VEHICLE;
    IDisplayDBSink* pSink = m_pDlg.get();
    std::thread link([pSink] { pSink->OnModuleIdentified(); });
    link.join();
    AfxPumpWaitingMessages();
  }

  // The simulator on COM3 and the clock scaled for both; the main window
  // started on it, identified by the simulator.
  void StartWithModule(const std::vector<std::string>& faults, double dScale) {
    const std::string strScenario = m_program.Path("quiet.scn");
    std::ofstream(strScenario) << "600000\n";
    std::vector<std::string> args = {"run", "--image", m_program.Path("image.bin")};
    args.insert(args.end(), faults.begin(), faults.end());
    args.push_back(strScenario);
    SetClockScale(dScale);
    m_pSim = std::make_unique<CModuleSimProcess>(MODULESIM_PATH, args, dScale);
    ASSERT_FALSE(m_pSim->PortPath().empty());
    ::setenv("COM3", m_pSim->PortPath().c_str(), 1);
    Start();
    ASSERT_TRUE(PumpUntil([&] { return CString(m_pDlg->GetModuleModelText()) == Utf8ToWide(kModel); }));
  }

  template <typename Condition>
  bool PumpUntil(Condition condition, int nTimeoutMs = 30000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      AfxPumpWaitingMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  void StageFiles(const Bytes& content) {
    m_volume1.Write("VORNDNLD.cfg", "marker");
    std::ofstream(m_volume2.Path(kFirmware), std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    m_pDlg->m_bUpdatePending = TRUE;
  }

  // Opens the dialog and presses its start button, with the main window's
  // earlier redraws and messages forgotten; the download is then running.
  void OpenAndStart(CSysCtrlDlgV2& dialog) {
    ASSERT_TRUE(dialog.Create(IDD_SYSCTRL_DIALOG));
    ForgetAll();
    Click(dialog.m_hWnd, kStartUnits);
    AfxPumpWaitingMessages();
    ASSERT_TRUE(dialog.IsDownloading());
  }

  std::unique_ptr<CModuleSimProcess> m_pSim;
};

TEST_F(UpdateDialogTest, ShowsNotApplicableForAnUnidentifiedModuleAndTheVersionsOtherwise) {
  Start();
  const std::string strProgramLine = WideToUtf8(GetMakerName(HOST_MAKER_INDEX)) + "-" +
                                     (HOST_NUMBER < 10 ? "0" : "") + std::to_string(HOST_NUMBER) + ", " +
                                     WideToUtf8(GetVehicleName(HOST_VEHICLE_INDEX));
  {
    CSysCtrlDlgV2 dialog(m_pDlg.get());
    ASSERT_TRUE(dialog.Create(IDD_SYSCTRL_DIALOG));
    EXPECT_EQ(ItemText(dialog.m_hWnd, 1003), "N/A");
    EXPECT_EQ(ItemText(dialog.m_hWnd, 1005), "N/A [N/A]");
    EXPECT_EQ(ItemText(dialog.m_hWnd, 1004), "V 1.4");
    EXPECT_EQ(ItemText(dialog.m_hWnd, 1015), strProgramLine);
    EXPECT_EQ(ItemText(dialog.m_hWnd, 1016), WideToUtf8(GetMakerName(0)) + "-00, " + WideToUtf8(GetVehicleName(0)));
    EXPECT_EQ(ItemText(dialog.m_hWnd, 1006), "");
    dialog.DestroyWindow();
  }
  Identify(L"1.2");
  CSysCtrlDlgV2 dialog(m_pDlg.get());
  ASSERT_TRUE(dialog.Create(IDD_SYSCTRL_DIALOG));
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1003), "V 1.2");
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1005), std::string(kModel) + " [SRD]");
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1016), strProgramLine);
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1004), "V 1.4");
  // Centred on the screen, 342 x 205 dialog units.
  CRect rc;
  ::GetWindowRect(dialog.m_hWnd, &rc);
  EXPECT_EQ(rc, CRect(101, 61, 699, 419));
  dialog.DestroyWindow();
}

// The logic thread's reports post a message only for a new value; the GUI
// thread shows the value stored last when the message arrives.
TEST_F(UpdateDialogTest, ARepeatedTextOrPercentagePostsNothingAndTheLastValueIsShown) {
  Start();
  CSysCtrlDlgV2 dialog(m_pDlg.get());
  ASSERT_TRUE(dialog.Create(IDD_SYSCTRL_DIALOG));
  std::thread logic([&dialog] {
    for (const wchar_t* pszText : {L"A", L"A", L"B"}) dialog.OnDownloadMessage(pszText);
    for (int nPercent : {0, 25, 25, 51}) dialog.OnDownloadProgress(nPercent);
  });
  logic.join();
  // The waiting messages, counted as they are handled.
  size_t nTexts = 0;
  size_t nPercents = 0;
  MSG msg;
  while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    nTexts += msg.hwnd == dialog.m_hWnd && msg.message == WM_FW_DNLD_MESSAGE;
    nPercents += msg.hwnd == dialog.m_hWnd && msg.message == WM_FW_DNLD_PROGRESS;
    ::DispatchMessage(&msg);
  }
  EXPECT_EQ(nTexts, 2u);
  EXPECT_EQ(nPercents, 2u);
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1006), "B");
  EXPECT_EQ(static_cast<CProgressCtrl*>(dialog.GetDlgItem(1000))->GetPos(), 51);
  dialog.DestroyWindow();
}

TEST_F(UpdateDialogTest, TheStartButtonWithoutAFirmwareFileShowsItsBoxAndStartsNothing) {
  Start();
  Identify(L"1.2");
  CSysCtrlDlgV2 dialog(m_pDlg.get());
  ASSERT_TRUE(dialog.Create(IDD_SYSCTRL_DIALOG));
  Click(dialog.m_hWnd, kStartUnits);
  AfxPumpWaitingMessages();
  ASSERT_EQ(HeadlessMessageBoxes().size(), 1u);
  EXPECT_EQ(HeadlessMessageBoxes()[0].strText, CString(L"F/W 화일이 존재하지 않습니다."));
  EXPECT_FALSE(dialog.IsDownloading());
  // Without a removable volume the button does nothing at all.
  ::setenv("VORN_REMOVABLE_VOLUMES", "", 1);
  Click(dialog.m_hWnd, kStartUnits);
  AfxPumpWaitingMessages();
  EXPECT_EQ(HeadlessMessageBoxes().size(), 1u);
  EXPECT_FALSE(dialog.IsDownloading());
  dialog.DestroyWindow();
}

// The file lies on the second volume only: it is the one downloaded. While
// the download runs the dialog cannot be closed and a second start is
// refused; after it the files are gone, the bar shows 100, the navigation
// program is told and the link starts again about 4 seconds later.
TEST_F(UpdateDialogTest, ACompletedDownloadDeletesTheFilesAndRestartsTheLink) {
  Bytes content(700);
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<BYTE>(i ^ 0x5A);
  StartWithModule({}, 5.0);
  StageFiles(content);
  CSysCtrlDlgV2 dialog(m_pDlg.get());
  ASSERT_NO_FATAL_FAILURE(OpenAndStart(dialog));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, 1001)));
  EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, IDCANCEL)));
  ::SendMessage(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
  ASSERT_EQ(HeadlessMessageBoxes().size(), 1u);
  EXPECT_EQ(HeadlessMessageBoxes()[0].strText, CString(L"Could not F/W download. This should be never happened."));
  ::PostMessage(dialog.m_hWnd, WM_CLOSE, 0, 0);
  ::PostMessage(dialog.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
  ::PostMessage(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  AfxPumpWaitingMessages();
  EXPECT_NE(dialog.m_hWnd, nullptr);
  EXPECT_TRUE(::IsWindowVisible(dialog.m_hWnd));

  ASSERT_TRUE(PumpUntil([] { return g_fwDownloaderManager.IsFinished(); }));
  const DWORD dwFinished = GetTickCount();
  // The files stay until the end path has run.
  EXPECT_TRUE(m_volume2.Exists(kFirmware));
  ASSERT_TRUE(PumpUntil([&] { return !dialog.IsDownloading(); }));
  const DWORD dwRestarted = GetTickCount() - dwFinished;
  EXPECT_GE(dwRestarted, 4000u);
  EXPECT_LT(dwRestarted, 4000u + CSysCtrlDlgV2::kPollMs + 2000u);

  EXPECT_EQ(ItemText(dialog.m_hWnd, 1006), kCompleted);
  auto* pProgress = static_cast<CProgressCtrl*>(dialog.GetDlgItem(1000));
  EXPECT_EQ(pProgress->GetPos(), 100);
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, 1001)));
  EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, IDCANCEL)));
  EXPECT_FALSE(m_volume2.Exists(kFirmware));
  EXPECT_FALSE(m_volume1.Exists("VORNDNLD.cfg"));
  EXPECT_FALSE(m_pDlg->IsUpdatePending());
  EXPECT_EQ(TakeManagerMessages(), Messages({"1442 0 0"}));
  EXPECT_EQ(m_pSim->WaitForLine("download", 10000).compare(0, 17, "download complete"), 0);
  // The link speaks again: its hello follows the download.
  EXPECT_EQ(m_pSim->WaitForLine("00 10", 10000), "00 10");
  std::ifstream image(m_program.Path("image.bin"), std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(image), std::istreambuf_iterator<char>()), content);

  // A second download from the same dialog starts with an empty status: the
  // first one's completion text never stands for it.
  StageFiles(content);
  ::SendMessage(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
  ASSERT_TRUE(dialog.IsDownloading());
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1006), "");
  EXPECT_EQ(static_cast<CProgressCtrl*>(dialog.GetDlgItem(1000))->GetPos(), 0);
  ASSERT_TRUE(PumpUntil([&] { return !dialog.IsDownloading(); }));
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1006), kCompleted);
  dialog.DestroyWindow();
}

// Whatever is put at the firmware path between the file-CRC step and the
// end path was never sent and stays: another file renamed over it, other
// bytes written into the file sent, a FIFO, a symbolic link (even one to the
// file sent, moved aside). The completion stands, and the marker goes as
// after any completed download.
TEST_F(UpdateDialogTest, TheEndOfACompletedDownloadDeletesOnlyTheFileThatWasSent) {
  const Bytes content(300, 0x33);
  StartWithModule({}, 10.0);
  CSysCtrlDlgV2 dialog(m_pDlg.get());
  ASSERT_TRUE(dialog.Create(IDD_SYSCTRL_DIALOG));
  const std::string strPath = m_volume2.Path(kFirmware);
  const std::string strMoved = m_volume2.Path("moved.bin");
  const std::string strOther(content.size(), 'D');
  const auto TypeAt = [&] {
    struct stat st {};
    return ::lstat(strPath.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
  };
  const struct {
    const char* pszName;
    std::function<void()> put;
    mode_t nType;  // of what is at the path afterwards
  } cases[] = {
      {"another file renamed over it",
       [&] {
         m_volume2.Write("other.bin", strOther);
         ASSERT_EQ(::rename(m_volume2.Path("other.bin").c_str(), strPath.c_str()), 0);
       },
       S_IFREG},
      {"other bytes of its size written into it", [&] { m_volume2.Write(kFirmware, strOther); }, S_IFREG},
      {"a FIFO",
       [&] {
         ASSERT_EQ(::unlink(strPath.c_str()), 0);
         ASSERT_EQ(::mkfifo(strPath.c_str(), 0666), 0);
       },
       S_IFIFO},
      {"a link to the file sent",
       [&] {
         ASSERT_EQ(::rename(strPath.c_str(), strMoved.c_str()), 0);
         ASSERT_EQ(::symlink(strMoved.c_str(), strPath.c_str()), 0);
       },
       S_IFLNK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    StageFiles(content);
    ForgetAll();
    ::SendMessage(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(1001, BN_CLICKED), 0);
    ASSERT_TRUE(dialog.IsDownloading());
    // Nothing is pumped meanwhile, so the end path waits for the change.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!g_fwDownloaderManager.IsFinished() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(g_fwDownloaderManager.IsFinished());
    c.put();
    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsDownloading(); }));
    EXPECT_EQ(ItemText(dialog.m_hWnd, 1006), kCompleted);
    EXPECT_EQ(TypeAt(), c.nType);
    EXPECT_FALSE(m_volume1.Exists("VORNDNLD.cfg"));
    EXPECT_EQ(TakeManagerMessages(), Messages({"1442 0 0"}));
    if (c.nType == S_IFREG) {
      EXPECT_EQ(m_volume2.Read(kFirmware), strOther);
    } else if (c.nType == S_IFLNK) {
      EXPECT_EQ(m_volume2.Read("moved.bin"), std::string(content.begin(), content.end()));
    }
    ::unlink(strPath.c_str());
    ::unlink(strMoved.c_str());
  }
  dialog.DestroyWindow();
}

TEST_F(UpdateDialogTest, AFailedDownloadLeavesTheFilesAndStillRestartsTheLink) {
  StartWithModule({"--no-ack"}, 25.0);
  StageFiles(Bytes(300, 0x11));
  CSysCtrlDlgV2 dialog(m_pDlg.get());
  ASSERT_NO_FATAL_FAILURE(OpenAndStart(dialog));
  ASSERT_TRUE(PumpUntil([&] { return !dialog.IsDownloading(); }));
  EXPECT_EQ(ItemText(dialog.m_hWnd, 1006), kFailed);
  EXPECT_EQ(static_cast<CProgressCtrl*>(dialog.GetDlgItem(1000))->GetPos(), 100);
  EXPECT_TRUE(m_volume2.Exists(kFirmware));
  EXPECT_TRUE(m_volume1.Exists("VORNDNLD.cfg"));
  EXPECT_FALSE(m_pDlg->IsUpdatePending());
  EXPECT_EQ(TakeManagerMessages(), Messages({"1442 0 0"}));
  EXPECT_EQ(m_pSim->WaitForLine("00 10", 10000), "00 10");
  dialog.DestroyWindow();
}

// A quit request while the dialog downloads waits for the download's end;
// then the dialog closes and the main window ends.
TEST_F(UpdateDialogTest, AQuitDuringADownloadWaitsForItsEnd) {
  StartWithModule({}, 5.0);
  StageFiles(Bytes(300, 0x22));
  HWND hMain = m_pDlg->m_hWnd;
  std::thread user([hMain] {
    HWND hDialog = nullptr;
    while ((hDialog = ::FindWindow(nullptr, L"")) == nullptr || ::GetDlgItem(hDialog, 1001) == nullptr) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Click(hDialog, kStartUnits);
    while (::IsWindowEnabled(::GetDlgItem(hDialog, 1001))) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::PostMessage(hMain, WM_GUI_QUIT, 0, 0);
  });
  m_pDlg->OpenSysCtrlDialog();
  user.join();
  // The dialog ran the download to its end before it closed.
  EXPECT_FALSE(m_volume2.Exists(kFirmware));
  EXPECT_NE(m_pDlg->m_hWnd, nullptr);
  ASSERT_TRUE(PumpUntil([&] { return m_pDlg->m_hWnd == nullptr; }));
}

}  // namespace
