// Pixel probes of painted pages on the real raster: glyphs land in their
// cells, the key colour never reaches the frame, and what no copy or text
// touches is the layout's background picture.
#include <algorithm>
#include <vector>

#include "CommonFiles/UI/DrawHelper.h"
#include "Platform/Gdi/Record/GdiRecorder.h"
#include "Tests/Screens/PageSceneTest.h"

namespace {

class PagePixelTest : public PageSceneTest {};

// The pixels of an art picture, kept with its bitmap.
struct Art {
  explicit Art(UINT nId) {
    bitmap.LoadBitmap(nId);
    GetBitmapSurface(static_cast<HBITMAP>(bitmap.GetSafeHandle()), &surface);
  }
  DWORD At(int x, int y) const { return surface.pPixels[y * surface.nStride + x]; }
  CBitmap bitmap;
  GdiSurface surface{};
};

constexpr DWORD kKeyPixel = 0x72FF00;  // TRANSPARENT_COLOR_KEY as a pixel

TEST_F(PagePixelTest, TheKeyColourNeverReachesTheFrame) {
  for (const PageFixture& fixture : PageFixtures()) {
    const PagePicture picture = s_pScene->Paint(MakePageState(fixture));
    EXPECT_EQ(picture.pixels.end(), std::find(picture.pixels.begin(), picture.pixels.end(), kKeyPixel))
        << fixture.pszName;
  }
}

TEST_F(PagePixelTest, AClockGlyphLandsInItsCellOverTheAudioOffPicture) {
  const PagePicture picture = s_pScene->Paint(MakePageState("audio-off"));  // 12:05 AM
  const Art digits(221), background(219);
  ASSERT_NE(nullptr, digits.surface.pPixels);
  struct Cell {
    CRect rc;
    int xGlyph;
  };
  int nInk = 0;
  // The first hour digit '1', the colon and the second minute digit '5'.
  for (const Cell& c : {Cell{CRect(277, 206, 330, 279), 53}, Cell{CRect(383, 206, 415, 279), 530},
                        Cell{CRect(468, 206, 521, 279), 265}}) {
    const CRect& rc = c.rc;
    for (int y = 0; y < rc.Height(); ++y)
      for (int x = 0; x < rc.Width(); ++x) {
        const DWORD glyph = digits.At(c.xGlyph + x, y);
        const DWORD expected = glyph == kKeyPixel ? background.At(rc.left + x, rc.top + y) : glyph;
        nInk += glyph != kKeyPixel;
        ASSERT_EQ(expected, picture.At(rc.left + x, rc.top + y)) << "cell at " << rc.left << " at " << x << "," << y;
      }
  }
  EXPECT_GT(nInk, 100) << "the glyphs have ink";
}

TEST_F(PagePixelTest, WhatNoCopyOrTextTouchesIsTheBackground) {
  struct Case {
    const char* fixture;
    UINT nBackground;
  };
  for (const Case& c : {Case{"radio-fm", 218}, Case{"busiest", 218}, Case{"status-korean", 218},
                        Case{"climate-bar-fahrenheit", 269}}) {
    SCOPED_TRACE(c.fixture);
    const PageState state = MakePageState(c.fixture);
    CGdiRecorder recorder;
    const CSize size = CPageScene::ClientSize(state.nLayout);
    CDC recording;
    recording.Attach(recorder.CreateDC(size.cx, size.cy));
    s_pScene->PaintTo(state, &recording);
    recording.DeleteDC();
    std::vector<CRect> touched;
    const std::vector<GdiRecord>& records = recorder.Records();
    for (size_t i = 1; i + 1 < records.size(); ++i)
      touched.push_back(CRect(records[i].kind == GdiRecordKind::Text ? records[i].text.rcClip : records[i].copy.rcDest));
    const PagePicture picture = s_pScene->Paint(state);
    const Art background(c.nBackground);
    int nUntouched = 0, nDiffering = 0;
    for (int y = 0; y < size.cy; ++y)
      for (int x = 0; x < size.cx; ++x) {
        if (std::any_of(touched.begin(), touched.end(), [&](const CRect& rc) { return rc.PtInRect(CPoint(x, y)); }))
          continue;
        ++nUntouched;
        nDiffering += picture.At(x, y) != background.At(x, y);
      }
    EXPECT_GT(nUntouched, size.cx * size.cy / 4);
    EXPECT_EQ(0, nDiffering);
  }
}

// The title place is wider than the title sheet: right of the tile the
// background stays, and no pixel comes from outside the sheet.
TEST_F(PagePixelTest, TheSourceTitleBeyondItsSheetShowsTheBackground) {
  const PagePicture picture = s_pScene->Paint(MakePageState("radio-fm"));
  const Art background(218), titles(149);
  ASSERT_EQ(236, titles.surface.nWidth);
  const CRect rc(282, 130, 282 + 263, 130 + 44);
  for (int y = rc.top; y < rc.bottom; ++y) {
    for (int x = rc.left + 236; x < rc.right; ++x) ASSERT_EQ(background.At(x, y), picture.At(x, y)) << x << "," << y;
    // FM1 is tile 6 of the sheet.
    ASSERT_EQ(titles.At(100, 6 * 44 + y - rc.top), picture.At(rc.left + 100, y));
  }
}

}  // namespace
