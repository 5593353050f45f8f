#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Core/Trace.h"
#include "Platform/Gdi/Png/PngFile.h"
#include "Platform/Gdi/Record/GdiRecorder.h"
#include "Platform/Window/Headless/Headless.h"
#include "Screens/OrvanelDrawMainV2.h"

namespace {

class DrawMainTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
    ASSERT_TRUE(m_wnd.CreateEx(0, nullptr, L"draw test", 0, CRect(0, 0, 800, 480), nullptr, 0));
  }
  void TearDown() override {
    m_wnd.DestroyWindow();
    unsetenv("VORN_ART_DIR");
  }
  BOOL CreateDrawing() { return m_draw.Create(&m_wnd, &m_audio, &m_climate, &m_module, &m_event); }
  std::vector<CRect> Invalidated() {
    std::vector<CRect> rects;
    for (const InvalidationRecord& r : HeadlessInvalidations(m_wnd.m_hWnd)) {
      EXPECT_FALSE(r.bErase);
      rects.push_back(CRect(r.rc));
    }
    HeadlessClearInvalidations(m_wnd.m_hWnd);
    return rects;
  }

  CWnd m_wnd;
  AudioData m_audio;
  ClimateData m_climate;
  ModuleInfo m_module;
  SystemEventData m_event;
  COrvanelDrawMainV2 m_draw;
};

CRect R(int x, int y, int cx, int cy) { return CRect(CPoint(x, y), CSize(cx, cy)); }

using Op = void (*)(COrvanelDrawMainV2&);
struct InvalidationCase {
  const char* name;
  Op op;
  std::vector<CRect> rects;
};

const std::vector<CRect> kCommons = {R(74, 126, 653, 263), R(58, 85, 132, 27), R(407, 417, 29, 25), R(363, 417, 29, 25),
                                     R(329, 100, 41, 19),  R(379, 100, 41, 19), R(429, 100, 41, 19)};
const std::vector<CRect> kMedia = {R(282, 130, 263, 44), R(208, 256, 269, 22), R(179, 253, 25, 24),
                                   R(489, 259, 128, 16), R(208, 286, 313, 29)};
const CRect kPanel = R(121, 177, 559, 159), kBar = R(0, 0, 800, 48), kCaption = R(301, 344, 198, 17);

const std::vector<InvalidationCase>& Cases() {
  static const std::vector<InvalidationCase> cases = {
      {"SetAutoReturnIndex", [](COrvanelDrawMainV2& d) { d.SetAutoReturnIndex(2); }, {R(69, 0, 110, 55)}},
      {"SetContentAudio", [](COrvanelDrawMainV2& d) { d.SetContentAudio(); }, kCommons},
      {"SetContentSetup", [](COrvanelDrawMainV2& d) { d.SetContentSetup(); }, kCommons},
      {"SetContentOff", [](COrvanelDrawMainV2& d) { d.SetContentOff(); }, kCommons},
      {"SetBarContentAudio", [](COrvanelDrawMainV2& d) { d.SetBarContentAudio(); }, {kBar}},
      {"SetBarContentOff", [](COrvanelDrawMainV2& d) { d.SetBarContentOff(); }, {kBar}},
      {"ShowUpdateNotice", [](COrvanelDrawMainV2& d) { d.ShowUpdateNotice(FALSE); }, {R(78, 91, 644, 315)}},
      {"ShowUpdateQuestion", [](COrvanelDrawMainV2& d) { d.ShowUpdateQuestion(TRUE); }, {R(78, 91, 644, 315)}},
      {"InvalidateDiscSlots", [](COrvanelDrawMainV2& d) { d.InvalidateDiscSlots(); },
       {R(319, 35, 27, 27), R(346, 35, 27, 27), R(373, 35, 27, 27), R(400, 35, 27, 27), R(427, 35, 27, 27),
        R(454, 35, 27, 27)}},
      {"InvalidateSourceTitle", [](COrvanelDrawMainV2& d) { d.InvalidateSourceTitle(); }, {R(282, 130, 263, 44), kCaption}},
      {"InvalidatePreset", [](COrvanelDrawMainV2& d) { d.InvalidatePreset(); }, {R(549, 272, 67, 29)}},
      {"InvalidateBand", [](COrvanelDrawMainV2& d) { d.InvalidateBand(); }, {R(258, 263, 284, 40)}},
      {"InvalidateFrequency", [](COrvanelDrawMainV2& d) { d.InvalidateFrequency(); }, {R(258, 263, 284, 40)}},
      {"InvalidateBsm", [](COrvanelDrawMainV2& d) { d.InvalidateBsm(); }, {R(125, 189, 130, 34)}},
      {"InvalidateStereo", [](COrvanelDrawMainV2& d) { d.InvalidateStereo(); }, {R(547, 189, 130, 34)}},
      {"InvalidatePlayMode", [](COrvanelDrawMainV2& d) { d.InvalidatePlayMode(); }, {R(547, 189, 130, 34)}},
      {"InvalidateTrackNumber", [](COrvanelDrawMainV2& d) { d.InvalidateTrackNumber(); }, {R(208, 286, 316, 29)}},
      {"InvalidatePlayTime", [](COrvanelDrawMainV2& d) { d.InvalidatePlayTime(); }, {R(535, 286, 82, 29)}},
      {"InvalidateMediaText", [](COrvanelDrawMainV2& d) { d.InvalidateMediaText(); }, kMedia},
      {"InvalidateMediaTextAlt", [](COrvanelDrawMainV2& d) { d.InvalidateMediaTextAlt(); }, kMedia},
      {"InvalidateMessage", [](COrvanelDrawMainV2& d) { d.InvalidateMessage(); },
       {R(176, 224, 449, 30), R(176, 264, 449, 30), kPanel}},
      {"InvalidateBluetoothIcon", [](COrvanelDrawMainV2& d) { d.InvalidateBluetoothIcon(); }, {R(407, 417, 29, 25)}},
      {"InvalidatePhoneIcon", [](COrvanelDrawMainV2& d) { d.InvalidatePhoneIcon(); }, {R(363, 417, 29, 25)}},
      {"InvalidateVolume", [](COrvanelDrawMainV2& d) { d.InvalidateVolume(); }, {kPanel}},
      {"InvalidateMute", [](COrvanelDrawMainV2& d) { d.InvalidateMute(); }, {kPanel}},
      {"InvalidateVolumeLevel", [](COrvanelDrawMainV2& d) { d.InvalidateVolumeLevel(); }, {kPanel}},
      {"InvalidateUsbLabel", [](COrvanelDrawMainV2& d) { d.InvalidateUsbLabel(); }, {R(379, 100, 41, 19)}},
      {"InvalidateIpodLabel", [](COrvanelDrawMainV2& d) { d.InvalidateIpodLabel(); }, {R(429, 100, 41, 19)}},
      {"InvalidateAuxLabel", [](COrvanelDrawMainV2& d) { d.InvalidateAuxLabel(); }, {R(329, 100, 41, 19)}},
      {"InvalidatePanel", [](COrvanelDrawMainV2& d) { d.InvalidatePanel(); }, {kPanel, kCaption}},
      {"InvalidateVoltage", [](COrvanelDrawMainV2& d) { d.InvalidateVoltage(); },
       {R(660, 74, 15, 22), R(675, 74, 15, 22), R(690, 74, 8, 22), R(698, 74, 15, 22)}},
      {"InvalidateClimate", [](COrvanelDrawMainV2& d) { d.InvalidateClimate(); },
       {R(37, 415, 97, 50), R(511, 389, 161, 90), R(718, 102, 17, 22), R(668, 102, 15, 22), R(683, 102, 15, 22),
        R(698, 102, 15, 22), R(650, 398, 108, 71), R(148, 413, 72, 50)}},
      {"InvalidateBarAll", [](COrvanelDrawMainV2& d) { d.InvalidateBarAll(); }, {kBar}},
      {"InvalidateBarSource", [](COrvanelDrawMainV2& d) { d.InvalidateBarSource(); }, {R(67, 9, 81, 28)}},
      {"InvalidateBarText", [](COrvanelDrawMainV2& d) { d.InvalidateBarText(); }, {R(167, 14, 543, 20)}},
      {"InvalidateBarPreset", [](COrvanelDrawMainV2& d) { d.InvalidateBarPreset(); }, {R(356, 17, 38, 15)}},
      {"InvalidateBarBand", [](COrvanelDrawMainV2& d) { d.InvalidateBarBand(); }, {kBar}},
      {"InvalidateBarFrequency", [](COrvanelDrawMainV2& d) { d.InvalidateBarFrequency(); },
       {R(458, 14, 12, 19), R(446, 14, 12, 19), R(434, 14, 12, 19), R(422, 14, 12, 19), R(464, 14, 12, 19),
        R(458, 14, 7, 19), R(446, 14, 12, 19), R(434, 14, 12, 19), R(422, 14, 12, 19)}},
      {"InvalidateBarTrackNumber", [](COrvanelDrawMainV2& d) { d.InvalidateBarTrackNumber(); },
       {R(256, 14, 12, 19), R(244, 14, 12, 19)}},
      {"InvalidateBarPlayTime", [](COrvanelDrawMainV2& d) { d.InvalidateBarPlayTime(); },
       {R(702, 18, 9, 12), R(693, 18, 9, 12), R(688, 18, 5, 12), R(679, 18, 9, 12), R(670, 18, 9, 12)}},
      {"InvalidateBarMediaText", [](COrvanelDrawMainV2& d) { d.InvalidateBarMediaText(); }, {kBar}},
      {"InvalidateBarMediaTextAlt", [](COrvanelDrawMainV2& d) { d.InvalidateBarMediaTextAlt(); }, {kBar}},
      {"InvalidateBarVolume", [](COrvanelDrawMainV2& d) { d.InvalidateBarVolume(); }, {kBar}},
      {"InvalidateBarMute", [](COrvanelDrawMainV2& d) { d.InvalidateBarMute(); }, {kBar}},
      {"InvalidateBarVolumeLevel", [](COrvanelDrawMainV2& d) { d.InvalidateBarVolumeLevel(); }, {kBar}},
      {"InvalidateBarBluetoothIcon", [](COrvanelDrawMainV2& d) { d.InvalidateBarBluetoothIcon(); }, {R(738, 13, 25, 23)}},
      {"InvalidateBarPhoneIcon", [](COrvanelDrawMainV2& d) { d.InvalidateBarPhoneIcon(); }, {R(764, 13, 25, 23)}},
      {"InvalidateBarClimate", [](COrvanelDrawMainV2& d) { d.InvalidateBarClimate(); },
       {R(82, 0, 116, 48), R(492, 6, 103, 34), R(755, 12, 17, 14), R(709, 12, 14, 20), R(723, 12, 14, 20),
        R(737, 12, 14, 20), R(233, 0, 70, 48), R(343, 5, 110, 36)}},
  };
  return cases;
}

TEST_F(DrawMainTest, EachOperationInvalidatesItsRectanglesInOrderWithoutErasing) {
  for (const InvalidationCase& c : Cases()) c.op(m_draw);
  EXPECT_TRUE(Invalidated().empty()) << "nothing before Create";
  EXPECT_TRUE(m_draw.IsUpdateQuestionShown()) << "the setters still store their state";
  EXPECT_FALSE(m_draw.IsUpdateNoticeShown());
  ASSERT_TRUE(CreateDrawing());
  Invalidated();
  for (const InvalidationCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    c.op(m_draw);
    EXPECT_EQ(c.rects, Invalidated());
  }
  m_draw.SetLayout(LAYOUT_AUDIO_BAR);
  EXPECT_TRUE(Invalidated().empty());
}

TEST_F(DrawMainTest, UpdateClockInvalidatesOnlyOnChangeAndPicksTheClockBySource) {
  ASSERT_TRUE(CreateDrawing());
  const CTime now(2024, 5, 1, 12, 0, 0);
  m_draw.UpdateClock(now);
  Invalidated();
  m_draw.UpdateClock(now);
  EXPECT_TRUE(Invalidated().empty());
  m_audio.m_nSource = 0;
  m_draw.UpdateClock(CTime(now.GetTime() + 1));
  EXPECT_EQ((std::vector<CRect>{R(277, 206, 53, 73), R(330, 206, 53, 73), R(383, 206, 32, 73), R(415, 206, 53, 73),
                                 R(468, 206, 53, 73), R(365, 298, 70, 40)}),
            Invalidated());
  m_audio.m_nSource = 0x01;
  m_draw.UpdateClock(CTime(now.GetTime() + 2));
  EXPECT_EQ((std::vector<CRect>{R(58, 85, 19, 27), R(77, 85, 19, 27), R(96, 85, 13, 27), R(109, 85, 19, 27),
                                 R(128, 85, 19, 27), R(154, 88, 36, 22)}),
            Invalidated());
}

TEST_F(DrawMainTest, CreateFailsWithoutAWindowDCOrArtButKeepsTheWindow) {
  HeadlessFailGetDC(m_wnd.m_hWnd, TRUE);
  EXPECT_FALSE(CreateDrawing());
  HeadlessFailGetDC(m_wnd.m_hWnd, FALSE);
  // The pointers were stored before the DC was asked for.
  m_draw.InvalidateBsm();
  EXPECT_EQ(1u, Invalidated().size());

  // Without art the screen still follows the records.
  COrvanelDrawMainV2 other;
  setenv("VORN_ART_DIR", "/nonexistent-art-folder", 1);
  EXPECT_FALSE(other.Create(&m_wnd, &m_audio, &m_climate, &m_module, &m_event));
  other.InvalidateBsm();
  EXPECT_EQ(1u, Invalidated().size());
}

TEST_F(DrawMainTest, DrawPaintsTheLayoutAndNoticeWinsOverQuestion) {
  ASSERT_TRUE(CreateDrawing());
  CGdiRecorder recorder;
  CDC target;
  target.Attach(recorder.CreateDC(800, 480));
  m_draw.ShowUpdateNotice(TRUE);
  m_draw.ShowUpdateQuestion(TRUE);
  m_draw.SetDC(&target, 800, 480);
  m_draw.Draw();
  auto copies = recorder.Copies();
  ASSERT_LE(3u, copies.size());
  EXPECT_EQ(528, copies[0].sizeBitmap.cy);  // from the full cache
  EXPECT_EQ(480, copies[0].rcDest.bottom);
  // The notice lies over the pages, just before the frame goes to the window.
  const GdiCopyRecord& panel = copies[copies.size() - 2];
  EXPECT_EQ(282u, panel.nBitmapId);
  EXPECT_EQ(R(78, 91, 644, 315), CRect(panel.rcDest));
  for (const GdiCopyRecord& copy : copies) EXPECT_NE(284u, copy.nBitmapId);

  struct LayoutCase {
    int nLayout;
    size_t nCopies;
  };
  for (const LayoutCase& c : {LayoutCase{LAYOUT_CLIMATE_BAR, 2}, LayoutCase{LAYOUT_AUDIO_BAR, 2},
                              LayoutCase{LAYOUT_HIDDEN, 1}, LayoutCase{7, 1}}) {
    recorder.Clear();
    m_draw.SetLayout(c.nLayout);
    // The bar backgrounds are 800 x 48 whatever the target's size.
    m_draw.SetDC(&target, 800, 480);
    m_draw.Draw();
    copies = recorder.Copies();
    ASSERT_EQ(c.nCopies, copies.size()) << c.nLayout;
    if (c.nCopies == 2) {
      EXPECT_EQ(CRect(0, 0, 800, 48), CRect(copies[0].rcDest));
    }
  }
}

TEST_F(DrawMainTest, EachLayoutStartsFromItsOwnBackgroundPicture) {
  ASSERT_TRUE(CreateDrawing());
  struct BackgroundCase {
    int nLayout;
    UINT nId;
    int cy;
    std::vector<CRect> painted;  // what the initial records paint over the background
  };
  // With the initial records the full screen shows the audio-off page and
  // the voltage, the audio bar "AUDIO OFF".
  const std::vector<CRect> audioOff = {R(74, 126, 653, 263), R(69, 0, 110, 55), R(675, 74, 15, 22), R(690, 74, 8, 22),
                                       R(698, 74, 15, 22)};
  for (const BackgroundCase& c : {BackgroundCase{LAYOUT_FULL, 218, 480, audioOff},
                                  BackgroundCase{LAYOUT_CLIMATE_BAR, 269, 48, {}},
                                  BackgroundCase{LAYOUT_AUDIO_BAR, 246, 48, {R(167, 14, 543, 20)}}}) {
    SCOPED_TRACE(c.nId);
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(c.nId));
    GdiSurface expected;
    ASSERT_TRUE(GetBitmapSurface(static_cast<HBITMAP>(picture.GetSafeHandle()), &expected));
    std::vector<DWORD> screen(800 * c.cy, 0x00ABCDEF);
    CDC paint;
    paint.Attach(CreateSurfaceDC({screen.data(), 800, c.cy, 800}, nullptr, 0));
    m_draw.SetLayout(c.nLayout);
    m_draw.SetDC(&paint, 800, c.cy);
    m_draw.Draw();
    int nDiffering = 0;
    for (int y = 0; y < c.cy; ++y)
      for (int x = 0; x < 800; ++x) {
        const bool bPainted = std::any_of(c.painted.begin(), c.painted.end(),
                                          [&](const CRect& rc) { return rc.PtInRect(CPoint(x, y)); });
        if (!bPainted && screen[y * 800 + x] != expected.pPixels[y * 800 + x]) ++nDiffering;
      }
    EXPECT_EQ(0, nDiffering);
  }
}

TEST_F(DrawMainTest, SetDCRefusesSizesOfTenOrLess) {
  CDC target;
  ASSERT_TRUE(target.CreateCompatibleDC(nullptr));
  struct SizeCase {
    int cx, cy;
    bool bRefused;
  };
  for (const SizeCase& c : {SizeCase{11, 11, false}, SizeCase{10, 480, true}, SizeCase{800, 10, true}}) {
    CTraceCapture capture;
    EXPECT_TRUE(m_draw.SetDC(&target, c.cx, c.cy));
    EXPECT_EQ(c.bRefused, capture.Contains(L"ASSERT failed") == TRUE) << c.cx << " x " << c.cy;
  }
}

TEST_F(DrawMainTest, PaintOnlyChangesTheInvalidatedRegion) {
  ASSERT_TRUE(CreateDrawing());
  std::vector<DWORD> screen(800 * 480, 0x00ABCDEF);
  const RECT update = R(78, 91, 644, 315);
  HDC hPaint = CreateSurfaceDC({screen.data(), 800, 480, 800}, &update, 1);
  CDC paint;
  paint.Attach(hPaint);
  m_draw.ShowUpdateQuestion(TRUE);
  m_draw.SetDC(&paint, 800, 480);
  m_draw.Draw();
  EXPECT_EQ(0x00ABCDEFu, screen[0]);
  EXPECT_EQ(0x00ABCDEFu, screen[479 * 800 + 799]);
  EXPECT_NE(0x00ABCDEFu, screen[200 * 800 + 400]);
  // Full screens for review in the build's art preview folder.
  std::vector<DWORD> full(800 * 480, 0);
  CDC whole;
  whole.Attach(CreateSurfaceDC({full.data(), 800, 480, 800}, nullptr, 0));
  m_draw.SetDC(&whole, 800, 480);
  m_draw.Draw();
  SaveSurfacePng({full.data(), 800, 480, 800}, VORN_TEST_PREVIEW_DIR L"/screen-update-question.png");
}

}  // namespace
