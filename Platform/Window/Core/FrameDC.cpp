#include "Platform/Window/Core/FrameDC.h"

#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Surface.h"

HDC CreateFrameDC(DWORD* pPixels, int nWidth, int nHeight, const std::vector<RECT>& clip) {
  GdiSurface surface{pPixels, nWidth, nHeight, nWidth};
  if (pPixels == nullptr || nWidth <= 0 || nHeight <= 0) return nullptr;
  return CreateSurfaceDC(surface, clip.empty() ? nullptr : clip.data(), static_cast<int>(clip.size()));
}

void DeleteFrameDC(HDC hDC) {
  if (hDC != nullptr) DeleteDC(hDC);
}
