// PNG export of any surface, for screenshots and for looking at pages.
#pragma once

#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/Surface.h"

// Writes the surface as an 8-bit RGB PNG; FALSE when the file cannot be written.
BOOL SaveSurfacePng(const GdiSurface& surface, LPCTSTR pszPath);
// The same for a bitmap or the pixels of a DC.
BOOL SaveBitmapPng(HBITMAP hBitmap, LPCTSTR pszPath);
BOOL SaveDCPng(HDC hdc, LPCTSTR pszPath);
