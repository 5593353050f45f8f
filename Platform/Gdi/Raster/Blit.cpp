// Block copies, transparent copies, fills and lines. Each entry point checks
// its arguments, describes the operation as a record and hands it to Draw;
// the raster functions here draw that record. They clip to the source bitmap
// and to the destination surface and its clip: pixels outside them are
// neither read nor written.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Platform/Core/Errors.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Raster/GdiObjects.h"

using namespace gdi;

namespace {

// A coordinate computed in a wider type, held inside the range of LONG.
// Clamping keeps the order of coordinates, so an empty rectangle stays
// empty: a source point far outside the bitmap cannot wrap round into it.
LONG Clamped(long long n) {
  return static_cast<LONG>(
      std::clamp<long long>(n, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max()));
}

GdiRecord CopyRecordFor(const GdiDC& src, int x, int y, int cx, int cy, int xs, int ys, BOOL bTransparent,
                        COLORREF crKey) {
  GdiRecord record{};
  record.kind = GdiRecordKind::Copy;
  GdiCopyRecord& copy = record.copy;
  GdiTarget source;
  if (src.kind == GdiDC::Kind::Memory && src.pBitmap) {
    copy.nBitmapId = src.pBitmap->nResourceId;
    copy.sizeBitmap = {src.pBitmap->nWidth, src.pBitmap->nHeight};
  } else if (GetTarget(src, &source)) {
    copy.sizeBitmap = {source.nWidth, source.nHeight};
  }
  copy.ptSource = {xs, ys};
  copy.rcDest = {x, y, Clamped(static_cast<long long>(x) + cx), Clamped(static_cast<long long>(y) + cy)};
  copy.bTransparent = bTransparent;
  copy.crKey = bTransparent ? crKey & 0x00FFFFFF : 0;
  return record;
}

// The part of the destination rectangle whose source pixels exist.
RECT SourceBoundedDest(const GdiCopyRecord& copy, const GdiTarget& source) {
  const long long x = copy.rcDest.left, y = copy.rcDest.top;
  const long long l = std::max(x, x - copy.ptSource.x), t = std::max(y, y - copy.ptSource.y);
  const long long r = std::min<long long>(copy.rcDest.right, x - copy.ptSource.x + source.nWidth);
  const long long b = std::min<long long>(copy.rcDest.bottom, y - copy.ptSource.y + source.nHeight);
  return RECT{Clamped(l), Clamped(t), Clamped(r), Clamped(b)};
}

// Whether a block copy sets every pixel of the destination's bitmap, so that
// the bitmap's pending zero fill would be wasted. Taking the source's pixels
// fills its own pending fill: a new bitmap copied onto itself stays black.
bool CopyCoversDestBitmap(const GdiDC& dest, const GdiDC& src, const GdiCopyRecord& copy) {
  if (dest.recording || dest.kind != GdiDC::Kind::Memory || !dest.pBitmap) return false;
  GdiTarget source;
  if (!GetTarget(src, &source)) return false;
  const RECT rc = SourceBoundedDest(copy, source);
  return rc.left <= 0 && rc.top <= 0 && rc.right >= dest.pBitmap->nWidth && rc.bottom >= dest.pBitmap->nHeight;
}

template <typename RowFn>
BOOL RasterCopy(const GdiTarget& target, const GdiDC& src, const GdiCopyRecord& copy, RowFn copyRow) {
  GdiTarget source;
  if (!GetTarget(src, &source)) return TRUE;  // nothing to read
  const RECT rc = SourceBoundedDest(copy, source);
  if (!HasArea(rc)) return TRUE;
  const long dx = static_cast<long>(copy.ptSource.x) - copy.rcDest.left;
  const long dy = static_cast<long>(copy.ptSource.y) - copy.rcDest.top;
  const bool bBottomUp = source.pPixels == target.pPixels && dy < 0;
  ForEachPiece(target, rc, [&](const RECT& piece) {
    const int nWidth = piece.right - piece.left;
    int nRows = piece.bottom - piece.top;
    size_t nRun = nWidth;
    // Whole rows of two gapless bitmaps follow each other: one run, copied in
    // the same order as row by row.
    if (!bBottomUp && nWidth == target.nStride && nWidth == source.nStride) {
      nRun *= nRows;
      nRows = 1;
    }
    for (int i = 0; i < nRows; ++i) {
      const int row = bBottomUp ? piece.bottom - 1 - i : piece.top + i;
      DWORD* pDst = target.pPixels + static_cast<size_t>(row) * target.nStride + piece.left;
      const DWORD* pSrc = source.pPixels + static_cast<size_t>(row + dy) * source.nStride + (piece.left + dx);
      copyRow(pDst, pSrc, nRun);
    }
  });
  return TRUE;
}

bool PixelVisible(const GdiTarget& target, int x, int y) {
  if (x < 0 || y < 0 || x >= target.nWidth || y >= target.nHeight) return false;
  if (!target.pClip || target.pClip->empty()) return true;
  for (const RECT& c : *target.pClip)
    if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) return true;
  return false;
}

BOOL RasterLine(const GdiTarget& target, const GdiLineRecord& line) {
  if (line.nPenStyle == PS_NULL) return TRUE;
  const DWORD pixel = ColorRefToPixel(line.crPen);
  // Bresenham from the start point up to, not including, the end point.
  long cx = line.ptFrom.x, cy = line.ptFrom.y;
  const long ex = line.ptTo.x, ey = line.ptTo.y;
  const long adx = std::labs(ex - cx), ady = std::labs(ey - cy);
  const long sx = cx < ex ? 1 : -1, sy = cy < ey ? 1 : -1;
  long err = adx - ady;
  for (long step = 0; cx != ex || cy != ey; ++step) {
    // Dots and dashes: runs of on and off pixels counted along the line.
    bool bOn = true;
    if (line.nPenStyle == PS_DOT) bOn = (step / 3) % 2 == 0;
    if (line.nPenStyle == PS_DASH) bOn = step % 24 < 18;
    if (bOn && PixelVisible(target, static_cast<int>(cx), static_cast<int>(cy)))
      target.pPixels[static_cast<size_t>(cy) * target.nStride + cx] = pixel;
    const long e2 = 2 * err;
    if (e2 > -ady) {
      err -= ady;
      cx += sx;
    }
    if (e2 < adx) {
      err += adx;
      cy += sy;
    }
  }
  return TRUE;
}

}  // namespace

namespace gdi {

void FillPieces(const GdiTarget& target, const RECT& rc, DWORD pixel) {
  ForEachPiece(target, rc, [&](const RECT& piece) {
    for (int row = piece.top; row < piece.bottom; ++row) {
      DWORD* p = target.pPixels + static_cast<size_t>(row) * target.nStride;
      std::fill(p + piece.left, p + piece.right, pixel);
    }
  });
}

}  // namespace gdi

BOOL BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc, int nXSrc, int nYSrc,
            DWORD dwRop) {
  GdiDC* pDest = LookupDC(hdcDest);
  GdiDC* pSrc = LookupDC(hdcSrc);
  if (!pDest || !pSrc) return FALSE;
  if (dwRop != SRCCOPY || nWidth < 0 || nHeight < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const GdiRecord record = CopyRecordFor(*pSrc, nXDest, nYDest, nWidth, nHeight, nXSrc, nYSrc, FALSE, 0);
  if (CopyCoversDestBitmap(*pDest, *pSrc, record.copy)) pDest->pBitmap->DropPendingFill();
  return Draw(*pDest, record, [&](const GdiTarget& target) {
    return RasterCopy(target, *pSrc, record.copy, [](DWORD* pDst, const DWORD* pSrcRow, size_t n) {
      std::memmove(pDst, pSrcRow, n * sizeof(DWORD));
    });
  });
}

BOOL TransparentImage(HDC hdcDest, int nXDest, int nYDest, int nWidthDest, int nHeightDest, HDC hdcSrc, int nXSrc,
                      int nYSrc, int nWidthSrc, int nHeightSrc, COLORREF crTransparent) {
  GdiDC* pDest = LookupDC(hdcDest);
  GdiDC* pSrc = LookupDC(hdcSrc);
  if (!pDest || !pSrc) return FALSE;
  if (nWidthDest != nWidthSrc || nHeightDest != nHeightSrc || nWidthDest < 0 || nHeightDest < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const GdiRecord record =
      CopyRecordFor(*pSrc, nXDest, nYDest, nWidthDest, nHeightDest, nXSrc, nYSrc, TRUE, crTransparent);
  return Draw(*pDest, record, [&](const GdiTarget& target) {
    const DWORD key = ColorRefToPixel(record.copy.crKey);
    return RasterCopy(target, *pSrc, record.copy, [key](DWORD* pDst, const DWORD* pSrcRow, size_t n) {
      // Every pixel of the row is written, a keyed one with itself: without
      // a branch per pixel the compiler can turn the row into vector
      // compares and selects.
      for (size_t i = 0; i < n; ++i) {
        const DWORD pixel = pSrcRow[i] & 0x00FFFFFF;
        pDst[i] = pixel != key ? pixel : pDst[i];
      }
    });
  });
}

BOOL FillSolidRectDC(HDC hdc, const RECT* pRect, COLORREF crColor) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return FALSE;
  if (!pRect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  GdiRecord record{};
  record.kind = GdiRecordKind::Fill;
  record.fill = {*pRect, crColor & 0x00FFFFFF};
  return Draw(*pDC, record, [&](const GdiTarget& target) {
    FillPieces(target, record.fill.rcFill, ColorRefToPixel(record.fill.crFill));
    return TRUE;
  });
}

int FillRect(HDC hdc, const RECT* pRect, HBRUSH hBrush) {
  GdiObject* pObject = LookupObject(hBrush);
  if (!pObject || pObject->kind != GdiObject::Kind::Brush) return 0;
  auto* pBrush = static_cast<GdiBrush*>(pObject);
  if (pBrush->bNull) return LookupDC(hdc) ? 1 : 0;
  return FillSolidRectDC(hdc, pRect, pBrush->crColor) ? 1 : 0;
}

BOOL LineTo(HDC hdc, int x, int y) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return FALSE;
  const POINT from = pDC->ptCurrent;
  pDC->ptCurrent = {x, y};
  const GdiPen& pen = *pDC->pPen;
  GdiRecord record{};
  record.kind = GdiRecordKind::Line;
  record.line = {from, {x, y}, pen.nStyle, pen.nWidth, pen.crColor};
  return Draw(*pDC, record, [&](const GdiTarget& target) { return RasterLine(target, record.line); });
}
