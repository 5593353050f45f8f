#include "Platform/Gdi/Png/PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Utf8.h"

BOOL SaveSurfacePng(const GdiSurface& surface, LPCTSTR pszPath) {
  if (!surface.pPixels || surface.nWidth <= 0 || surface.nHeight <= 0 || !pszPath) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  FILE* file = std::fopen(WideToUtf8(pszPath).c_str(), "wb");
  if (!file) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(static_cast<size_t>(surface.nWidth) * 3);
  BOOL bOk = FALSE;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, surface.nWidth, surface.nHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.nHeight; ++y) {
      const DWORD* src = surface.pPixels + static_cast<size_t>(y) * surface.nStride;
      for (int x = 0; x < surface.nWidth; ++x) {
        row[3 * x] = static_cast<png_byte>(src[x] >> 16);
        row[3 * x + 1] = static_cast<png_byte>(src[x] >> 8);
        row[3 * x + 2] = static_cast<png_byte>(src[x]);
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    bOk = TRUE;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(file) != 0) bOk = FALSE;
  if (!bOk) SetLastError(ERROR_GEN_FAILURE);
  return bOk;
}

BOOL SaveBitmapPng(HBITMAP hBitmap, LPCTSTR pszPath) {
  GdiSurface surface;
  return GetBitmapSurface(hBitmap, &surface) && SaveSurfacePng(surface, pszPath);
}

BOOL SaveDCPng(HDC hdc, LPCTSTR pszPath) {
  GdiSurface surface;
  return GetDCSurface(hdc, &surface) && SaveSurfacePng(surface, pszPath);
}
