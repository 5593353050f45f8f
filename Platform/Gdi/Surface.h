// The seam between the GDI and whoever owns screen pixels: a DC that draws
// straight into caller-owned 0x00RRGGBB pixels.
#pragma once

#include "Platform/Gdi/GdiTypes.h"

struct GdiSurface {
  DWORD* pPixels;
  int nWidth;
  int nHeight;
  int nStride;  // pixels per row
};

// A DC drawing into surface, clipped to the union of the nClipRects
// rectangles (0 = the whole surface). DeleteDC frees the DC, never the
// pixels. NULL with ERROR_INVALID_PARAMETER for a surface without pixels.
HDC CreateSurfaceDC(const GdiSurface& surface, const RECT* prcClip, int nClipRects);

// The pixels a DC draws into (the selected bitmap of a memory DC, the
// surface of a surface DC); FALSE for a recording DC or a bad handle.
BOOL GetDCSurface(HDC hdc, GdiSurface* pSurface);

// The pixels of a bitmap; FALSE for a bad handle.
BOOL GetBitmapSurface(HBITMAP hBitmap, GdiSurface* pSurface);
