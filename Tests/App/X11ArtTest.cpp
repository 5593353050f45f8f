// The program on a real X server with art that is missing, wholly or in
// part: it goes through every layout and the update question, keeps
// answering the navigation program and the module, paints all but the
// pictures it lacks, and names each missing file once on stderr.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Platform/Gdi/Bitmap/BmpFile.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Surface.h"
#include "Screens/LayoutRects.h"
#include "Screens/OrvanelDrawMainV2.h"
#include "X11AppFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr DWORD kWhite = 0x00FFFFFF;

struct ArtCase {
  const char* pszName;
  std::set<UINT> missing;
};

void PrintTo(const ArtCase& c, std::ostream* pOut) { *pOut << c.pszName; }

std::string ArtFile(UINT nId) { return std::to_string(nId) + ".bmp"; }

std::set<UINT> AllArt() {
  std::set<UINT> ids;
  for (const COrvanelDrawMainV2::BitmapSlot& slot : COrvanelDrawMainV2::BitmapSlots()) ids.insert(slot.nId);
  return ids;
}

// One picture of the generated art, 0x00RRGGBB.
class CArtPicture {
 public:
  explicit CArtPicture(UINT nId)
      : m_hBitmap(LoadBmpFile(Utf8ToWide((VORN_TEST_ART_DIR "/" + ArtFile(nId)).c_str()))) {
    GetBitmapSurface(m_hBitmap, &m_surface);
  }
  ~CArtPicture() { DeleteObject(m_hBitmap); }
  CArtPicture(const CArtPicture&) = delete;
  CArtPicture& operator=(const CArtPicture&) = delete;

  DWORD At(int x, int y) const { return m_surface.pPixels[y * m_surface.nStride + x] & 0x00FFFFFFu; }

 private:
  HBITMAP m_hBitmap;
  GdiSurface m_surface{};
};

class X11ArtTest : public X11AppTest, public testing::WithParamInterface<ArtCase> {
 protected:
  bool Missing(UINT nId) const { return GetParam().missing.count(nId) != 0; }

  // The screen as NaviStub sees it; empty when the shot failed.
  std::vector<DWORD> Shot() {
    const std::string strShot = m_folder.Path("shot.png");
    X(std::string(VORN_NAVISTUB) + " shot " + strShot);
    int cx = 0, cy = 0;
    std::vector<DWORD> screen = ReadPngPixels(strShot, &cx, &cy);
    if (cx != 800 || cy != 480) screen.clear();
    return screen;
  }
  // Whether rc of a layout at yTop shows the picture nId from rc's own
  // place, or white where the picture is missing.
  bool Shows(const std::vector<DWORD>& screen, int yTop, const CRect& rc, UINT nId, const CPoint& ptSource) {
    const CArtPicture picture(nId);
    for (int y = 0; y < rc.Height(); ++y)
      for (int x = 0; x < rc.Width(); ++x) {
        const DWORD dwExpected = Missing(nId) ? kWhite : picture.At(ptSource.x + x, ptSource.y + y);
        if (screen[(yTop + rc.top + y) * 800 + rc.left + x] != dwExpected) return false;
      }
    return true;
  }
  // The bottom right pixel of a layout shows its background, or white.
  bool ShowsBackgroundCorner(const std::vector<DWORD>& screen, int yTop, int cy, UINT nBackground) {
    return !screen.empty() && Shows(screen, yTop, CRect(799, cy - 1, 800, cy), nBackground, CPoint(799, cy - 1));
  }
  size_t Count(const std::vector<std::string>& lines, const std::string& strLine) {
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), strLine));
  }
};

TEST_P(X11ArtTest, RunsThroughEveryLayoutAndNamesEachMissingFileOnce) {
  const std::string strArt = m_folder.Path("art");
  fs::create_directories(strArt);
  for (UINT nId : AllArt())
    if (!Missing(nId)) fs::copy_file(VORN_TEST_ART_DIR "/" + ArtFile(nId), strArt + "/" + ArtFile(nId));
  TempFolder volume;
  m_folder.Write("VornGUI.cfg", "3\r\n0\r\n");
  m_folder.Write("VORNDNLD.cfg", "");
  m_folder.Write("HN07-SRD-A-V13.bin", "firmware");
  StartNavi();
  // A radio with the volume popup up, and the climate with AUTO off; the
  // module's version is older than the file beside the program.
  StartSimulator("0 identity version=1.2\n0 mode source=0x01\n0 tuner band=fm1 freq=107.9 preset=1\n"
                 "0 mode source=0x01 overlay=volume\n0 sound volume=23\n0 climate auto=0 fan=5 display=4\n"
                 "0 settemp c=21.5\n600000\n",
                 {"--passive"});
  for (std::string& strVar : m_env) {
    if (strVar.compare(0, 13, "VORN_ART_DIR=") == 0) strVar = "VORN_ART_DIR=" + strArt;
    if (strVar.compare(0, 23, "VORN_REMOVABLE_VOLUMES=") == 0) strVar = "VORN_REMOVABLE_VOLUMES=" + volume.Path();
  }
  // A fast clock brings the link's keep-alive every half second.
  m_env.push_back("VORN_CLOCK_SCALE=10");
  m_gui = StartGui("gui.log", true);
  // The module's source change reaches the navigation program, after the
  // identification that raised the question.
  ASSERT_TRUE(WaitFor([&] { return Count(NaviLines("TavProcMgr"), "1440 139 0") == 2; }))
      << ReadFile(m_folder.Path("navi.log"));

  Post("1439 11 1");
  ASSERT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();
  EXPECT_TRUE(WaitFor([&] {
    const std::vector<DWORD> screen = Shot();
    return ShowsBackgroundCorner(screen, 0, 480, 218) &&
           (Missing(284) || Shows(screen, 0, g_rcPopupFrame, 284, CPoint(0, 0)));
  }, 5)) << "the full screen with the question";
  // The question's yes acts whether or not its picture is there.
  X("xdotool mousemove 294 335 click 1");
  EXPECT_TRUE(WaitFor([&] { return volume.Exists("HN07-SRD-A-V13.bin") && volume.Exists("VORNDNLD.cfg"); }));
  EXPECT_TRUE(GeometryBecomes("0 0 800 480 IsViewable")) << Geometry();

  Post("1439 11 0");
  ASSERT_TRUE(GeometryBecomes("0 432 800 48 IsViewable")) << Geometry();
  // The fan gauge and the set temperature's label over the bar's background.
  EXPECT_TRUE(WaitFor([&] {
    const std::vector<DWORD> screen = Shot();
    return ShowsBackgroundCorner(screen, 432, 48, 269) &&
           Missing(274) == Shows(screen, 432, g_rcBarFanGauge, 269, g_rcBarFanGauge.TopLeft()) &&
           Missing(272) == Shows(screen, 432, g_rcBarSetTempArea, 269, g_rcBarSetTempArea.TopLeft());
  }, 5)) << "the climate bar";

  Post("1439 11 2");
  EXPECT_TRUE(WaitFor([&] { return ShowsBackgroundCorner(Shot(), 432, 48, 246); }, 5)) << "the audio bar";

  const size_t nNotices = NaviLines("Pamu").size();
  Post("1439 10 0");
  EXPECT_TRUE(GeometryBecomes("800 480 10 10 IsUnMapped")) << Geometry();
  EXPECT_TRUE(WaitFor([&] { return NaviLines("Pamu").size() == nNotices + 1; }, 5)) << "the hide notice";
  // The link still talks to the module.
  const size_t nFrames = Lines(ReadFile(m_folder.Path("sim.log"))).size();
  EXPECT_TRUE(WaitFor([&] { return Lines(ReadFile(m_folder.Path("sim.log"))).size() > nFrames; }, 5));

  Post("1775 0 0");
  EXPECT_EQ(m_gui->WaitExit(10), 0);

  // Each missing file once, although picture 250 fills three members;
  // VORN_TRACE=0 does not hide these lines.
  std::vector<std::string> said;
  for (const std::string& strLine : Lines(ReadFile(m_folder.Path("gui.log"))))
    if (strLine.find("could not be loaded") != std::string::npos) said.push_back(strLine);
  std::vector<std::string> expected;
  for (UINT nId : GetParam().missing)
    expected.push_back("VornGUI: bitmap " + ArtFile(nId) + " could not be loaded from " + strArt +
                       ": it is missing or not a readable file");
  std::sort(said.begin(), said.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, said);
}

INSTANTIATE_TEST_SUITE_P(Art, X11ArtTest,
                         testing::Values(ArtCase{"EmptyFolder", AllArt()}, ArtCase{"WithoutTheBarFanGauge", {274}},
                                         ArtCase{"WithoutThreeMembersPicture", {250}}),
                         [](const testing::TestParamInfo<ArtCase>& info) { return std::string(info.param.pszName); });

}  // namespace
