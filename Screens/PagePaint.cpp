#include "Screens/PagePaint.h"

#include "Screens/LayoutRects.h"

void PaintBlock(CDoubleBufferDC& frame, CBitmap& bitmap, const CRect& rc, int xSrc, int ySrc, PageCopy copy) {
  // A picture that did not load leaves its place as painted before.
  if (!bitmap.GetSafeHandle()) return;
  CDrawBitmapHelper source(frame, bitmap);
  if (copy == PAGE_KEYED)
    ::TransparentImage(frame.GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), source.GetSafeHdc(), xSrc, ySrc,
                       rc.Width(), rc.Height(), TRANSPARENT_COLOR_KEY);
  else
    ::BitBlt(frame.GetSafeHdc(), rc.left, rc.top, rc.Width(), rc.Height(), source.GetSafeHdc(), xSrc, ySrc, SRCCOPY);
}

void PaintTile(CDoubleBufferDC& frame, CBitmap& bitmap, const CRect& rc, int nTile, PageCopy copy) {
  PaintBlock(frame, bitmap, rc, 0, nTile * rc.Height(), copy);
}

void PaintGlyph(CDoubleBufferDC& frame, CBitmap& bitmap, const CRect& rcCell, int nDigitWidth, int nGlyph,
                PageCopy copy) {
  if (nGlyph < 0 || nGlyph > 10) return;
  PaintBlock(frame, bitmap, rcCell, nGlyph * nDigitWidth, 0, copy);
}

void PaintWholePanel(CDoubleBufferDC& frame, CBitmap& art) {
  PaintBlock(frame, art, g_rcSetupPanel, 0, 0, PAGE_OPAQUE);
}

int FocusRow(int nFocus) { return nFocus / 0x10 - 1; }

int DigitGlyph(TCHAR ch) { return ch >= L'0' && ch <= L'9' ? ch - L'0' : -1; }

void PaintText(CDoubleBufferDC& frame, const CString& str, const CRect& rc, int nHeight, UINT nAlign,
               COLORREF crText) {
  CDrawTextHelper text(&frame, nHeight, 0, 400, nAlign, crText);
  int x = rc.left;
  if (nAlign == TA_CENTER) x = rc.left + rc.Width() / 2;
  else if (nAlign == TA_RIGHT) x = rc.left + rc.Width();
  text.GetDC()->ExtTextOut(x, rc.top, ETO_CLIPPED, &rc, str, nullptr);
}
