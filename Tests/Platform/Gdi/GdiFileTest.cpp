#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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

}  // namespace
