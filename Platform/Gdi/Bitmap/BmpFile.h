// Uncompressed BMP files (24-bit, and 32-bit read), the format of the
// program's art.
#pragma once

#include "Platform/Core/CString.h"
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/Surface.h"

// A bitmap with the file's pixels; NULL with ERROR_FILE_NOT_FOUND when the
// file cannot be read, ERROR_INVALID_PARAMETER when it is not a BMP this
// reader knows or its header claims more pixels than the file holds (a
// damaged file is refused, never read past its end),
// ERROR_NOT_ENOUGH_MEMORY when it is more than 2048 pixels wide or high,
// which no art comes near. Nothing is allocated for a refused file.
HBITMAP LoadBmpFile(LPCTSTR pszPath);

// Writes the surface as a bottom-up 24-bit BMP; FALSE when the file cannot
// be written.
BOOL SaveBmpFile(const GdiSurface& surface, LPCTSTR pszPath);

// The folder LoadBitmap reads: $VORN_ART_DIR when set and not empty, else
// "res" in the program's folder.
CString GetArtFolder();
