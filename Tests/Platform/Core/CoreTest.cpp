#include <gtest/gtest.h>

#include <cerrno>
#include <thread>

#include "Platform/Core/Core.h"

namespace {

TEST(Rect, IntersectionAndUnionFollowThePlatform) {
  CRect rcA(CPoint(0, 0), CSize(10, 10));
  const CRect rcB(5, 5, 20, 20);
  CRect rc;
  EXPECT_TRUE(rc.IntersectRect(&rcA, &rcB));
  EXPECT_EQ(CRect(5, 5, 10, 10), rc);
  EXPECT_FALSE(rc.IntersectRect(&rcA, CRect(10, 0, 20, 10)));
  EXPECT_TRUE(rc.IsRectNull());
  EXPECT_TRUE(rc.UnionRect(&rcA, &rcB));
  EXPECT_EQ(CRect(0, 0, 20, 20), rc);
  EXPECT_TRUE(rcA.PtInRect(CPoint(9, 9)));
  EXPECT_FALSE(rcA.PtInRect(CPoint(10, 9)));
  rcA.OffsetRect(-5, 3);
  EXPECT_EQ(CRect(-5, 3, 5, 13), rcA);
}

TEST(LastError, IsKeptPerThread) {
  SetLastError(ERROR_ALREADY_INITIALIZED);
  std::thread([] {
    EXPECT_EQ(ERROR_SUCCESS, GetLastError());
    SetLastError(ERROR_INVALID_HANDLE);
  }).join();
  EXPECT_EQ(ERROR_ALREADY_INITIALIZED, GetLastError());
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, Win32ErrorFromErrno(ENOENT));
  EXPECT_EQ(ERROR_ACCESS_DENIED, Win32ErrorFromErrno(EBUSY));
  EXPECT_LT(E_INVALIDARG, 0);
}

TEST(Trace, CaptureSeesLinesAndAssertionsWithoutAborting) {
  CTraceCapture capture;
  TRACE(L"%s : Receive Buffer is full !\r\n", L"ASYNC");
  ASSERT(1 + 1 == 3);
  OutputDebugString(L"plain");
  const std::vector<CString> lines = capture.Lines();
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ(CString(L"ASYNC : Receive Buffer is full !\r\n"), lines[0]);
  EXPECT_TRUE(capture.Contains(L"ASSERT failed: 1 + 1 == 3"));
  EXPECT_EQ(CString(L"plain"), lines[2]);
}

TEST(CodePage, KoreanAnsiTextBecomesWide) {
  // "휴대폰" in CP949, then a byte that starts no character.
  const char szAnsi[] = "\xC8\xDE\xB4\xEB\xC6\xF9-\xFF";
  wchar_t szWide[16] = {};
  const int cchNeeded = MultiByteToWideChar(CP_ACP, 0, szAnsi, -1, nullptr, 0);
  ASSERT_EQ(cchNeeded, MultiByteToWideChar(CP_ACP, 0, szAnsi, -1, szWide, 16));
  EXPECT_EQ(CString(L"휴대폰-\xFFFD"), CString(szWide));
  EXPECT_EQ(0, MultiByteToWideChar(CP_ACP, 0, szAnsi, -1, szWide, 2));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());

  char szBack[16] = {};
  const int cb = WideCharToMultiByte(CP_ACP, 0, L"휴대폰", -1, szBack, sizeof(szBack), nullptr, nullptr);
  EXPECT_EQ(7, cb);
  EXPECT_STREQ("\xC8\xDE\xB4\xEB\xC6\xF9", szBack);
}

TEST(Utf8, RoundTripsAndReplacesInvalidBytes) {
  EXPECT_EQ(std::string("휴대폰 ▲▼"), WideToUtf8(L"휴대폰 ▲▼"));
  EXPECT_EQ(CString(L"a\xFFFD" L"b"), Utf8ToWide("a\xC3" "b"));
  EXPECT_EQ(CString(L"\U0001F600"), Utf8ToWide("\xF0\x9F\x98\x80"));
}

TEST(Module, NamesTheProgramFile) {
  wchar_t szPath[512];
  const DWORD cch = GetModuleFileName(nullptr, szPath, 512);
  ASSERT_GT(cch, 0u);
  EXPECT_NE(-1, CString(szPath).Find(L"PlatformCoreTest"));
  wchar_t szShort[4];
  EXPECT_EQ(3u, GetModuleFileName(nullptr, szShort, 4));
  EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
}

}  // namespace
