// The program's dialog and message boxes on a real X server: the update
// dialog stays above the main window whatever brings the main window up,
// touches outside an open message box change nothing, and the quit request
// ends the program while a box is open.
#include <sys/stat.h>

#include "X11AppFixture.h"

namespace {

const char kFirmware[] = "HN07-SRD-A-V13.bin";
// The screen's points of the main window's popups, the update dialog's
// buttons and the message box's one button (the box is 480 x 200 in the
// middle of the screen, its button 120 x 44, 16 pixels above its bottom).
const char kNoticeButton[] = "460 244";
const char kQuestionYes[] = "294 335";
const char kStartButton[] = "583 289";
const char kCloseButton[] = "583 369";
const char kBoxButton[] = "400 302";
// Parts of buttons under an open box that the box leaves uncovered: the
// right end of the dialog's start and close buttons, and the bottom strip
// of the question's yes button.
const std::vector<std::string> kBesideTheDialogsBox = {"660 290", "660 380", "660 300", "50 450"};
const std::vector<std::string> kBesideTheMainWindowsBox = {"294 355", "200 360", "400 360", "50 450"};

// The colour a dialog's background is erased with.
const DWORD kDialogFace = 0x00D4D0C8u;

class X11ModalTest : public X11AppTest {
 protected:
  void Touch(const std::string& strPoint) { X("xdotool mousemove " + strPoint + " click 1"); }

  size_t ShownUntitled() { return Lines(X("xdotool search --onlyvisible --name '^$'")).size(); }
  // The update dialog and the message boxes: the windows with no title that
  // are shown, beyond those of the X server itself.
  size_t UntitledWindows() { return ShownUntitled() - m_nServersOwn; }
  bool UntitledWindowsBecome(size_t nCount) {
    return WaitFor([&] { return UntitledWindows() == nCount; }, 5);
  }
  void StartTheProgram() {
    m_nServersOwn = ShownUntitled();
    m_gui = StartGui("gui.log");
    ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); }));
  }
  size_t m_nServersOwn = 0;

  // The update dialog is on the screen: its right margin, beside the group
  // boxes, shows the dialog's background all the way down.
  bool DialogShows() {
    const std::vector<DWORD> screen = Screenshot();
    if (screen.empty()) return false;
    for (int y = 64; y < 416; ++y) {
      for (int x = 686; x < 697; ++x) {
        if (screen[static_cast<size_t>(y * 800 + x)] != kDialogFace) return false;
      }
    }
    return true;
  }

  void UseVolume(const TempFolder& volume) {
    for (std::string& strVar : m_env) {
      if (strVar.compare(0, 23, "VORN_REMOVABLE_VOLUMES=") == 0) strVar = "VORN_REMOVABLE_VOLUMES=" + volume.Path();
    }
  }

  // A staged update: the program starts full screen with the notice, whose
  // button opens the update dialog.
  void OpenUpdateDialog(const std::string& strScenario, const std::vector<std::string>& simOptions) {
    StartNavi();
    StartSimulator(strScenario, simOptions);
    StartTheProgram();
    ASSERT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
    // The notice comes with the identification, the answer to the hello.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("00 10\n") != std::string::npos; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Touch(kNoticeButton);
    ASSERT_TRUE(UntitledWindowsBecome(1)) << "no update dialog";
    ASSERT_TRUE(WaitFor([&] { return DialogShows(); }, 5));
  }

  // The update dialog's box: a volume with the marker but no firmware file.
  void OpenTheDialogsBox(const TempFolder& volume) {
    volume.Write("VORNDNLD.cfg", "");
    UseVolume(volume);
    OpenUpdateDialog("600000\n", {});
    Touch(kStartButton);
    ASSERT_TRUE(UntitledWindowsBecome(2)) << "no message box";
  }

  // The main window's box: the update question answered yes, onto a volume
  // where the marker cannot be copied (a folder holds its name).
  void OpenTheMainWindowsBox(const TempFolder& volume) {
    ::mkdir(volume.Path("VORNDNLD.cfg").c_str(), 0755);
    UseVolume(volume);
    m_folder.Write("VornGUI.cfg", "3\r\n0\r\n");
    m_folder.Write("VORNDNLD.cfg", "");
    m_folder.Write(kFirmware, "firmware");
    StartNavi();
    StartSimulator("0 identity version=1.2\n600000\n", {"--passive"});
    StartTheProgram();
    Post("1439 11 1");
    ASSERT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
    ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("00 10\n") != std::string::npos; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    Touch(kQuestionYes);
    ASSERT_TRUE(UntitledWindowsBecome(1)) << "no message box";
  }

  void QuitAndWaitForTheEnd() {
    Post("1775 0 0");
    EXPECT_EQ(m_gui->WaitExit(10), 0);
  }
};

// The update dialog, idle and then mid-download, while the main window is
// brought up full screen by the navigation program's request, by the
// module's volume changes and by a second start: the dialog stays on top,
// its start button starts the download, and once the download has ended its
// close button closes it.
TEST_F(X11ModalTest, TheUpdateDialogStaysAboveTheMainWindowWhateverBringsThatUp) {
  TempFolder volume;
  volume.Write("VORNDNLD.cfg", "");
  std::string strFirmware;
  for (int i = 0; i < 32768; ++i) strFirmware += static_cast<char>(i * 7 + 3);
  volume.Write(kFirmware, strFirmware);
  UseVolume(volume);
  m_env.push_back("VORN_CLOCK_SCALE=4");
  // Each volume change shows the window full screen; each change of the
  // sound flags tells the navigation program (1440 125 or 126).
  OpenUpdateDialog("500 sound volume=3 flags=0x10\n500 sound volume=4 flags=0\n0 loop\n",
                   {"--image", m_folder.Path("image.bin"), "--baud", "19200"});
  const std::vector<std::pair<const char*, std::function<void()>>> bringUps = {
      {"full-screen request", [&] { Post("1439 11 1"); }},
      {"volume changes",
       [&] {
         const size_t nSeen = NaviLines("TavProcMgr").size();
         EXPECT_TRUE(WaitFor([&] { return NaviLines("TavProcMgr").size() >= nSeen + 4; }, 5));
       }},
      {"second start", [&] { EXPECT_EQ(StartGui("second.log")->WaitExit(10), 0); }},
  };
  for (const char* pszState : {"idle", "mid-download"}) {
    SCOPED_TRACE(pszState);
    const bool bDownloading = std::string(pszState) == "mid-download";
    if (bDownloading) {
      Touch(kStartButton);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    for (const auto& bringUp : bringUps) {
      // The link is stopped during a download: no volume change comes.
      if (bDownloading && std::string(bringUp.first) == "volume changes") continue;
      SCOPED_TRACE(bringUp.first);
      bringUp.second();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      EXPECT_EQ(Geometry(), "0 0 800 480 IsViewable");
      EXPECT_TRUE(WaitFor([&] { return DialogShows(); }, 3));
    }
    EXPECT_EQ(ReadFile(m_folder.Path("sim.log")).find("download "), std::string::npos) << "the download has ended";
  }
  ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("download complete") != std::string::npos; },
                      60))
      << ReadFile(m_folder.Path("sim.log"));
  EXPECT_EQ(ReadFile(m_folder.Path("image.bin")), strFirmware);
  ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("navi.log")).find("TavProcMgr 1442 0 0") != std::string::npos; },
                      30));
  EXPECT_TRUE(DialogShows());
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  Touch(kCloseButton);
  EXPECT_TRUE(UntitledWindowsBecome(0)) << "the close button did not close the dialog";
  QuitAndWaitForTheEnd();
}

// With a message box open, touches on what the box leaves uncovered (parts
// of the buttons under it, the main window) act neither while the box is up
// nor once it has been answered: no second box comes and the update dialog
// stays open.
TEST_F(X11ModalTest, TouchesOutsideAnOpenMessageBoxChangeNothing) {
  const struct {
    const char* pszName;
    std::function<void(const TempFolder&)> open;
    const std::vector<std::string>& beside;
    size_t nAfterTheBox;
  } cases[] = {
      {"the update dialog's box", [this](const TempFolder& v) { OpenTheDialogsBox(v); }, kBesideTheDialogsBox, 1},
      {"the main window's box", [this](const TempFolder& v) { OpenTheMainWindowsBox(v); }, kBesideTheMainWindowsBox,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    TempFolder volume;
    c.open(volume);
    if (HasFatalFailure()) return;
    const size_t nWithTheBox = UntitledWindows();
    for (int nRound = 0; nRound < 3; ++nRound) {
      for (const std::string& strPoint : c.beside) Touch(strPoint);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(UntitledWindows(), nWithTheBox);
    Touch(kBoxButton);
    EXPECT_TRUE(UntitledWindowsBecome(c.nAfterTheBox));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(UntitledWindows(), c.nAfterTheBox) << "a touch made while the box was up acted after it";
    EXPECT_EQ(Geometry(), "0 0 800 480 IsViewable");
    QuitAndWaitForTheEnd();
    m_sim.reset();
    m_navi.reset();
  }
}

// The navigation program's quit request ends the program within 2 s while
// a message box is open, the box's own or the update dialog's.
TEST_F(X11ModalTest, TheQuitRequestEndsTheProgramWithABoxOpen) {
  const struct {
    const char* pszName;
    std::function<void(const TempFolder&)> open;
  } cases[] = {
      {"the update dialog's box", [this](const TempFolder& v) { OpenTheDialogsBox(v); }},
      {"the main window's box", [this](const TempFolder& v) { OpenTheMainWindowsBox(v); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    TempFolder volume;
    c.open(volume);
    if (HasFatalFailure()) return;
    const Clock::time_point posted = Clock::now();
    Post("1775 0 0");
    EXPECT_TRUE(WaitFor([&] { return !m_gui->Running(); }, 2));
    EXPECT_LT(Clock::now() - posted, std::chrono::milliseconds(2100));
    EXPECT_EQ(m_gui->WaitExit(0), 0);
    m_sim.reset();
    m_navi.reset();
  }
}

}  // namespace
