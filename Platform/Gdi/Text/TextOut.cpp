// Text output: glyphs from the font engine, placed by the DC's alignment,
// blended over the destination with their grayscale coverage and cut at the
// clip rectangle, the surface and the DC's clip.
#include "Platform/Core/Errors.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Raster/GdiObjects.h"
#include "Platform/Gdi/Text/FontEngine.h"

using namespace gdi;

namespace {

CFontInstance* InstanceOf(GdiDC& dc) {
  GdiFont& font = *dc.pFont;
  if (!font.instance) font.instance = CFontInstance::For(font.logFont);
  return font.instance.get();
}

void Blend(DWORD* p, DWORD colour, unsigned a) {
  const DWORD d = *p;
  auto mix = [a](DWORD dst, DWORD src) { return (dst * (255 - a) + src * a + 127) / 255; };
  const DWORD r = mix((d >> 16) & 0xFF, (colour >> 16) & 0xFF);
  const DWORD g = mix((d >> 8) & 0xFF, (colour >> 8) & 0xFF);
  const DWORD b = mix(d & 0xFF, colour & 0xFF);
  *p = (r << 16) | (g << 8) | b;
}

// Draws a text record with the DC's font and background colour. pClip is
// the clip rectangle when ETO_CLIPPED gave one, prcOpaque the rectangle
// ETO_OPAQUE fills; pDx the advance of each character, or NULL.
BOOL RasterText(const GdiTarget& target, GdiDC& dc, const GdiTextRecord& text, const RECT* pClip,
                const RECT* prcOpaque, const int* pDx) {
  if (prcOpaque) FillPieces(target, *prcOpaque, ColorRefToPixel(dc.crBk));
  const int nCount = text.strText.GetLength();
  CFontInstance* pFont = InstanceOf(dc);
  if (!pFont || nCount == 0) return pFont != nullptr || nCount == 0;
  auto lock = pFont->Lock();

  LPCTSTR pString = text.strText;
  int nWidth = 0;
  for (int i = 0; i < nCount; ++i) nWidth += pDx ? pDx[i] : pFont->Glyph(pString[i]).nAdvance;
  int penX = text.ptAnchor.x;
  const UINT nHorizontal = text.nAlign & 6u;
  if (nHorizontal == TA_CENTER) penX -= nWidth / 2;
  else if (nHorizontal == TA_RIGHT) penX -= nWidth;
  int baseline = text.ptAnchor.y + pFont->Ascent();
  if ((text.nAlign & TA_BASELINE) == TA_BASELINE) baseline = text.ptAnchor.y;
  else if (text.nAlign & TA_BOTTOM) baseline = text.ptAnchor.y - pFont->Descent();

  if (text.nBkMode == OPAQUE) {
    const RECT cell{penX, baseline - pFont->Ascent(), penX + nWidth, baseline + pFont->Descent()};
    FillPieces(target, pClip ? Intersect(cell, *pClip) : cell, ColorRefToPixel(dc.crBk));
  }
  const DWORD colour = ColorRefToPixel(text.crText);
  for (int i = 0; i < nCount; ++i) {
    const CachedGlyph& glyph = pFont->Glyph(pString[i]);
    const int gx = penX + glyph.nLeft, gy = baseline - glyph.nTop;
    RECT ink{gx, gy, gx + glyph.nWidth, gy + glyph.nRows};
    if (pClip) ink = Intersect(ink, *pClip);
    ForEachPiece(target, ink, [&](const RECT& piece) {
      for (int row = piece.top; row < piece.bottom; ++row) {
        const BYTE* src = glyph.coverage.data() + static_cast<size_t>(row - gy) * glyph.nWidth;
        DWORD* dst = target.pPixels + static_cast<size_t>(row) * target.nStride;
        for (int col = piece.left; col < piece.right; ++col) {
          const unsigned a = src[col - gx];
          if (a == 255) dst[col] = colour;
          else if (a) Blend(dst + col, colour, a);
        }
      }
    });
    penX += pDx ? pDx[i] : glyph.nAdvance;
  }
  return TRUE;
}

}  // namespace

BOOL ExtTextOut(HDC hdc, int x, int y, UINT fuOptions, const RECT* lprc, LPCTSTR lpString, UINT cbCount,
                const int* lpDx) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return FALSE;
  const int nCount = static_cast<int>(cbCount);
  if (nCount < 0 || (nCount > 0 && !lpString)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const RECT* pClip = (fuOptions & ETO_CLIPPED) && lprc ? lprc : nullptr;
  const RECT* prcOpaque = (fuOptions & ETO_OPAQUE) && lprc ? lprc : nullptr;
  GdiRecord record{};
  record.kind = GdiRecordKind::Text;
  const LOGFONT& lf = pDC->pFont->logFont;
  record.text.strText = CString(lpString ? lpString : L"", nCount);
  record.text.ptAnchor = {x, y};
  record.text.nAlign = pDC->nAlign;
  record.text.nHeight = lf.lfHeight;
  record.text.nWeight = lf.lfWeight;
  record.text.strFace = CString(lf.lfFaceName);
  record.text.crText = pDC->crText;
  record.text.nBkMode = pDC->nBkMode;
  record.text.nOptions = fuOptions;
  record.text.rcClip = pClip ? *pClip : RECT{0, 0, 0, 0};
  return Draw(*pDC, record, [&](const GdiTarget& target) {
    return RasterText(target, *pDC, record.text, pClip, prcOpaque, lpDx);
  });
}

BOOL TextOut(HDC hdc, int x, int y, LPCTSTR lpString, int cbCount) {
  if (cbCount < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return ExtTextOut(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(cbCount), nullptr);
}

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int cbCount, SIZE* pSize) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return FALSE;
  if (!pSize || cbCount < 0 || (cbCount > 0 && !lpString)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  CFontInstance* pFont = InstanceOf(*pDC);
  if (!pFont) return FALSE;
  auto lock = pFont->Lock();
  *pSize = {pFont->TextWidth(lpString, cbCount), pFont->CellHeight()};
  return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* pMetrics) {
  GdiDC* pDC = LookupDC(hdc);
  if (!pDC) return FALSE;
  CFontInstance* pFont = InstanceOf(*pDC);
  if (!pFont || !pMetrics) return FALSE;
  auto lock = pFont->Lock();
  const int nAverage = pFont->Glyph(L'x').nAdvance;
  *pMetrics = {pFont->CellHeight(), pFont->Ascent(), pFont->Descent(), nAverage, pFont->Glyph(L'W').nAdvance,
               pDC->pFont->logFont.lfWeight};
  return TRUE;
}
