#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Record/GdiRecorder.h"

namespace {

constexpr DWORD kSentinel = 0x00123456;

// A surface of known pixels with a DC on it.
struct Screen {
  Screen(int cx, int cy, const std::vector<RECT>& clip = {})
      : pixels(size_t(cx) * cy, kSentinel), surface{pixels.data(), cx, cy, cx} {
    hdc = CreateSurfaceDC(surface, clip.empty() ? nullptr : clip.data(), static_cast<int>(clip.size()));
  }
  ~Screen() { DeleteDC(hdc); }
  DWORD At(int x, int y) const { return pixels[size_t(y) * surface.nWidth + x]; }
  std::vector<DWORD> pixels;
  GdiSurface surface;
  HDC hdc;
};

// A memory DC holding a bitmap whose pixel (x, y) is 0x00yyxx.
struct Source {
  Source(int cx, int cy) {
    hdc = CreateCompatibleDC(nullptr);
    hBitmap = CreateCompatibleBitmap(hdc, cx, cy);
    hOld = SelectObject(hdc, hBitmap);
    GdiSurface s;
    GetBitmapSurface(hBitmap, &s);
    for (int y = 0; y < cy; ++y)
      for (int x = 0; x < cx; ++x) s.pPixels[y * s.nStride + x] = DWORD(y) << 8 | DWORD(x);
  }
  ~Source() {
    SelectObject(hdc, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
  }
  void Set(int x, int y, DWORD pixel) {
    GdiSurface s;
    GetBitmapSurface(hBitmap, &s);
    s.pPixels[y * s.nStride + x] = pixel;
  }
  HDC hdc;
  HBITMAP hBitmap;
  HGDIOBJ hOld;
};

TEST(GdiRasterTest, NewBitmapsAreZeroFilledAndSelectionReturnsThePrevious) {
  HDC hdc = CreateCompatibleDC(nullptr);
  HBITMAP a = CreateCompatibleBitmap(hdc, 4, 3), b = CreateCompatibleBitmap(hdc, 2, 2);
  GdiSurface s;
  ASSERT_TRUE(GetBitmapSurface(a, &s));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(0u, s.pPixels[i]);
  HGDIOBJ hStock = SelectObject(hdc, a);
  EXPECT_NE(nullptr, hStock);
  EXPECT_EQ(static_cast<HGDIOBJ>(a), SelectObject(hdc, b));
  // Selected objects are not deleted; a bitmap goes into one DC at a time.
  EXPECT_FALSE(DeleteObject(b));
  HDC other = CreateCompatibleDC(nullptr);
  EXPECT_EQ(nullptr, SelectObject(other, b));
  EXPECT_EQ(static_cast<HGDIOBJ>(b), SelectObject(hdc, hStock));
  EXPECT_TRUE(DeleteObject(a));
  EXPECT_TRUE(DeleteObject(b));
  EXPECT_TRUE(DeleteDC(hdc));
  EXPECT_TRUE(DeleteDC(other));
}

TEST(GdiRasterTest, StaleAndForeignHandlesAreRefused) {
  HDC hdc = CreateCompatibleDC(nullptr);
  DeleteDC(hdc);
  SetLastError(0);
  EXPECT_FALSE(DeleteDC(hdc));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
  int notAnObject = 0;
  EXPECT_FALSE(DeleteObject(reinterpret_cast<HGDIOBJ>(&notAnObject)));
  EXPECT_EQ(nullptr, CreateCompatibleBitmap(nullptr, 0, 5));
  EXPECT_EQ(nullptr, CreateCompatibleBitmap(nullptr, 100000, 100000));
  Screen screen(4, 4);
  Source source(4, 4);
  EXPECT_FALSE(BitBlt(screen.hdc, 0, 0, 4, 4, source.hdc, 0, 0, 0x00EE0086));  // not SRCCOPY
  EXPECT_EQ(kSentinel, screen.At(0, 0));
}

// Each case copies a 4x4 block from the 8x6 source to the 10x10 screen;
// the rest of the destination must keep the sentinel.
struct BlitCase {
  const char* name;
  int x, y, xs, ys;
};

TEST(GdiRasterTest, BlockCopyClipsAtEverySourceAndDestinationEdge) {
  const BlitCase cases[] = {
      {"inside", 2, 2, 1, 1},         {"dest left", -2, 3, 0, 0},       {"dest top", 3, -3, 0, 0},
      {"dest right", 8, 1, 0, 0},     {"dest bottom", 1, 8, 0, 0},      {"source right", 0, 0, 6, 0},
      {"source bottom", 0, 0, 0, 4},  {"source negative", 5, 5, -2, -1}, {"all outside", 20, 20, 0, 0},
      {"source far left", 0, 0, INT_MIN, 0}, {"source far up", 0, 0, 0, INT_MIN},
  };
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen(10, 10);
    Source source(8, 6);
    ASSERT_TRUE(BitBlt(screen.hdc, c.x, c.y, 4, 4, source.hdc, c.xs, c.ys, SRCCOPY));
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) {
        const int sx = x - c.x + c.xs, sy = y - c.y + c.ys;
        const bool bInBlock = x >= c.x && x < c.x + 4 && y >= c.y && y < c.y + 4;
        const bool bInSource = sx >= 0 && sx < 8 && sy >= 0 && sy < 6;
        const DWORD expected = bInBlock && bInSource ? (DWORD(sy) << 8 | DWORD(sx)) : kSentinel;
        ASSERT_EQ(expected, screen.At(x, y)) << "at " << x << "," << y;
      }
  }
}

TEST(GdiRasterTest, TransparentCopyLeavesOutExactlyTheKey) {
  Screen screen(4, 1);
  Source source(4, 1);
  source.Set(0, 0, 0x72FF00);  // 114,255,0: the key
  source.Set(1, 0, 0x71FF00);  // 113,255,0: kept
  source.Set(2, 0, 0x72FF01);  // kept
  source.Set(3, 0, 0x000000);
  ASSERT_TRUE(TransparentImage(screen.hdc, 0, 0, 4, 1, source.hdc, 0, 0, 4, 1, RGB(114, 255, 0)));
  EXPECT_EQ(kSentinel, screen.At(0, 0));
  EXPECT_EQ(0x71FF00u, screen.At(1, 0));
  EXPECT_EQ(0x72FF01u, screen.At(2, 0));
  EXPECT_EQ(0x000000u, screen.At(3, 0));
  // No stretching: sizes must agree.
  SetLastError(0);
  EXPECT_FALSE(TransparentImage(screen.hdc, 0, 0, 4, 1, source.hdc, 0, 0, 3, 1, RGB(114, 255, 0)));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

// Each case copies a 13x3 block, keyed, from a 19x5 source whose every
// third pixel and last column are the key and whose pixels carry a high
// byte, to a 24x8 screen: rows long enough for the vector body and its tail.
TEST(GdiRasterTest, TransparentCopyClipsAtEveryEdgeAndDropsTheHighByte) {
  const BlitCase cases[] = {
      {"inside", 5, 2, 3, 1},        {"dest left", -4, 1, 0, 0},        {"dest top", 2, -2, 0, 0},
      {"dest right", 17, 3, 0, 0},   {"dest bottom", 1, 6, 0, 0},       {"source right", 0, 0, 9, 0},
      {"source bottom", 0, 0, 0, 3}, {"source negative", 3, 3, -2, -1}, {"key at the row's end", 0, 0, 6, 0},
  };
  const auto bKeyed = [](int sx) { return sx % 3 == 0 || sx == 18; };
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen(24, 8);
    Source source(19, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 19; ++x) source.Set(x, y, bKeyed(x) ? 0xAB72FF00 : 0xCD000000 | DWORD(y) << 8 | DWORD(x));
    ASSERT_TRUE(TransparentImage(screen.hdc, c.x, c.y, 13, 3, source.hdc, c.xs, c.ys, 13, 3, RGB(114, 255, 0)));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 24; ++x) {
        const int sx = x - c.x + c.xs, sy = y - c.y + c.ys;
        const bool bInBlock = x >= c.x && x < c.x + 13 && y >= c.y && y < c.y + 3;
        const bool bShown = bInBlock && sx >= 0 && sx < 19 && sy >= 0 && sy < 5 && !bKeyed(sx);
        ASSERT_EQ(bShown ? (DWORD(sy) << 8 | DWORD(sx)) : kSentinel, screen.At(x, y)) << "at " << x << "," << y;
      }
  }
}

// Copies of whole rows between pixels of one width, from another bitmap or
// within one bitmap up and down: every destination row holds its source row
// as it was before the copy.
TEST(GdiRasterTest, FullWidthCopiesMoveWholeRowsAlsoWithinOneBitmap) {
  struct RowCase {
    const char* name;
    bool bSameBitmap;
    int y, ys, cy;
  };
  const RowCase cases[] = {
      {"other bitmap", false, 2, 1, 4},       {"other, dest top", false, -1, 0, 3},
      {"other, dest bottom", false, 7, 0, 4}, {"other, source bottom", false, 0, 4, 4},
      {"self, down", true, 3, 1, 4},          {"self, up", true, 1, 3, 4},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen(10, 8);
    Source source(10, 6);
    HDC hdcFrom = source.hdc;
    std::vector<DWORD> before = screen.pixels;
    if (c.bSameBitmap) {
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
          screen.pixels[size_t(y) * 10 + x] = before[size_t(y) * 10 + x] = DWORD(y) << 8 | DWORD(x);
      hdcFrom = screen.hdc;
    }
    ASSERT_TRUE(BitBlt(screen.hdc, 0, c.y, 10, c.cy, hdcFrom, 0, c.ys, SRCCOPY));
    const int nSourceRows = c.bSameBitmap ? 8 : 6;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const int sy = y - c.y + c.ys;
        const bool bCopied = y >= c.y && y < c.y + c.cy && sy >= 0 && sy < nSourceRows;
        const DWORD expected = bCopied ? (DWORD(sy) << 8 | DWORD(x)) : before[size_t(y) * 10 + x];
        ASSERT_EQ(expected, screen.At(x, y)) << "at " << x << "," << y;
      }
  }
}

// A new 6x4 bitmap in a memory DC, read only after the copy under test.
struct NewFrame {
  explicit NewFrame(HDC hdcCompatible = nullptr) {
    hdc = CreateCompatibleDC(hdcCompatible);
    hBitmap = CreateCompatibleBitmap(hdc, 6, 4);
    hOld = SelectObject(hdc, hBitmap);
  }
  ~NewFrame() {
    SelectObject(hdc, hOld);
    DeleteObject(hBitmap);
    DeleteDC(hdc);
  }
  DWORD At(int x, int y) const {
    GdiSurface s;
    GetBitmapSurface(hBitmap, &s);
    return s.pPixels[y * s.nStride + x];
  }
  HDC hdc;
  HBITMAP hBitmap;
  HGDIOBJ hOld;
};

// A copy over the whole of a new bitmap replaces its black; any copy that
// leaves a pixel out, or reads the bitmap itself, finds the black in place.
TEST(GdiRasterTest, NewBitmapStaysBlackWhereNoCopyReached) {
  struct CoverCase {
    const char* name;
    int cxSource, cySource, x, y, cx, cy, xs, ys;
    bool bTransparent;
  };
  const CoverCase cases[] = {
      {"whole", 8, 6, 0, 0, 6, 4, 1, 1, false},
      {"larger than the bitmap", 8, 6, -1, -1, 8, 6, 0, 0, false},
      {"one column short", 8, 6, 0, 0, 5, 4, 0, 0, false},
      {"source too small", 3, 3, 0, 0, 6, 4, 0, 0, false},
      {"source point near its edge", 8, 6, 0, 0, 6, 4, 4, 0, false},
      {"keyed", 8, 6, 0, 0, 6, 4, 0, 0, true},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    NewFrame frame;
    Source source(c.cxSource, c.cySource);
    source.Set(2, 1, 0x72FF00);
    if (c.bTransparent) {
      ASSERT_TRUE(
          TransparentImage(frame.hdc, c.x, c.y, c.cx, c.cy, source.hdc, c.xs, c.ys, c.cx, c.cy, RGB(114, 255, 0)));
    } else {
      ASSERT_TRUE(BitBlt(frame.hdc, c.x, c.y, c.cx, c.cy, source.hdc, c.xs, c.ys, SRCCOPY));
    }
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) {
        const int sx = x - c.x + c.xs, sy = y - c.y + c.ys;
        const bool bInBlock = x >= c.x && x < c.x + c.cx && y >= c.y && y < c.y + c.cy;
        const bool bInSource = sx >= 0 && sx < c.cxSource && sy >= 0 && sy < c.cySource;
        const bool bKey = sx == 2 && sy == 1;
        const DWORD pixel = bKey ? 0x72FF00 : DWORD(sy) << 8 | DWORD(sx);
        const DWORD expected = bInBlock && bInSource && !(bKey && c.bTransparent) ? pixel : 0;
        ASSERT_EQ(expected, frame.At(x, y)) << "at " << x << "," << y;
      }
  }
  NewFrame self;
  ASSERT_TRUE(BitBlt(self.hdc, 0, 0, 6, 4, self.hdc, 0, 0, SRCCOPY));
  EXPECT_EQ(0u, self.At(0, 0));
  EXPECT_EQ(0u, self.At(5, 3));
  // A recording DC keeps the copy and draws nothing, not even the fill it spares.
  CGdiRecorder recorder;
  NewFrame recorded(recorder.CreateDC(6, 4));
  Source source(8, 6);
  ASSERT_TRUE(BitBlt(recorded.hdc, 0, 0, 6, 4, source.hdc, 0, 0, SRCCOPY));
  EXPECT_EQ(1u, recorder.Copies().size());
  EXPECT_EQ(0u, recorded.At(0, 0));
  EXPECT_EQ(0u, recorded.At(5, 3));
}

TEST(GdiRasterTest, SurfaceDCDrawsOnlyInsideTheUnionOfItsClipRectangles) {
  // Two overlapping pieces and one outside the surface.
  Screen screen(10, 10, {{1, 1, 4, 4}, {3, 3, 6, 6}, {20, 20, 30, 30}});
  RECT all{-5, -5, 15, 15};
  ASSERT_TRUE(FillSolidRectDC(screen.hdc, &all, RGB(0xAA, 0xBB, 0xCC)));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool bInside = (x >= 1 && x < 4 && y >= 1 && y < 4) || (x >= 3 && x < 6 && y >= 3 && y < 6);
      ASSERT_EQ(bInside ? 0xAABBCCu : kSentinel, screen.At(x, y)) << x << "," << y;
    }
  // DeleteDC frees the DC only: the pixels stay the caller's.
  GdiSurface s{nullptr, 1, 1, 1};
  EXPECT_EQ(nullptr, CreateSurfaceDC(s, nullptr, 0));
}

TEST(GdiRasterTest, LineToLeavesOutTheEndPointAndDotsAlternate) {
  Screen screen(12, 3);
  HPEN solid = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ hOld = SelectObject(screen.hdc, solid);
  MoveToEx(screen.hdc, 0, 0, nullptr);
  ASSERT_TRUE(LineTo(screen.hdc, 5, 0));
  for (int x = 0; x < 5; ++x) EXPECT_EQ(0xFF0000u, screen.At(x, 0));
  EXPECT_EQ(kSentinel, screen.At(5, 0));
  HPEN dot = CreatePen(PS_DOT, 1, RGB(0, 0, 255));
  SelectObject(screen.hdc, dot);
  MoveToEx(screen.hdc, 0, 2, nullptr);
  LineTo(screen.hdc, 12, 2);
  const DWORD expected[] = {0xFF, 0xFF, 0xFF, kSentinel, kSentinel, kSentinel, 0xFF, 0xFF, 0xFF, kSentinel};
  for (int x = 0; x < 10; ++x) EXPECT_EQ(expected[x], screen.At(x, 2)) << x;
  SelectObject(screen.hdc, hOld);
  DeleteObject(solid);
  DeleteObject(dot);
}

}  // namespace
