#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Gdi/Bitmap/BmpFile.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Png/PngFile.h"
#include "Tests/Platform/Gdi/AllocationPeak.h"

namespace {

CString TempPath(const char* pszName) {
  return Utf8ToWide((std::string(testing::TempDir()) + pszName).c_str());
}

TEST(GdiFileTest, BmpRoundTripsAndLoadBitmapReadsTheArtFolder) {
  std::vector<DWORD> pixels = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203};
  GdiSurface surface{pixels.data(), 3, 2, 3};
  ASSERT_TRUE(SaveBmpFile(surface, TempPath("777.bmp")));
  setenv("VORN_ART_DIR", testing::TempDir().c_str(), 1);
  HBITMAP hBitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(777));
  unsetenv("VORN_ART_DIR");
  ASSERT_NE(nullptr, hBitmap);
  EXPECT_EQ(777u, GetBitmapResourceId(hBitmap));
  GdiSurface loaded;
  ASSERT_TRUE(GetBitmapSurface(hBitmap, &loaded));
  ASSERT_EQ(3, loaded.nWidth);
  ASSERT_EQ(2, loaded.nHeight);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pixels[i], loaded.pPixels[i]);
  DeleteObject(hBitmap);
  EXPECT_TRUE(SaveSurfacePng(surface, TempPath("surface.png")));
}

TEST(GdiFileTest, DamagedOrMissingFilesAreRefused) {
  SetLastError(0);
  EXPECT_EQ(nullptr, LoadBmpFile(TempPath("does-not-exist.bmp")));
  EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError());
  // A header that promises more rows than the file holds.
  std::vector<DWORD> pixels(16 * 16, 0x112233);
  GdiSurface surface{pixels.data(), 16, 16, 16};
  const CString strPath = TempPath("short.bmp");
  ASSERT_TRUE(SaveBmpFile(surface, strPath));
  std::string data;
  {
    std::ifstream in(WideToUtf8(strPath), std::ios::binary);
    data.assign(std::istreambuf_iterator<char>(in), {});
  }
  data.resize(data.size() / 2);
  std::ofstream(WideToUtf8(strPath), std::ios::binary) << data;
  SetLastError(0);
  EXPECT_EQ(nullptr, LoadBmpFile(strPath));
  EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
  EXPECT_EQ(nullptr, LoadBitmap(nullptr, L"../etc"));
}

unsigned long long BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  std::string strKey;
  unsigned long long ullValue = 0;
  while (io >> strKey >> ullValue) {
    if (strKey == "rchar:") return ullValue;
  }
  return 0;
}

// An art file is read only as far as its own header says, so that a huge
// file costs no more than the bitmap it holds; a FIFO or a device is no
// art file at all.
TEST(GdiFileTest, BitmapIsReadNoFurtherThanItsHeaderAllows) {
  const std::string strBase = testing::TempDir() + "vorn-bmp-" + std::to_string(::getpid());
  std::vector<DWORD> pixels = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
  GdiSurface surface{pixels.data(), 2, 2, 2};
  const CString strPath = Utf8ToWide((strBase + ".bmp").c_str());
  ASSERT_TRUE(SaveBmpFile(surface, strPath));
  ASSERT_EQ(::truncate((strBase + ".bmp").c_str(), 64 << 20), 0);
  unsigned long long ullBefore = BytesReadSoFar();
  HBITMAP hBitmap = LoadBmpFile(strPath);
  EXPECT_LT(BytesReadSoFar() - ullBefore, 1u << 20);
  GdiSurface loaded;
  ASSERT_TRUE(GetBitmapSurface(hBitmap, &loaded));
  EXPECT_EQ(loaded.pPixels[3], pixels[3]);
  DeleteObject(hBitmap);

  // Pixels said to start far beyond the largest bitmap the loader takes.
  {
    std::fstream file(strBase + ".bmp", std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(10);
    file.write("\x00\xFF\xFF\xFF", 4);
  }
  ullBefore = BytesReadSoFar();
  EXPECT_EQ(nullptr, LoadBmpFile(strPath));
  EXPECT_LT(BytesReadSoFar() - ullBefore, 1u << 20);
  std::remove((strBase + ".bmp").c_str());

  ASSERT_EQ(::mkfifo((strBase + ".fifo").c_str(), 0666), 0);
  ASSERT_EQ(::symlink("/dev/zero", (strBase + ".zero").c_str()), 0);
  for (const char* pszKind : {".fifo", ".zero"}) {
    SetLastError(0);
    EXPECT_EQ(nullptr, LoadBmpFile(Utf8ToWide((strBase + pszKind).c_str()))) << pszKind;
    EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), GetLastError()) << pszKind;
    std::remove((strBase + pszKind).c_str());
  }
}

// The fields of a BMP header that decide where the pixels lie and how many
// bytes they take; the rest as an ordinary writer leaves them.
struct BmpHeader {
  int32_t nWidth;
  int32_t nHeight;  // negative: rows top to bottom
  uint16_t nBitCount = 24;
  uint32_t dwOffBits = 54;
  uint32_t dwHeaderSize = 40;
  uint32_t dwFileSize = 0;   // bfSize
  uint32_t dwImageSize = 0;  // biSizeImage
};

void Append32(std::string* pData, uint32_t v) {
  for (int i = 0; i < 4; ++i) pData->push_back(static_cast<char>(v >> (8 * i)));
}
void Append16(std::string* pData, uint16_t v) {
  pData->push_back(static_cast<char>(v));
  pData->push_back(static_cast<char>(v >> 8));
}

// The header, then nPixelRows rows of the header's stride in file order,
// row r in the colour RowColour(r), then nExtraBytes bytes more.
DWORD RowColour(int nRow) { return (0x102030u + 0x010101u * static_cast<DWORD>(nRow)) & 0xFFFFFFu; }
std::string BmpBytes(const BmpHeader& h, int nPixelRows, int nExtraBytes = 0) {
  std::string data = "BM";
  Append32(&data, h.dwFileSize);
  Append32(&data, 0);
  Append32(&data, h.dwOffBits);
  Append32(&data, h.dwHeaderSize);
  Append32(&data, static_cast<uint32_t>(h.nWidth));
  Append32(&data, static_cast<uint32_t>(h.nHeight));
  Append16(&data, 1);
  Append16(&data, h.nBitCount);
  Append32(&data, 0);
  Append32(&data, h.dwImageSize);
  for (int i = 0; i < 4; ++i) Append32(&data, 0);
  const size_t nBytesPerPixel = h.nBitCount / 8;
  const size_t nRowBytes = (static_cast<size_t>(h.nWidth) * nBytesPerPixel + 3) & ~size_t(3);
  for (int nRow = 0; nRow < nPixelRows; ++nRow) {
    std::string row(nRowBytes, '\0');
    for (size_t x = 0; x < static_cast<size_t>(h.nWidth); ++x)
      for (size_t i = 0; i < 3; ++i) row[x * nBytesPerPixel + i] = static_cast<char>(RowColour(nRow) >> (8 * i));
    data += row;
  }
  return data + std::string(static_cast<size_t>(nExtraBytes), '\x5A');
}

struct LyingHeaderCase {
  const char* pszName;
  BmpHeader header;
  int nPixelRows;
  int nExtraBytes;
  DWORD dwError;  // 0: the file loads
};

// Headers that claim more than their file holds, or sizes no art comes
// near. Each is refused before anything is allocated for its claim; a file
// that holds what its header says costs its bitmap and no more.
TEST(GdiFileTest, HeadersThatLieAboutTheSizeAreRefusedAndCostNothing) {
  const DWORD kDamaged = ERROR_INVALID_PARAMETER;
  const DWORD kTooLarge = ERROR_NOT_ENOUGH_MEMORY;
  const std::vector<LyingHeaderCase> cases = {
      {"16384x16384 at 32 bits in 54 bytes", {16384, 16384, 32}, 0, 0, kDamaged},
      {"2048x2048 at 32 bits, 16 bytes held", {2048, 2048, 32}, 0, 16, kDamaged},
      {"top-down 2048x2048, one row held", {2048, -2048}, 1, 0, kDamaged},
      {"INT32_MAX x INT32_MAX at 32 bits, near 2^64 bytes", {INT32_MAX, INT32_MAX, 32}, 0, 64, kDamaged},
      {"height INT32_MIN", {1, INT32_MIN}, 0, 64, kDamaged},
      {"65536x65536 at 32 bits, past 32 bits in bytes", {65536, 65536, 32}, 0, 64, kDamaged},
      {"zero width", {0, 2}, 0, 16, kDamaged},
      {"zero height", {2, 0}, 0, 16, kDamaged},
      {"negative width", {-2, 2}, 0, 16, kDamaged},
      {"pixels beyond the file", {2, 2, 24, 0x7FFFFFF0u}, 2, 0, kDamaged},
      {"pixels one byte short", {2, 2}, 1, 7, kDamaged},
      {"pixels inside the header", {2, 2, 24, 20}, 2, 0, kDamaged},
      {"info header larger than the file", {2, 2, 24, 54, 0xFFFFFFF0u}, 2, 0, kDamaged},
      {"bit count 65535", {2, 2, 0xFFFF}, 0, 64, kDamaged},
      {"whole, but 2049 wide", {2049, 1}, 1, 0, kTooLarge},
      {"whole, but 2049 high", {1, -2049}, 2049, 0, kTooLarge},
      {"bfSize and biSizeImage lie, the pixels are there", {2, 2, 24, 54, 40, ~0u, ~0u}, 2, 0, 0},
      {"2048 wide at the bound", {2048, 2}, 2, 0, 0},
      {"top-down 2048 high at the bound", {1, -2048, 32}, 2048, 0, 0},
  };
  const std::string strPath = testing::TempDir() + "vorn-lying-" + std::to_string(::getpid()) + ".bmp";
  for (const LyingHeaderCase& c : cases) {
    SCOPED_TRACE(c.pszName);
    std::ofstream(strPath, std::ios::binary | std::ios::trunc) << BmpBytes(c.header, c.nPixelRows, c.nExtraBytes);
    SetLastError(0);
    HBITMAP hBitmap = nullptr;
    size_t nPeak = 0;
    {
      CAllocationPeak peak;
      hBitmap = LoadBmpFile(Utf8ToWide(strPath.c_str()));
      nPeak = peak.Bytes();
    }
    const size_t kLoaderBytes = 64 << 10;  // the path, a row, the handle registry
    if (c.dwError != 0) {
      EXPECT_EQ(nullptr, hBitmap);
      EXPECT_EQ(c.dwError, GetLastError());
      EXPECT_LT(nPeak, kLoaderBytes);
      continue;
    }
    GdiSurface loaded;
    ASSERT_TRUE(GetBitmapSurface(hBitmap, &loaded));
    EXPECT_LT(nPeak, size_t(loaded.nWidth) * loaded.nHeight * 4 + kLoaderBytes);
    // File row 0 is the bottom row unless the header says top-down.
    const bool bTopDown = c.header.nHeight < 0;
    const int nLast = loaded.nHeight - 1;
    EXPECT_EQ(RowColour(bTopDown ? 0 : nLast), loaded.pPixels[0]);
    EXPECT_EQ(RowColour(bTopDown ? nLast : 0), loaded.pPixels[size_t(nLast) * loaded.nStride + loaded.nWidth - 1]);
    DeleteObject(hBitmap);
  }
  std::remove(strPath.c_str());
}

}  // namespace
