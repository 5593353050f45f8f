// The copies and texts every page painter makes, by the screens' drawing
// rules: each copy is the size of its destination, from a vertical tile
// sheet (tile n at y = n times the destination height) or a horizontal glyph
// sheet (glyph g at x = g times the digit width), opaque or leaving out the
// key colour; each text is one clipped output anchored on its rectangle's
// top edge.
#pragma once

#include "CommonFiles/UI/DrawHelper.h"
#include "Platform/Core/AtlTypes.h"

enum PageCopy { PAGE_OPAQUE, PAGE_KEYED };

// The block of bitmap at (xSrc, ySrc) into rc.
void PaintBlock(CDoubleBufferDC& frame, CBitmap& bitmap, const CRect& rc, int xSrc, int ySrc, PageCopy copy);
// Tile nTile of a vertical sheet into rc.
void PaintTile(CDoubleBufferDC& frame, CBitmap& bitmap, const CRect& rc, int nTile, PageCopy copy);
// Glyph nGlyph (0-9 a digit, 10 the separator) of a sheet whose digits are
// nDigitWidth wide, into rcCell at the cell's own width.
void PaintGlyph(CDoubleBufferDC& frame, CBitmap& bitmap, const CRect& rcCell, int nDigitWidth, int nGlyph,
                PageCopy copy);
// The glyph of a character: 0-9 for a digit, -1 for anything else, which
// draws nothing.
int DigitGlyph(TCHAR ch);
// A page art of the central panel, copied whole and opaque into it.
void PaintWholePanel(CDoubleBufferDC& frame, CBitmap& art);
// The row r of a panel page's focus code 0x10 * (r + 1).
int FocusRow(int nFocus);
// str in rc: bold Arial of nHeight, transparent background, clipped to rc;
// nAlign TA_LEFT, TA_CENTER or TA_RIGHT picks the anchor's x.
void PaintText(CDoubleBufferDC& frame, const CString& str, const CRect& rc, int nHeight, UINT nAlign, COLORREF crText);

constexpr COLORREF kTextBlack = RGB(0, 0, 0);
constexpr COLORREF kTextWhite = RGB(255, 255, 255);
