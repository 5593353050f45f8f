#include "Platform/Gdi/Bitmap/BmpFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Module.h"
#include "Platform/Core/Trace.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Raster/GdiObjects.h"
#include "Platform/Kernel/File.h"

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// The file header and the start of the info header, all that is read
// before the file's own size is known.
const size_t kHeaderBytes = 54;
const int32_t kMaxSide = 16384;
// Headers, masks and a gap before the pixels of the largest bitmap.
const uint64_t kMaxFileBytes = (1u << 16) + static_cast<uint64_t>(kMaxSide) * kMaxSide * 4;

uint32_t U32(const BYTE* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const BYTE* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(BYTE* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}
void Put16(BYTE* p, uint16_t v) {
  p[0] = static_cast<BYTE>(v);
  p[1] = static_cast<BYTE>(v >> 8);
}

CString ProgramPath() {
  WCHAR szPath[4096] = {0};
  const DWORD nLength = GetModuleFileName(nullptr, szPath, 4096);
  return CString(szPath, static_cast<int>(nLength));
}

// Here the art is files beside the program, not resources inside it, so a
// picture can be missing: unsaid, it would be a blank with no cause.
void ReportUnloadedArt(const CString& strFolder, const CString& strFile, DWORD dwError) {
  const LPCTSTR pszWhy = dwError == ERROR_FILE_NOT_FOUND       ? L"it is missing or not a readable file"
                         : dwError == ERROR_INVALID_PARAMETER ? L"it is not a 24- or 32-bit uncompressed BMP"
                                                               : nullptr;
  CString strWhy = pszWhy;
  if (pszWhy == nullptr) strWhy.Format(L"error %lu", static_cast<unsigned long>(dwError));
  CString strText;
  strText.Format(L"bitmap %s could not be loaded from %s: %s", static_cast<LPCTSTR>(strFile),
                 static_cast<LPCTSTR>(strFolder), static_cast<LPCTSTR>(strWhy));
  NoticeOnce(L"bitmap " + strFolder + L"/" + strFile, strText);
}

}  // namespace

HBITMAP LoadBmpFile(LPCTSTR pszPath) {
  if (!pszPath) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // Only a regular file is art; a FIFO would wait and a device never end.
  const int nFd = OpenRegularFile(WideToUtf8(pszPath), O_RDONLY | O_CLOEXEC);
  FilePtr file(nFd >= 0 ? ::fdopen(nFd, "rb") : nullptr);
  if (!file) {
    if (nFd >= 0) ::close(nFd);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  auto refuse = [] {
    SetLastError(ERROR_INVALID_PARAMETER);
    return static_cast<HBITMAP>(nullptr);
  };
  std::vector<BYTE> data(kHeaderBytes);
  if (std::fread(data.data(), 1, kHeaderBytes, file.get()) != kHeaderBytes || data[0] != 'B' || data[1] != 'M')
    return refuse();
  const uint32_t offBits = U32(&data[10]);
  const uint32_t headerSize = U32(&data[14]);
  const int32_t width = static_cast<int32_t>(U32(&data[18]));
  const int32_t rawHeight = static_cast<int32_t>(U32(&data[22]));
  const uint16_t bitCount = U16(&data[28]);
  const uint32_t compression = U32(&data[30]);
  const bool bTopDown = rawHeight < 0;
  const int64_t height = bTopDown ? -static_cast<int64_t>(rawHeight) : rawHeight;
  if (headerSize < 40 || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return refuse();
  if ((bitCount != 24 && bitCount != 32) || (compression != 0 && !(compression == 3 && bitCount == 32)))
    return refuse();
  const size_t bytesPerPixel = bitCount / 8;
  const size_t rowBytes = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t(3);
  // The file is read as far as its header places the last row, and never
  // beyond what the largest bitmap taken here needs.
  const uint64_t ullEnd = std::max<uint64_t>(kHeaderBytes, offBits + static_cast<uint64_t>(rowBytes) * height);
  if (ullEnd > kMaxFileBytes || 14 + static_cast<uint64_t>(headerSize) > ullEnd) return refuse();
  data.resize(static_cast<size_t>(ullEnd));
  const size_t nRest = data.size() - kHeaderBytes;
  if (std::fread(data.data() + kHeaderBytes, 1, nRest, file.get()) != nRest) return refuse();

  HBITMAP hBitmap = CreateCompatibleBitmap(nullptr, width, static_cast<int>(height));
  if (!hBitmap) return nullptr;
  GdiBitmap* pBitmap = static_cast<GdiBitmap*>(gdi::LookupObject(hBitmap));
  pBitmap->DropPendingFill();  // every row is read from the file
  DWORD* pPixels = pBitmap->Pixels();
  for (int64_t row = 0; row < height; ++row) {
    const BYTE* src = &data[offBits + static_cast<size_t>(row) * rowBytes];
    const int64_t dstRow = bTopDown ? row : height - 1 - row;
    DWORD* dst = pPixels + static_cast<size_t>(dstRow) * width;
    for (int32_t col = 0; col < width; ++col, src += bytesPerPixel)
      dst[col] = (DWORD(src[2]) << 16) | (DWORD(src[1]) << 8) | src[0];
  }
  return hBitmap;
}

BOOL SaveBmpFile(const GdiSurface& surface, LPCTSTR pszPath) {
  if (!surface.pPixels || surface.nWidth <= 0 || surface.nHeight <= 0 || !pszPath) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const size_t rowBytes = (static_cast<size_t>(surface.nWidth) * 3 + 3) & ~size_t(3);
  const size_t imageBytes = rowBytes * surface.nHeight;
  std::vector<BYTE> data(54 + imageBytes, 0);
  data[0] = 'B';
  data[1] = 'M';
  Put32(&data[2], static_cast<uint32_t>(data.size()));
  Put32(&data[10], 54);
  Put32(&data[14], 40);
  Put32(&data[18], static_cast<uint32_t>(surface.nWidth));
  Put32(&data[22], static_cast<uint32_t>(surface.nHeight));
  Put16(&data[26], 1);
  Put16(&data[28], 24);
  Put32(&data[34], static_cast<uint32_t>(imageBytes));
  Put32(&data[38], 2835);
  Put32(&data[42], 2835);
  for (int row = 0; row < surface.nHeight; ++row) {
    const DWORD* src = surface.pPixels + static_cast<size_t>(surface.nHeight - 1 - row) * surface.nStride;
    BYTE* dst = &data[54 + static_cast<size_t>(row) * rowBytes];
    for (int col = 0; col < surface.nWidth; ++col) {
      *dst++ = static_cast<BYTE>(src[col]);
      *dst++ = static_cast<BYTE>(src[col] >> 8);
      *dst++ = static_cast<BYTE>(src[col] >> 16);
    }
  }
  FilePtr file(std::fopen(WideToUtf8(pszPath).c_str(), "wb"));
  if (!file || std::fwrite(data.data(), 1, data.size(), file.get()) != data.size()) {
    SetLastError(file ? ERROR_GEN_FAILURE : ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  return std::fflush(file.get()) == 0;
}

CString GetArtFolder() {
  const char* pszEnv = std::getenv("VORN_ART_DIR");
  if (pszEnv && *pszEnv) return Utf8ToWide(pszEnv);
  const CString strPath = ProgramPath();
  int nSlash = strPath.ReverseFind(L'/');
  CString strFolder = nSlash >= 0 ? strPath.Left(nSlash) : CString(L".");
  return strFolder + L"/res";
}

HBITMAP LoadBitmap(HINSTANCE, LPCTSTR lpBitmapName) {
  if (!lpBitmapName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  CString strName;
  UINT nId = 0;
  if (IS_INTRESOURCE(lpBitmapName)) {
    nId = static_cast<UINT>(reinterpret_cast<uintptr_t>(lpBitmapName));
    strName.Format(L"%u", nId);
  } else {
    strName = lpBitmapName;
    // A resource name names a file in the art folder, never a path.
    if (strName.IsEmpty() || strName.Find(L'/') >= 0 || strName == L".." || strName == L".") {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  const CString strFolder = GetArtFolder();
  const CString strFile = strName + L".bmp";
  HBITMAP hBitmap = LoadBmpFile(strFolder + L"/" + strFile);
  if (!hBitmap) {
    const DWORD dwError = GetLastError();
    ReportUnloadedArt(strFolder, strFile, dwError);
    SetLastError(dwError);
    return nullptr;
  }
  static_cast<GdiBitmap*>(gdi::LookupObject(hBitmap))->nResourceId = nId;
  return hBitmap;
}
