#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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

}  // namespace
