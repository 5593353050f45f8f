// The program on a real X server beside other programs: what they post
// that no other program has business sending (a timer's or a button's id)
// changes nothing, every request of the navigation program still acts, and
// a navigation program that stopped answering cannot hold up the program's
// end.
#include <algorithm>
#include <string>
#include <vector>

#include "X11AppFixture.h"

namespace {

const char kNoticeButton[] = "460 244";
const char kSetupButton[] = "680 27";
const char kStartButton[] = "583 289";
const char kCloseButton[] = "583 369";
// WM_TIMER and WM_COMMAND, as another program posts them.
const std::string kTimer = "275";
const std::string kCommand = "273";

class X11ForeignTest : public X11AppTest {
 protected:
  void Touch(const std::string& strPoint) { X("xdotool mousemove " + strPoint + " click 1"); }
  size_t ShownUntitled() { return Lines(X("xdotool search --onlyvisible --name '^$'")).size(); }
  // Whether the update dialog (the one window of the program without a
  // title) is shown, beyond the X server's own untitled windows.
  bool UpdateDialogShown() { return ShownUntitled() > m_nServersOwn; }
  bool UpdateDialogBecomes(bool bShown) {
    return WaitFor([&] { return UpdateDialogShown() == bShown; }, 5);
  }
  // Posts to the update dialog, found by its empty title.
  void PostToTheDialog(const std::string& strMessage) { Post(strMessage + " ''"); }
  size_t m_nServersOwn = 0;
};

TEST_F(X11ForeignTest, OtherProgramsCannotDriveTheProgramNorHoldUpItsEnd) {
  // A staged update: the program starts full screen with the update
  // notice; the clock runs four times faster for the download's pauses.
  TempFolder volume;
  std::string strFirmware;
  for (int i = 0; i < 3000; ++i) strFirmware += static_cast<char>(i * 7 + 3);
  volume.Write("VORNDNLD.cfg", "");
  volume.Write("HN07-SRD-A-V13.bin", strFirmware);
  const std::vector<std::string> env = m_env;
  for (std::string& strVar : m_env) {
    if (strVar == "VORN_REMOVABLE_VOLUMES=") strVar += volume.Path();
    if (strVar == "VORN_TRACE=0") strVar = "VORN_TRACE=1";
  }
  m_env.push_back("VORN_CLOCK_SCALE=4");
  StartNavi();
  StartSimulator("600000\n", {"--image", m_folder.Path("image.bin")});
  m_nServersOwn = ShownUntitled();
  m_gui = StartGui("gui.log", true);
  ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); }));
  ASSERT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
  ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("00 10\n") != std::string::npos; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(700));

  // The long-press and auto-return timers posted from outside open no
  // dialog and hide nothing; the request after them acts.
  Post(kTimer + " 101 0");
  Post(kTimer + " 100 0");
  Post("1439 11 2");
  EXPECT_TRUE(GeometryBecomes("0 432 800 48 IsViewable")) << Geometry();
  EXPECT_FALSE(UpdateDialogShown()) << "a posted timer opened the update dialog";
  // Every other request acts as before.
  const struct {
    const char* pszRequest;
    const char* pszGeometry;
  } requests[] = {{"11 1", "0 0 800 480 IsViewable"},
                  {"11 0", "0 432 800 48 IsViewable"},
                  {"10 0", "800 480 10 10 IsUnMapped"},
                  {"11 1", "0 0 800 480 IsViewable"}};
  for (const auto& r : requests) {
    Post(std::string("1439 ") + r.pszRequest);
    EXPECT_TRUE(GeometryBecomes(r.pszGeometry)) << r.pszRequest << ": " << Geometry();
  }
  ASSERT_TRUE(WaitFor([&] { return NaviLines().size() >= 8; }, 5)) << ReadFile(m_folder.Path("navi.log"));
  EXPECT_EQ(NaviLines("TavProcMgr"), std::vector<std::string>({"1441 0 0", "1437 1 -1", "1437 0 1", "1437 1 -1",
                                                               "1437 0 0", "1438 0 -1", "1437 1 -1"}));
  EXPECT_EQ(NaviLines("Pamu"), std::vector<std::string>({"74 0 1325"}));

  // A click of the start button posted to the update dialog starts no
  // download: the dialog's close button still ends it.
  Touch(kNoticeButton);
  ASSERT_TRUE(UpdateDialogBecomes(true)) << "no update dialog";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  PostToTheDialog(kCommand + " 1001 0");
  Touch(kCloseButton);
  EXPECT_TRUE(UpdateDialogBecomes(false)) << "a posted click started a download";

  // A real download, from the dialog that the setup button opens when held.
  X(std::string("xdotool mousemove ") + kSetupButton + " mousedown 1 sleep 1.5 mouseup 1");
  ASSERT_TRUE(UpdateDialogBecomes(true)) << "no update dialog";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  Touch(kStartButton);
  ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("navi.log")).find("TavProcMgr 1442 0 0") != std::string::npos; },
                      30))
      << ReadFile(m_folder.Path("sim.log"));
  ASSERT_NE(ReadFile(m_folder.Path("sim.log")).find("download complete"), std::string::npos);
  // The poll timer posted after the end runs no end path again: a marker
  // staged since stays, and the update-ended message goes out once.
  volume.Write("VORNDNLD.cfg", "");
  for (int i = 0; i < 3; ++i) PostToTheDialog(kTimer + " 100 0");
  Touch(kCloseButton);
  EXPECT_TRUE(UpdateDialogBecomes(false));
  Post("1775 0 0");
  EXPECT_EQ(m_gui->WaitExit(10), 0);
  EXPECT_TRUE(volume.Exists("VORNDNLD.cfg"));
  std::vector<std::string> manager = NaviLines("TavProcMgr");
  EXPECT_EQ(std::count(manager.begin(), manager.end(), "1442 0 0"), 1);
  EXPECT_NE(ReadFile(m_folder.Path("gui.log")).find("from another program"), std::string::npos)
      << "no trace line for the dropped messages";

  // A navigation program that hangs in the notice of the start-up hide: a
  // second start still brings the program up, and 30 hides and a quit end
  // it within 5 s, where each hide waiting 1 s for the hung program took 30.
  m_env = env;
  m_navi.reset();
  m_sim.reset();
  StartNavi({"--no-answer"});
  m_gui = StartGui("gui.log");
  ASSERT_TRUE(WaitFor([&] { return NaviLines("Pamu") == std::vector<std::string>({"74 0 1325"}); }))
      << ReadFile(m_folder.Path("navi.log"));
  ASSERT_TRUE(GeometryBecomes("800 480 10 10 IsUnMapped")) << Geometry();
  std::unique_ptr<CChild> second = StartGui("second.log");
  EXPECT_EQ(second->WaitExit(10), 0);
  EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
  std::string strRequests;
  for (int i = 0; i < 30; ++i) strRequests += "request 10 0\n";
  ASSERT_TRUE(m_navi->WriteInput(strRequests + "quit\n"));
  EXPECT_EQ(m_gui->WaitExit(5), 0) << "30 hides and a quit took longer than 5 s";
}

}  // namespace
