#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Record/GdiRecorder.h"

namespace {

constexpr DWORD kBack = 0x000000;

// A black surface with a bold "Arial" of the given height selected.
struct TextScreen {
  TextScreen(int cx, int cy, int nHeight) : pixels(size_t(cx) * cy, kBack), surface{pixels.data(), cx, cy, cx} {
    hdc = CreateSurfaceDC(surface, nullptr, 0);
    hFont = CreateFont(nHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, FF_SWISS, L"Arial");
    hOld = SelectObject(hdc, hFont);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, RGB(255, 255, 255));
  }
  ~TextScreen() {
    SelectObject(hdc, hOld);
    DeleteObject(hFont);
    DeleteDC(hdc);
  }
  // The columns and rows that received ink.
  RECT Ink() const {
    RECT r{surface.nWidth, surface.nHeight, -1, -1};
    for (int y = 0; y < surface.nHeight; ++y)
      for (int x = 0; x < surface.nWidth; ++x)
        if (pixels[size_t(y) * surface.nWidth + x] != kBack) {
          r.left = std::min<LONG>(r.left, x);
          r.top = std::min<LONG>(r.top, y);
          r.right = std::max<LONG>(r.right, x + 1);
          r.bottom = std::max<LONG>(r.bottom, y + 1);
        }
    return r;
  }
  BOOL Out(int x, int y, const RECT* prc, const wchar_t* psz) {
    return ExtTextOut(hdc, x, y, prc ? ETO_CLIPPED : 0, prc, psz, static_cast<UINT>(wcslen(psz)), nullptr);
  }
  std::vector<DWORD> pixels;
  GdiSurface surface;
  HDC hdc;
  HFONT hFont;
  HGDIOBJ hOld;
};

TEST(GdiTextTest, HangulAndTrianglesRenderWithInk) {
  for (const wchar_t* psz : {L"휴대폰이 등록되었습니다.", L"▲▼", L"TRACK 05"}) {
    TextScreen screen(400, 40, 30);
    ASSERT_TRUE(screen.Out(0, 0, nullptr, psz));
    const RECT ink = screen.Ink();
    EXPECT_GT(ink.right - ink.left, 10) << "no ink for a text";
  }
}

TEST(GdiTextTest, PositiveHeightIsTheCellAndYItsTop) {
  TextScreen screen(200, 60, 30);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(screen.hdc, &tm));
  EXPECT_EQ(30, tm.tmAscent + tm.tmDescent);
  screen.Out(10, 10, nullptr, L"Hg");
  const RECT ink = screen.Ink();
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.bottom, 40);
}

TEST(GdiTextTest, AnchorsFollowTheThreeAlignments) {
  struct Case {
    UINT nAlign;
    int x;
  };
  for (const Case& c : {Case{TA_LEFT | TA_TOP, 20}, Case{TA_RIGHT | TA_TOP, 380}, Case{TA_CENTER | TA_TOP, 200}}) {
    TextScreen screen(400, 40, 29);
    SetTextAlign(screen.hdc, c.nAlign);
    screen.Out(c.x, 0, nullptr, L"CH3 MHz");
    const RECT ink = screen.Ink();
    SCOPED_TRACE(c.nAlign);
    if (c.nAlign == TA_LEFT) {
      EXPECT_GE(ink.left, c.x);
      EXPECT_LE(ink.left, c.x + 3);
    } else if (c.nAlign == TA_RIGHT) {
      EXPECT_LE(ink.right, c.x);
      EXPECT_GE(ink.right, c.x - 3);
    } else {
      EXPECT_NEAR((ink.left + ink.right) / 2.0, c.x, 3);
    }
  }
}

TEST(GdiTextTest, ClippedTextStaysInsideItsRectangleOnBothSides) {
  TextScreen screen(400, 60, 30);
  SetTextAlign(screen.hdc, TA_CENTER);
  const RECT clip{150, 10, 250, 40};
  screen.Out(200, 10, &clip, L"A MUCH TOO LONG CENTRED TEXT");
  const RECT ink = screen.Ink();
  EXPECT_EQ(150, ink.left);  // cut on the left ...
  EXPECT_EQ(250, ink.right);  // ... and on the right
  EXPECT_GE(ink.top, 10);
  EXPECT_LE(ink.bottom, 40);
}

TEST(GdiTextTest, BadArgumentsAreRefusedWithoutDrawing) {
  TextScreen screen(50, 20, 14);
  EXPECT_FALSE(ExtTextOut(screen.hdc, 0, 0, 0, nullptr, nullptr, 3, nullptr));
  EXPECT_FALSE(TextOut(screen.hdc, 0, 0, L"abc", -1));
  EXPECT_FALSE(ExtTextOut(nullptr, 0, 0, 0, nullptr, L"abc", 3, nullptr));
  EXPECT_EQ(-1, screen.Ink().right);
}

TEST(GdiRecorderTest, RecordsCopiesTextsFillsAndLinesOfEveryCompatibleDC) {
  CGdiRecorder recorder;
  HDC target = recorder.CreateDC(800, 480);
  HDC frame = CreateCompatibleDC(target);
  HBITMAP hFrame = CreateCompatibleBitmap(target, 800, 480);
  HGDIOBJ hOldFrame = SelectObject(frame, hFrame);
  HDC source = CreateCompatibleDC(frame);
  HBITMAP hArt = CreateCompatibleBitmap(source, 27, 486);
  HGDIOBJ hOldArt = SelectObject(source, hArt);

  BitBlt(frame, 319, 35, 27, 27, source, 0, 54, SRCCOPY);
  TransparentImage(frame, 58, 85, 19, 27, source, 38, 0, 19, 27, RGB(114, 255, 0));
  HFONT hFont = CreateFont(40, 0, 0, 0, 700, 0, 0, 0, 1, 0, 0, 5, 0x20, L"Arial");
  HGDIOBJ hOldFont = SelectObject(frame, hFont);
  SetTextAlign(frame, TA_CENTER);
  SetTextColor(frame, RGB(0, 0, 0));
  const RECT rc{258, 263, 542, 303};
  ExtTextOut(frame, 400, 263, ETO_CLIPPED, &rc, L"87.5 MHz", 8, nullptr);
  MoveToEx(frame, 445, 261, nullptr);
  LineTo(frame, 618, 261);
  BitBlt(target, 0, 0, 800, 480, frame, 0, 0, SRCCOPY);

  const auto copies = recorder.Copies();
  ASSERT_EQ(3u, copies.size());
  EXPECT_EQ(27, copies[0].sizeBitmap.cx);
  EXPECT_EQ(486, copies[0].sizeBitmap.cy);
  EXPECT_EQ(54, copies[0].ptSource.y);
  EXPECT_EQ(319, copies[0].rcDest.left);
  EXPECT_EQ(62, copies[0].rcDest.bottom);
  EXPECT_FALSE(copies[0].bTransparent);
  EXPECT_TRUE(copies[1].bTransparent);
  EXPECT_EQ(RGB(114, 255, 0), copies[1].crKey);
  EXPECT_EQ(800, copies[2].sizeBitmap.cx);  // the frame reaching the target
  const auto texts = recorder.Texts();
  ASSERT_EQ(1u, texts.size());
  EXPECT_EQ(CString(L"87.5 MHz"), texts[0].strText);
  EXPECT_EQ(400, texts[0].ptAnchor.x);
  EXPECT_EQ(static_cast<UINT>(TA_CENTER), texts[0].nAlign);
  EXPECT_EQ(40, texts[0].nHeight);
  EXPECT_EQ(0u, texts[0].crText);
  EXPECT_EQ(542, texts[0].rcClip.right);
  ASSERT_EQ(1u, recorder.Lines().size());
  EXPECT_EQ(618, recorder.Lines()[0].ptTo.x);
  // A copy at the end of the coordinate range ends there instead of wrapping round.
  recorder.Clear();
  BitBlt(frame, INT_MAX - 1, 0, 27, 27, source, 0, 0, SRCCOPY);
  ASSERT_EQ(1u, recorder.Copies().size());
  EXPECT_EQ(INT_MAX, recorder.Copies()[0].rcDest.right);

  SelectObject(frame, hOldFont);
  DeleteObject(hFont);
  SelectObject(source, hOldArt);
  DeleteObject(hArt);
  DeleteDC(source);
  SelectObject(frame, hOldFrame);
  DeleteObject(hFrame);
  DeleteDC(frame);
  DeleteDC(target);
}

}  // namespace
