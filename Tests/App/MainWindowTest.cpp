// The main window on the headless backend: start-up, display modes, the
// navigation requests and messages, the auto-return timer and the hand-over
// of the display database's calls to the GUI thread.
#include <atomic>
#include <memory>
#include <thread>

#include "AppFixture.h"
#include "Platform/Window/Mfc/Wnd.h"
#include "Platform/Window/Window.h"
#include "VornGUIDlg.h"

namespace {

const CRect kFull(0, 0, 800, 480);
const CRect kBar(0, 0, 800, 48);

class MainWindowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    g_guiAudioData.m_nSource = 0;
    g_guiAudioData.m_nDiscPlayMode = 0;
    g_guiAudioData.m_nUsbPlayMode = 0;
    g_guiAudioData.m_nIpodPlayMode = 0;
    m_pDlg = std::make_unique<CVornGUIDlg>(nullptr);
  }
  void TearDown() override {
    if (m_pDlg->m_hWnd != nullptr) m_pDlg->DestroyWindow();
    m_pDlg.reset();
    AppFixture::TearDown();
  }

  void Start() {
    ASSERT_TRUE(m_pDlg->Create(IDD_VORNGUI_DIALOG));
    AfxPumpWaitingMessages();
  }
  void Post(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    ::PostMessage(m_pDlg->m_hWnd, uMsg, wParam, lParam);
    AfxPumpWaitingMessages();
  }
  void Request(WPARAM wParam, LPARAM lParam) { Post(WM_NAVMGR_REQUEST, wParam, lParam); }
  void Advance(DWORD dwMilliseconds) {
    AdvanceClock(dwMilliseconds);
    AfxPumpWaitingMessages();
  }
  CRect WindowRect() {
    CRect rc;
    ::GetWindowRect(m_pDlg->m_hWnd, &rc);
    return rc;
  }
  // The erasing and non-erasing invalidations since the last call.
  std::vector<std::pair<CRect, BOOL>> TakeInvalidations() {
    std::vector<std::pair<CRect, BOOL>> taken;
    for (const InvalidationRecord& record : HeadlessInvalidations(m_pDlg->m_hWnd)) {
      taken.emplace_back(CRect(record.rc), record.bErase);
    }
    HeadlessClearInvalidations(m_pDlg->m_hWnd);
    return taken;
  }
  void ForgetAll() {
    TakeManagerMessages();
    TakeNaviMainMessages();
    TakeInvalidations();
  }

  std::unique_ptr<CVornGUIDlg> m_pDlg;
};

using Invalidations = std::vector<std::pair<CRect, BOOL>>;

TEST_F(MainWindowTest, StartsHiddenBehindTheNavigationProgram) {
  Start();
  EXPECT_EQ(TakeManagerMessages(), Messages({"1441 0 0", "1437 1 -1", "1438 0 -1"}));
  EXPECT_EQ(TakeNaviMainMessages(), Messages({"copydata 1325"}));
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
  EXPECT_FALSE(::IsWindowVisible(m_pDlg->m_hWnd));
  EXPECT_EQ(WindowRect(), CRect(800, 480, 810, 490));
  EXPECT_TRUE(::IsWindowTopmost(m_pDlg->m_hWnd));
  CString strTitle;
  m_pDlg->GetWindowText(strTitle);
  EXPECT_EQ(strTitle, CString(L"VORN"));
  EXPECT_TRUE(IsTimerRunning(m_pDlg->m_hWnd, TIMER_CLOCK));
  EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);
}

TEST_F(MainWindowTest, StartsFullScreenWithAnUpdatePendingAndUsesTheMarkerUp) {
  m_volume1.Write("VORNDNLD.cfg", "");
  Start();
  EXPECT_EQ(TakeManagerMessages(), Messages({"1441 0 0", "1437 1 -1"}));
  EXPECT_TRUE(TakeNaviMainMessages().empty());
  EXPECT_TRUE(m_pDlg->IsUpdatePending());
  EXPECT_EQ(WindowRect(), kFull);
  EXPECT_TRUE(::IsWindowVisible(m_pDlg->m_hWnd));
  EXPECT_FALSE(m_volume1.Exists("VORNDNLD.cfg"));
  // No auto-return while an update is pending.
  Request(11, 1);
  EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);
  Advance(60000);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
}

TEST_F(MainWindowTest, MarkerOnTheSecondVolumeOnlyIsNoUpdate) {
  m_volume2.Write("VORNDNLD.cfg", "");
  Start();
  EXPECT_FALSE(m_pDlg->IsUpdatePending());
  EXPECT_TRUE(m_volume2.Exists("VORNDNLD.cfg"));
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
}

// The marker of a volume whose path is too long is never looked for in the
// shorter folder that a cut path would name.
TEST_F(MainWindowTest, VolumeWithATooLongPathIsNoUpdateAndItsCutIsLeftAlone) {
  const LongVolume volume = MakeLongVolume(m_volume1);
  std::ofstream(volume.strCut + "/VORNDNLD.cfg") << "";
  ::setenv("VORN_REMOVABLE_VOLUMES", volume.strLong.c_str(), 1);
  Start();
  EXPECT_FALSE(m_pDlg->IsUpdatePending());
  EXPECT_TRUE(std::ifstream(volume.strCut + "/VORNDNLD.cfg").good());
}

TEST_F(MainWindowTest, SettingsGiveTheDelayAndTheDeckType) {
  m_program.Write("AppTest.cfg", "2\r\n-5\r\n");
  Start();
  EXPECT_EQ(m_pDlg->GetAutoReturnIndex(), 2);
  EXPECT_EQ(g_guiAudioData.m_nDeckType, -5);
}

struct TransitionCase {
  const char* pszName;
  std::vector<std::pair<WPARAM, LPARAM>> setup;
  WPARAM wParam;
  LPARAM lParam;
  int nMode;
  Messages manager;
  Messages naviMain;
  Invalidations invalidations;
};

TEST_F(MainWindowTest, EveryDisplaySwitchPostsAndErasesAsItShould) {
  const TransitionCase cases[] = {
      {"hidden to full", {}, 11, 1, LAYOUT_FULL, {"1437 1 -1"}, {}, {{kFull, TRUE}, {kFull, FALSE}}},
      {"full to full", {{11, 1}}, 11, 1, LAYOUT_FULL, {}, {}, {{kFull, FALSE}}},
      {"hidden to climate bar", {}, 11, 0, LAYOUT_CLIMATE_BAR, {"1437 0 0"}, {}, {{kBar, TRUE}}},
      {"full to audio bar", {{11, 1}}, 11, 2, LAYOUT_AUDIO_BAR, {"1437 0 1"}, {}, {{kBar, TRUE}}},
      {"climate bar to audio bar", {{11, 0}}, 11, 2, LAYOUT_AUDIO_BAR, {}, {}, {{kBar, TRUE}}},
      {"audio bar to audio bar", {{11, 2}}, 11, 2, LAYOUT_AUDIO_BAR, {}, {}, {}},
      {"climate bar to full", {{11, 0}}, 11, 1, LAYOUT_FULL, {"1437 1 -1"}, {}, {{kFull, TRUE}, {kFull, FALSE}}},
      {"audio bar to hidden", {{11, 2}}, 10, 0, LAYOUT_HIDDEN, {"1438 0 -1"}, {"copydata 1325"}, {}},
      {"hidden to hidden", {}, 10, 7, LAYOUT_HIDDEN, {"1438 0 -1"}, {"copydata 1325"}, {}},
      {"unknown request", {{11, 2}}, 13, 0, LAYOUT_AUDIO_BAR, {}, {}, {}},
      {"unknown show value", {{11, 2}}, 11, 3, LAYOUT_AUDIO_BAR, {}, {}, {}},
  };
  Start();
  for (const TransitionCase& test : cases) {
    SCOPED_TRACE(test.pszName);
    Request(10, 0);
    for (const auto& step : test.setup) Request(step.first, step.second);
    ForgetAll();
    Request(test.wParam, test.lParam);
    EXPECT_EQ(m_pDlg->GetDisplayMode(), test.nMode);
    EXPECT_EQ(TakeManagerMessages(), test.manager);
    EXPECT_EQ(TakeNaviMainMessages(), test.naviMain);
    EXPECT_EQ(TakeInvalidations(), test.invalidations);
  }
}

TEST_F(MainWindowTest, EachModeHasItsPlaceOnTheScreen) {
  Start();
  Request(11, 1);
  EXPECT_EQ(WindowRect(), kFull);
  EXPECT_TRUE(::IsWindowVisible(m_pDlg->m_hWnd));
  Request(11, 0);
  EXPECT_EQ(WindowRect(), CRect(0, 432, 800, 480));
  Request(11, 2);
  EXPECT_EQ(WindowRect(), CRect(0, 432, 800, 480));
  Request(10, 0);
  EXPECT_EQ(WindowRect(), CRect(800, 480, 810, 490));
  EXPECT_FALSE(::IsWindowVisible(m_pDlg->m_hWnd));
}

TEST_F(MainWindowTest, DisplayUpdatesAreSwitchedByRequest12) {
  Start();
  Request(12, 0);
  EXPECT_FALSE(m_pDlg->IsDisplayEnabled());
  Request(12, 5);
  EXPECT_FALSE(m_pDlg->IsDisplayEnabled());
  Request(12, 1);
  EXPECT_TRUE(m_pDlg->IsDisplayEnabled());
}

TEST_F(MainWindowTest, AutoReturnDelayFollowsTheSavedIndex) {
  const std::pair<const char*, DWORD> cases[] = {{"0", 3000}, {"1", 5000}, {"2", 7000}, {"3", 0}, {"7", 0}, {"-1", 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.first);
    m_program.Write("AppTest.cfg", std::string(test.first) + "\r\n0\r\n");
    m_pDlg = std::make_unique<CVornGUIDlg>(nullptr);
    Start();
    Request(11, 1);
    if (test.second == 0) {
      EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);
      Advance(600000);
      EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
    } else {
      Advance(test.second - 1);
      EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
      Advance(1);
      EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
      EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);
    }
    m_pDlg->DestroyWindow();
  }
}

TEST_F(MainWindowTest, AutoReturnCountsFromTheLastSwitch) {
  Start();
  Request(11, 1);
  Advance(4000);
  Request(11, 2);
  Advance(4000);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_AUDIO_BAR);
  Advance(1000);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
}

TEST_F(MainWindowTest, BusyAudioStatesStopTheAutoReturn) {
  struct BusyCase {
    int nSource;
    int nDiscPlayMode;
    int nUsbPlayMode;
    bool bBusy;
  };
  const BusyCase cases[] = {{0x40, 0, 0, true},  {0x50, 0, 0, true},  {0x52, 0, 0, true},  {0x81, 0, 0, true},
                            {0x85, 0, 0, true},  {0x92, 0, 0, true},  {0xA1, 0, 0, true},  {0x80, 0, 0, false},
                            {0x51, 0, 0, false}, {0x93, 0, 0, false}, {0x01, 8, 0, true},  {0x01, 0, 8, true},
                            {0x01, 7, 0, false}};
  Start();
  for (const BusyCase& test : cases) {
    SCOPED_TRACE(test.nSource);
    g_guiAudioData.m_nSource = test.nSource;
    g_guiAudioData.m_nDiscPlayMode = test.nDiscPlayMode;
    g_guiAudioData.m_nUsbPlayMode = test.nUsbPlayMode;
    Request(11, 2);
    EXPECT_EQ(m_pDlg->GetAutoReturnTimer() != 0, !test.bBusy);
    EXPECT_EQ(IsTimerRunning(m_pDlg->m_hWnd, TIMER_AUTO_RETURN) != FALSE, !test.bBusy);
    Request(10, 0);
  }
}

TEST_F(MainWindowTest, KeysAndCloseRequestsChangeNothing) {
  Start();
  Request(11, 1);
  Post(WM_KEYDOWN, VK_ESCAPE, 0);
  Post(WM_KEYDOWN, VK_RETURN, 0);
  Post(WM_CLOSE, 0, 0);
  EXPECT_NE(m_pDlg->m_hWnd, nullptr);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
}

TEST_F(MainWindowTest, NavigationProgramAbsentOrHungChangesNothingHere) {
  HeadlessRemoveForeignWindow(m_hManager);
  HeadlessSetForeignHung(m_hNaviMain, TRUE);
  Start();
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
  Request(11, 1);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
  EXPECT_EQ(TakeNaviMainMessages(), Messages({"copydata 1325"}));
}

TEST_F(MainWindowTest, QuitDestroysTheWindowAndStopsTimersAndLink) {
  Start();
  Request(11, 1);
  HWND hWnd = m_pDlg->m_hWnd;
  Post(WM_GUI_QUIT, 0, 0);
  EXPECT_EQ(m_pDlg->m_hWnd, nullptr);
  EXPECT_FALSE(::IsWindow(hWnd));
  EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);
}

TEST_F(MainWindowTest, ModalRunEndsOnlyWithTheQuitMessage) {
  std::atomic<bool> bDone{false};
  std::thread navigation([&] {
    HWND hWnd = nullptr;
    while ((hWnd = ::FindWindow(nullptr, L"VORN")) == nullptr) std::this_thread::yield();
    ::PostMessage(hWnd, WM_CLOSE, 0, 0);
    ::PostMessage(hWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    ::PostMessage(hWnd, WM_GUI_QUIT, 0, 0);
    bDone = true;
  });
  EXPECT_EQ(m_pDlg->DoModal(), -1);
  navigation.join();
  EXPECT_TRUE(bDone);
  EXPECT_EQ(m_pDlg->m_hWnd, nullptr);
}

// OK, Cancel and a WM_DESTROY that come as messages (from anyone who finds
// the window) neither end the run nor leave a window behind.
TEST_F(MainWindowTest, PostedOkCancelAndDestroyDoNotEndTheModalRun) {
  const std::pair<UINT, WPARAM> hostile[] = {{WM_COMMAND, IDOK}, {WM_COMMAND, IDCANCEL}, {WM_DESTROY, 0}};
  for (const auto& message : hostile) {
    SCOPED_TRACE(testing::Message() << "message " << message.first << " wParam " << message.second);
    CVornGUIDlg dialog(nullptr);
    std::thread navigation([&] {
      HWND hWnd = nullptr;
      while ((hWnd = ::FindWindow(nullptr, L"VORN")) == nullptr) std::this_thread::yield();
      ::PostMessage(hWnd, message.first, message.second, 0);
      ::PostMessage(hWnd, WM_GUI_QUIT, 0, 0);
    });
    EXPECT_EQ(dialog.DoModal(), -1);
    navigation.join();
    ASSERT_EQ(::FindWindow(nullptr, L"VORN"), nullptr);
  }
}

TEST_F(MainWindowTest, LinkThreadCallsAreAppliedOnTheGuiThreadInOrder) {
  Start();
  std::thread link([&] {
    AudioData record;
    for (int nVolume = 1; nVolume <= 50; ++nVolume) {
      record.m_nVolume = nVolume;
      m_pDlg->OnSoundSettingData(&record);
    }
    ClimateData climate;
    climate.m_nFanLevel = 4;
    m_pDlg->OnClimateStatusData(&climate);
  });
  link.join();
  // Nothing is written until the GUI thread runs the calls.
  EXPECT_NE(g_guiAudioData.m_nVolume, 50);
  AfxPumpWaitingMessages();
  EXPECT_EQ(g_guiAudioData.m_nVolume, 50);
  EXPECT_EQ(g_guiClimateData.m_nFanLevel, 4);
}

TEST_F(MainWindowTest, AFloodOfLinkCallsDuringTheQuitEndsCleanly) {
  std::atomic<bool> bStop{false};
  std::atomic<int> nCalls{0};
  std::thread link([&] {
    AudioData record;
    ModuleInfo module;
    while (!bStop) {
      record.m_nVolume = nCalls % 40;
      m_pDlg->OnSoundSettingData(&record);
      m_pDlg->OnModuleStatusData(&module);
      ++nCalls;
    }
  });
  std::thread navigation([&] {
    HWND hWnd = nullptr;
    while ((hWnd = ::FindWindow(nullptr, L"VORN")) == nullptr) std::this_thread::yield();
    while (nCalls < 2000) std::this_thread::yield();
    ::PostMessage(hWnd, WM_GUI_QUIT, 0, 0);
  });
  m_pDlg->DoModal();
  navigation.join();
  int nAtQuit = nCalls;
  while (nCalls < nAtQuit + 1000) std::this_thread::yield();
  bStop = true;
  link.join();
  EXPECT_EQ(m_pDlg->m_hWnd, nullptr);
  // Calls after the end are dropped: nothing waits to be run.
  EXPECT_EQ(AfxPumpWaitingMessages(), 0);
}

}  // namespace
