// The program on a real X server beside the navigation stand-in and the
// module simulator: the layouts, the navigation messages, the module's
// changes on the screen, the update question and the download.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Gdi/Bitmap/BmpFile.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Surface.h"
#include "Screens/LayoutRects.h"
#include "Tests/Platform/Serial/PtyPair.h"
#include "X11AppFixture.h"

namespace {

using X11Test = X11AppTest;

TEST_F(X11Test, RunsBesideTheNavigationProgramAndEndsOnQuit) {
  StartNavi();
  // The module identifies itself and then says nothing.
  StartSimulator("600000\n");
  m_gui = StartGui("gui.log");
  ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); })) << "no window titled VORN";
  ASSERT_TRUE(WaitFor([&] { return NaviLines().size() >= 4; }));
  EXPECT_EQ(NaviLines("TavProcMgr"), std::vector<std::string>({"1441 0 0", "1437 1 -1", "1438 0 -1"}));
  EXPECT_EQ(NaviLines("Pamu"), std::vector<std::string>({"74 0 1325"}));
  EXPECT_TRUE(GeometryBecomes("800 480 10 10 IsUnMapped")) << Geometry();

  Post("1439 11 1");
  EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
  Post("1439 11 2");
  EXPECT_TRUE(GeometryBecomes("0 432 800 48 IsViewable")) << Geometry();
  Post("1439 10 0");
  EXPECT_TRUE(GeometryBecomes("800 480 10 10 IsUnMapped")) << Geometry();
  ASSERT_TRUE(WaitFor([&] { return NaviLines().size() >= 8; }));
  EXPECT_EQ(NaviLines("TavProcMgr"), std::vector<std::string>({"1441 0 0", "1437 1 -1", "1438 0 -1", "1437 1 -1",
                                                               "1437 0 1", "1438 0 -1"}));
  EXPECT_EQ(NaviLines("Pamu"), std::vector<std::string>({"74 0 1325", "74 0 1325"}));

  // A second start ends at once, brings the first to full screen and says so.
  std::unique_ptr<CChild> second = StartGui("second.log", true);
  EXPECT_EQ(second->WaitExit(10), 0);
  std::string strFirst = ReadFile(m_folder.Path("VornGUI.proc"));
  strFirst.erase(strFirst.find_first_not_of("0123456789"));
  EXPECT_EQ(ReadFile(m_folder.Path("second.log")), "VornGUI: already running as process " + strFirst + "; brought it forward\n");
  EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
  EXPECT_EQ(Lines(X("xdotool search --name '^VORN$'")).size(), 1u);

  Post("1775 0 0");
  EXPECT_EQ(m_gui->WaitExit(10), 0);
  EXPECT_TRUE(X("xdotool search --name '^VORN$'").empty());
}

TEST_F(X11Test, HungNavigationProgramDoesNotHangTheWindow) {
  StartNavi({"--no-answer"});
  m_gui = StartGui("gui.log");
  ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); }));
  // The start-up hide waits for an answer that never comes, but only for a
  // while; the hides after it do not wait again.
  Post("1439 11 1");
  EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
  Post("1439 10 0");
  Post("1439 11 2");
  EXPECT_TRUE(GeometryBecomes("0 432 800 48 IsViewable")) << Geometry();
  Post("1775 0 0");
  EXPECT_EQ(m_gui->WaitExit(10), 0);
}

// A 74 posted to the stand-in's own window carries no data block, whatever
// its lParam says; it is printed like any other message.
TEST_F(X11Test, NavigationStandInPrintsAPostedCopyDataMessage) {
  StartNavi();
  ASSERT_TRUE(m_navi->WriteInput("post 74 0 0 Pamu\npost 74 5 1234 Pamu\npost 1441 1 0 TavProcMgr\n"));
  ASSERT_TRUE(WaitFor([&] { return NaviLines().size() >= 3; }, 5)) << ReadFile(m_folder.Path("navi.log"));
  EXPECT_EQ(NaviLines("Pamu"), std::vector<std::string>({"74 0 0", "74 5 1234"}));
  EXPECT_EQ(NaviLines("TavProcMgr"), std::vector<std::string>({"1441 1 0"}));
  EXPECT_TRUE(m_navi->Running());
}

// The window follows the module: a source change brings up the audio bar
// and posts 139 twice, a climate change with AUTO off brings up the climate
// bar, and an identification with an older version than the firmware file
// beside the program puts the update question on the full screen.
TEST_F(X11Test, FollowsTheModuleAndAsksForTheUpdate) {
  m_folder.Write("VornGUI.cfg", "3\r\n0\r\n");
  m_folder.Write("VORNDNLD.cfg", "");
  m_folder.Write("HN07-SRD-A-V13.bin", "firmware");
  for (std::string& strVar : m_env) {
    if (strVar == "VORN_TRACE=0") strVar = "VORN_TRACE=1";
  }
  StartNavi();
  // Played at once; the pty keeps it until the program opens the port.
  StartSimulator("0 identity version=1.2\n0 mode source=0x01\n0 climate auto=0 fan=5\n600000\n", {"--passive"});
  m_gui = StartGui("gui.log", true);
  ASSERT_TRUE(WaitFor([&] { return NaviLines("TavProcMgr").size() >= 6; })) << ReadFile(m_folder.Path("navi.log"));
  std::vector<std::string> manager = NaviLines("TavProcMgr");
  EXPECT_EQ(std::vector<std::string>(manager.begin(), manager.begin() + 6),
            std::vector<std::string>({"1441 0 0", "1437 1 -1", "1438 0 -1", "1437 0 1", "1440 139 0", "1440 139 0"}));
  EXPECT_TRUE(GeometryBecomes("0 432 800 48 IsViewable")) << Geometry();
  // From the audio bar to the climate bar nothing is posted; the switch
  // writes its trace line.
  EXPECT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("gui.log")).find("----2----") != std::string::npos; }));

  Post("1439 11 1");
  EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
  HBITMAP hQuestion = LoadBmpFile(Utf8ToWide(VORN_TEST_ART_DIR "/284.bmp"));
  GdiSurface question{};
  ASSERT_TRUE(GetBitmapSurface(hQuestion, &question));
  const CRect rcFrame(CPoint(78, 91), CSize(644, 315));
  auto frameShowsTheQuestion = [&] {
    std::string strShot = m_folder.Path("shot.png");
    X(std::string(VORN_NAVISTUB) + " shot " + strShot);
    int nWidth = 0;
    int nHeight = 0;
    std::vector<DWORD> screen = ReadPngPixels(strShot, &nWidth, &nHeight);
    if (nWidth != 800 || nHeight != 480 || question.nWidth != rcFrame.Width()) return false;
    for (int y = 0; y < rcFrame.Height(); ++y) {
      for (int x = 0; x < rcFrame.Width(); ++x) {
        DWORD dwArt = question.pPixels[y * question.nStride + x] & 0x00FFFFFFu;
        if (screen[(rcFrame.top + y) * nWidth + rcFrame.left + x] != dwArt) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(WaitFor(frameShowsTheQuestion, 5));
  DeleteObject(hQuestion);

  Post("1775 0 0");
  EXPECT_EQ(m_gui->WaitExit(10), 0);
}

// A module that keeps the line open and reads nothing: once the line is
// full, every write of the link waits for room, and the quit must still end
// the program soon. The master side of a pty as the port reads nothing and
// takes no notice of the read settings.
TEST_F(X11Test, QuitEndsTheProgramWhileTheModuleReadsNothing) {
  CPtyPair pty(3);
  ASSERT_TRUE(pty.IsOpen());
  ASSERT_GT(pty.FillLine(), 0u);
  for (const std::string& strPort : {pty.Path(), std::string("/dev/ptmx")}) {
    std::vector<std::string> env = m_env;
    env.push_back("VORN_CLOCK_SCALE=5000");
    for (std::string& strVar : env) {
      if (strVar.compare(0, 5, "COM3=") == 0) strVar = "COM3=" + strPort;
    }
    CChild gui(std::vector<std::string>{VORN_GUI}, env, m_folder.Path("gui.log"));
    ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); })) << strPort;
    // Many keep-alive periods of the fast clock, each with its writes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Clock::time_point posted = Clock::now();
    Post("1775 0 0");
    EXPECT_TRUE(WaitFor([&] { return !gui.Running(); }, 2)) << strPort;
    EXPECT_LT(Clock::now() - posted, std::chrono::milliseconds(2100)) << strPort;
    EXPECT_EQ(gui.WaitExit(0), 0) << strPort;
  }
}

// A volume change from the module, then the audio bar on request: the bar
// shows the volume element over its background in the bar text field.
TEST_F(X11Test, AudioBarShowsTheVolumeTheModuleReported) {
  m_folder.Write("VornGUI.cfg", "3\r\n0\r\n");
  StartNavi();
  StartSimulator("0 identity\n0 mode source=0x80 overlay=volume\n0 sound volume=23\n600000\n", {"--passive"});
  m_gui = StartGui("gui.log");
  ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); })) << "no window titled VORN";
  Post("1439 11 2");
  EXPECT_TRUE(GeometryBecomes("0 432 800 48 IsViewable")) << Geometry();

  HBITMAP hBackground = LoadBmpFile(Utf8ToWide(VORN_TEST_ART_DIR "/246.bmp"));
  HBITMAP hLabel = LoadBmpFile(Utf8ToWide(VORN_TEST_ART_DIR "/253.bmp"));
  GdiSurface background{};
  GdiSurface label{};
  ASSERT_TRUE(GetBitmapSurface(hBackground, &background));
  ASSERT_TRUE(GetBitmapSurface(hLabel, &label));
  const CPoint ptBar(0, 432);
  const CRect rcText(CPoint(167, 14), CSize(543, 20));
  const CRect rcLabel(CPoint(167, 14), CSize(83, 19));
  auto barShowsTheVolume = [&] {
    const std::string strShot = m_folder.Path("shot.png");
    X(std::string(VORN_NAVISTUB) + " shot " + strShot);
    int nWidth = 0;
    int nHeight = 0;
    const std::vector<DWORD> screen = ReadPngPixels(strShot, &nWidth, &nHeight);
    if (nWidth != 800 || nHeight != 480) return false;
    auto at = [&](int x, int y) { return screen[(ptBar.y + y) * nWidth + ptBar.x + x]; };
    bool bDiffers = false;
    for (int y = rcText.top; y < rcText.bottom; ++y)
      for (int x = rcText.left; x < rcText.right; ++x)
        bDiffers |= at(x, y) != (background.pPixels[y * background.nStride + x] & 0x00FFFFFFu);
    for (int y = 0; y < rcLabel.Height(); ++y)
      for (int x = 0; x < rcLabel.Width(); ++x)
        if (at(rcLabel.left + x, rcLabel.top + y) != (label.pPixels[y * label.nStride + x] & 0x00FFFFFFu)) return false;
    return bDiffers;
  };
  EXPECT_TRUE(WaitFor(barShowsTheVolume, 5));
  DeleteObject(hLabel);
  DeleteObject(hBackground);

  Post("1775 0 0");
  EXPECT_EQ(m_gui->WaitExit(10), 0);
}

// The radio page reaches the screen: after an FM tuner message and a show
// request the frequency differs from the bare background, and everything
// outside what the radio page paints is the background itself.
TEST_F(X11Test, TunerMessageShowsTheFrequencyOnTheFullScreen) {
  HBITMAP hBackground = LoadBmpFile(Utf8ToWide(VORN_TEST_ART_DIR "/218.bmp"));
  GdiSurface art{};
  ASSERT_TRUE(GetBitmapSurface(hBackground, &art));
  ASSERT_EQ(800, art.nWidth);
  StartNavi();
  StartSimulator("0 identity\n0 mode source=0x01\n0 tuner band=fm1 freq=107.9 preset=1\n600000\n", {"--passive"});
  m_gui = StartGui("gui.log");
  ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); }));

  std::vector<CRect> painted = {g_rcAutoReturnButton, g_rcSmallClockArea, g_rcSourceTitle, g_rcSetupLabel,
                                g_rcBsm,              g_rcStereo,        g_rcFrequency,   g_rcPreset};
  painted.insert(painted.end(), g_rcDiscSlots, g_rcDiscSlots + 6);
  painted.insert(painted.end(), g_rcVoltDigits, g_rcVoltDigits + 4);
  const std::string strShot = m_folder.Path("shot.png");
  int nFrequency = 0, nElsewhere = -1;
  // Until the radio page has replaced the audio-off page that comes first;
  // the program may have gone back to the navigation in between, so each
  // look asks for the full screen again.
  WaitFor([&] {
    Post("1439 11 1");
    if (!GeometryBecomes("0 0 800 480 IsViewable")) return false;
    X(std::string(VORN_NAVISTUB) + " shot " + strShot);
    int cx = 0, cy = 0;
    const std::vector<DWORD> screen = ReadPngPixels(strShot, &cx, &cy);
    if (cx != 800 || cy != 480) return false;
    nFrequency = nElsewhere = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 800; ++x) {
        if (screen[y * 800 + x] == (art.pPixels[y * art.nStride + x] & 0x00FFFFFFu)) continue;
        if (g_rcFrequency.PtInRect(CPoint(x, y))) ++nFrequency;
        else if (std::none_of(painted.begin(), painted.end(), [&](const CRect& rc) { return rc.PtInRect(CPoint(x, y)); }))
          ++nElsewhere;
      }
    return nFrequency > 0 && nElsewhere == 0;
  });
  EXPECT_GT(nFrequency, 100) << "pixels of the frequency text";
  EXPECT_EQ(0, nElsewhere) << "pixels off the background outside the radio page";
  DeleteObject(hBackground);

  Post("1775 0 0");
  EXPECT_EQ(m_gui->WaitExit(10), 0);
}

// The update question after an identification with an older version: a
// touch on no leaves the files beside the program, a touch on yes stages
// them onto the removable volume.
TEST_F(X11Test, TheUpdateQuestionStagesTheFilesOnYesAndLeavesThemOnNo) {
  TempFolder volume;
  for (std::string& strVar : m_env) {
    if (strVar == "VORN_REMOVABLE_VOLUMES=") strVar += volume.Path();
  }
  m_folder.Write("VornGUI.cfg", "3\r\n0\r\n");
  StartNavi();
  for (const char* pszAnswer : {"no", "yes"}) {
    SCOPED_TRACE(pszAnswer);
    m_folder.Write("VORNDNLD.cfg", "");
    m_folder.Write("HN07-SRD-A-V13.bin", "firmware");
    StartSimulator("0 identity version=1.2\n600000\n", {"--passive"});
    m_gui = StartGui("gui.log");
    ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); }));
    Post("1439 11 1");
    ASSERT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
    // The question comes with the identification, which follows the link's
    // first hello; its buttons then act.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("00 10\n") != std::string::npos; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    const bool bYes = std::string(pszAnswer) == "yes";
    X(bYes ? "xdotool mousemove 294 335 click 1" : "xdotool mousemove 527 335 click 1");
    if (bYes) {
      EXPECT_TRUE(WaitFor([&] { return volume.Exists("HN07-SRD-A-V13.bin") && volume.Exists("VORNDNLD.cfg"); }));
      EXPECT_EQ(volume.Read("HN07-SRD-A-V13.bin"), "firmware");
      EXPECT_FALSE(m_folder.Exists("HN07-SRD-A-V13.bin"));
      EXPECT_FALSE(m_folder.Exists("VORNDNLD.cfg"));
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      EXPECT_FALSE(volume.Exists("HN07-SRD-A-V13.bin"));
      EXPECT_TRUE(m_folder.Exists("HN07-SRD-A-V13.bin"));
      EXPECT_TRUE(m_folder.Exists("VORNDNLD.cfg"));
    }
    // The answered question is gone: the touch did not fall through.
    EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
    Post("1775 0 0");
    EXPECT_EQ(m_gui->WaitExit(10), 0);
    m_sim.reset();
  }
}

// A staged update, all real processes: the program starts full screen with
// the notice, whose button opens the update dialog; its start button sends
// the firmware file to the simulator. A completed download deletes the
// firmware file and the marker, tells the navigation program and restarts
// the link; a download the module never answers leaves them for another
// attempt.
TEST_F(X11Test, TheNoticeOpensTheUpdateDialogWhoseDownloadReachesTheModule) {
  const struct {
    const char* pszName;
    std::vector<std::string> simOptions;
    bool bCompletes;
  } cases[] = {{"completed", {}, true}, {"never answered", {"--no-ack"}, false}};
  std::string strFirmware;
  for (int i = 0; i < 3000; ++i) strFirmware += static_cast<char>(i * 13 + 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    TempFolder volume;
    std::vector<std::string> env = m_env;
    for (std::string& strVar : m_env) {
      if (strVar.compare(0, 23, "VORN_REMOVABLE_VOLUMES=") == 0) strVar = "VORN_REMOVABLE_VOLUMES=" + volume.Path();
    }
    m_env.push_back("VORN_CLOCK_SCALE=4");
    volume.Write("VORNDNLD.cfg", "");
    volume.Write("HN07-SRD-A-V13.bin", strFirmware);
    StartNavi();
    std::vector<std::string> options = {"--image", m_folder.Path("image.bin")};
    options.insert(options.end(), c.simOptions.begin(), c.simOptions.end());
    StartSimulator("600000\n", options);
    m_gui = StartGui("gui.log");
    ASSERT_TRUE(WaitFor([&] { return !X("xdotool search --name '^VORN$'").empty(); }));
    EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
    // The notice comes with the identification, the answer to the hello.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("00 10\n") != std::string::npos; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    // The start has taken the marker off the volume; one staged again now
    // shows what the end of the download does with it.
    ASSERT_FALSE(volume.Exists("VORNDNLD.cfg"));
    volume.Write("VORNDNLD.cfg", "");
    X("xdotool mousemove 460 244 click 1");
    // The dialog is centred: 598 x 358 pixels at (101,61); its start button
    // is control 1001.
    ASSERT_TRUE(WaitFor([&] { return Lines(X("xdotool search --onlyvisible --name '^$'")).size() >= 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    X("xdotool mousemove 583 289 click 1");
    ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("download") != std::string::npos; }, 60))
        << ReadFile(m_folder.Path("sim.log"));
    // The end path: 1442 to the manager window, then the link's hello.
    ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("navi.log")).find("TavProcMgr 1442 0 0") != std::string::npos; },
                        30));
    const std::string strSim = ReadFile(m_folder.Path("sim.log"));
    const size_t nSummary = strSim.find("download");
    EXPECT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("sim.log")).find("00 10\n", nSummary) != std::string::npos; }, 10));
    if (c.bCompletes) {
      EXPECT_EQ(strSim.compare(nSummary, 17, "download complete"), 0) << strSim.substr(nSummary);
      EXPECT_EQ(ReadFile(m_folder.Path("image.bin")), strFirmware);
      EXPECT_FALSE(volume.Exists("HN07-SRD-A-V13.bin"));
      EXPECT_FALSE(volume.Exists("VORNDNLD.cfg"));
    } else {
      EXPECT_EQ(strSim.compare(nSummary, 19, "download incomplete"), 0) << strSim.substr(nSummary);
      EXPECT_TRUE(volume.Exists("HN07-SRD-A-V13.bin"));
      EXPECT_TRUE(volume.Exists("VORNDNLD.cfg"));
    }
    // The status label shows the end's text: ink in control 1006.
    const std::string strShot = m_folder.Path("shot.png");
    X(std::string(VORN_NAVISTUB) + " shot " + strShot);
    int nWidth = 0;
    int nHeight = 0;
    std::vector<DWORD> screen = ReadPngPixels(strShot, &nWidth, &nHeight);
    ASSERT_EQ(nWidth, 800);
    int nInk = 0;
    for (int y = 301; y < 318; ++y) {
      for (int x = 126; x < 484; ++x) nInk += (screen[static_cast<size_t>(y * nWidth + x)] & 0x00808080u) == 0;
    }
    EXPECT_GT(nInk, 50);
    // The close button ends the dialog; the quit ends the program.
    X("xdotool mousemove 583 369 click 1");
    Post("1775 0 0");
    EXPECT_EQ(m_gui->WaitExit(10), 0);
    m_sim.reset();
    m_navi.reset();
    m_env = env;
  }
}

// Without a display the program ends at once with one line that says what
// to set; a display that is set but does not open is named in it.
TEST(X11StartTest, NamesTheDisplayItCannotOpen) {
  const struct {
    const char* pszDisplay;
    const char* pszLine;
  } cases[] = {
      {"env -u DISPLAY", "VornGUI: no X display (set DISPLAY, or VORN_WINDOWS=headless)\n"},
      {"env DISPLAY=", "VornGUI: no X display (set DISPLAY, or VORN_WINDOWS=headless)\n"},
      {"env DISPLAY=:65000",
       "VornGUI: cannot open the X display \":65000\" (DISPLAY); start it, or set VORN_WINDOWS=headless\n"},
  };
  for (const auto& c : cases) {
    const std::string strOut =
        RunCommand(std::string(c.pszDisplay) + " VORN_TRACE=0 VORN_WINDOWS= " VORN_GUI " 2>&1; echo \"exit $?\"");
    EXPECT_EQ(strOut, std::string(c.pszLine) + "exit 1\n") << c.pszDisplay;
  }
}

}  // namespace
