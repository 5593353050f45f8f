#include "Platform/Gdi/Bitmap/BmpFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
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
// before the pixels.
const size_t kHeaderBytes = 54;
// No picture of the program comes near this: the screen is 800 x 480, the
// widest art is its 800-pixel backgrounds and the tallest sheet the fan
// gauge's nine tiles, 810 rows. Hand-made art has room to spare, yet a
// bitmap costs at most 16 MiB.
const int64_t kMaxSide = 2048;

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
  CString strWhy;
  if (dwError == ERROR_FILE_NOT_FOUND) strWhy = L"it is missing or not a readable file";
  else if (dwError == ERROR_INVALID_PARAMETER) strWhy = L"it is not a 24- or 32-bit uncompressed BMP";
  else if (dwError == ERROR_NOT_ENOUGH_MEMORY) strWhy.Format(L"it is more than %d pixels wide or high", int(kMaxSide));
  else strWhy.Format(L"error %lu", static_cast<unsigned long>(dwError));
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
  struct stat st;
  const int nFd = OpenRegularFile(WideToUtf8(pszPath), O_RDONLY | O_CLOEXEC, 0666, &st);
  FilePtr file(nFd >= 0 ? ::fdopen(nFd, "rb") : nullptr);
  if (!file) {
    if (nFd >= 0) ::close(nFd);
    SetLastError(ERROR_FILE_NOT_FOUND);
    return nullptr;
  }
  auto refuse = [](DWORD dwError) {
    SetLastError(dwError);
    return static_cast<HBITMAP>(nullptr);
  };
  BYTE header[kHeaderBytes];
  if (std::fread(header, 1, kHeaderBytes, file.get()) != kHeaderBytes || header[0] != 'B' || header[1] != 'M')
    return refuse(ERROR_INVALID_PARAMETER);
  const uint64_t ullOffBits = U32(&header[10]);
  const uint64_t ullHeaderSize = U32(&header[14]);
  const int64_t width = static_cast<int32_t>(U32(&header[18]));
  const int64_t rawHeight = static_cast<int32_t>(U32(&header[22]));
  const uint16_t bitCount = U16(&header[28]);
  const uint32_t compression = U32(&header[30]);
  const bool bTopDown = rawHeight < 0;
  const int64_t height = bTopDown ? -rawHeight : rawHeight;
  if (ullHeaderSize < 40 || width <= 0 || height <= 0) return refuse(ERROR_INVALID_PARAMETER);
  if ((bitCount != 24 && bitCount != 32) || (compression != 0 && !(compression == 3 && bitCount == 32)))
    return refuse(ERROR_INVALID_PARAMETER);
  // What the header claims is held against what the file holds before
  // anything is allocated, so a header that lies costs nothing. The sizes
  // the header states itself (bfSize, biSizeImage) size nothing here:
  // writers leave them 0 or wrong, and the pixels' place follows from the
  // offset, the sides and the bit count alone.
  const uint64_t ullFileBytes = static_cast<uint64_t>(st.st_size);
  const size_t bytesPerPixel = bitCount / 8;
  const uint64_t ullRowBytes = (static_cast<uint64_t>(width) * bytesPerPixel + 3) & ~uint64_t(3);
  if (ullOffBits < 14 + ullHeaderSize || ullOffBits > ullFileBytes ||
      ullRowBytes > (ullFileBytes - ullOffBits) / static_cast<uint64_t>(height))
    return refuse(ERROR_INVALID_PARAMETER);
  if (width > kMaxSide || height > kMaxSide) return refuse(ERROR_NOT_ENOUGH_MEMORY);

  HBITMAP hBitmap = CreateCompatibleBitmap(nullptr, static_cast<int>(width), static_cast<int>(height));
  if (!hBitmap) return nullptr;
  GdiBitmap* pBitmap = static_cast<GdiBitmap*>(gdi::LookupObject(hBitmap));
  pBitmap->DropPendingFill();  // every row is read from the file
  DWORD* pPixels = pBitmap->Pixels();
  // Row by row, so that loading costs the bitmap and one row. A file that
  // shrinks meanwhile ends the load as a damaged one.
  std::vector<BYTE> row(static_cast<size_t>(ullRowBytes));
  bool bWhole = std::fseek(file.get(), static_cast<long>(ullOffBits), SEEK_SET) == 0;
  for (int64_t y = 0; bWhole && y < height; ++y) {
    bWhole = std::fread(row.data(), 1, row.size(), file.get()) == row.size();
    const BYTE* src = row.data();
    DWORD* dst = pPixels + static_cast<size_t>(bTopDown ? y : height - 1 - y) * static_cast<size_t>(width);
    for (int64_t col = 0; bWhole && col < width; ++col, src += bytesPerPixel)
      dst[col] = (DWORD(src[2]) << 16) | (DWORD(src[1]) << 8) | src[0];
  }
  if (!bWhole) {
    DeleteObject(hBitmap);
    return refuse(ERROR_INVALID_PARAMETER);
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
