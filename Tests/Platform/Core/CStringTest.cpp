#include <gtest/gtest.h>

#include "Platform/Core/CString.h"

namespace {

struct FormatCase {
  const wchar_t* pszExpected;
  CString strActual;
};

TEST(CStringFormat, KeepsThePlatformMeaningOfConversions) {
  auto format = [](LPCTSTR pszFormat, auto... args) {
    CString str;
    str.Format(pszFormat, args...);
    return str;
  };
  const FormatCase cases[] = {
      {L"COM3:", format(L"COM%d:", 3)},
      {L"12.5", format(L"%.1f", 12.46)},
      {L"VN07-ABC-x", format(L"%s%02d-%s-%c", L"VN", 7, L"ABC", L'x')},
      {L"narrow and wide", format(L"%S and %s", "narrow", L"wide")},
      {L"%h", format(L"%%%hs", "h")},
      {L"0A1B", format(L"%02X%02X", 0x0A, 0x1B)},
      {L"12:05", format(L"%d%d:%d%d", 1, 2, 0, 5)},
      {L"[  ab]", format(L"[%4s]", L"ab")},
      {L"9999999999", format(L"%I64d", 9999999999LL)},
      {L"휴대폰", format(L"%s", L"휴대폰")},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(CString(c.pszExpected), c.strActual);
}

TEST(CStringFormat, GrowsPastItsFirstBuffer) {
  const CString strLong(L'x', 5000);
  CString str;
  str.Format(L"<%s>", strLong.GetString());
  EXPECT_EQ(5002, str.GetLength());
  str.AppendFormat(L"%d", 42);
  EXPECT_EQ(CString(L"42"), str.Right(2));
}

TEST(CString, TrimsWhiteSpaceOrTheGivenCharacters) {
  CString str(L"  __AB_C__ \r\n");
  str.Trim();
  EXPECT_EQ(CString(L"__AB_C__"), str);
  str.Trim(L'_');
  EXPECT_EQ(CString(L"AB_C"), str);
  CString strAll(L"____");
  strAll.TrimRight(L'_');
  EXPECT_TRUE(strAll.IsEmpty());
  CString strSet(L"-+x+-");
  strSet.TrimLeft(L"+-");
  EXPECT_EQ(CString(L"x+-"), strSet);
}

TEST(CString, SubstringsClampToTheString) {
  const CString str(L"AB-V12");
  EXPECT_EQ(CString(L"AB"), str.Left(2));
  EXPECT_EQ(CString(L"AB-V12"), str.Left(99));
  EXPECT_EQ(CString(L""), str.Left(-1));
  EXPECT_EQ(CString(L"V12"), str.Mid(3));
  EXPECT_EQ(CString(L"V1"), str.Mid(3, 2));
  EXPECT_EQ(CString(L""), str.Mid(10));
  EXPECT_EQ(CString(L"12"), str.Right(2));
  EXPECT_EQ(3, str.Find(L"V1"));
  EXPECT_EQ(-1, str.Find(L"v1"));
  EXPECT_EQ(-1, str.Find(L'A', 1));
  EXPECT_EQ(-1, str.Find(L'A', 99));
  EXPECT_EQ(2, str.ReverseFind(L'-'));
}

TEST(CString, BufferAndComparison) {
  CString str;
  LPTSTR psz = str.GetBuffer(8);
  psz[0] = L'o';
  psz[1] = L'k';
  psz[2] = L'\0';
  str.ReleaseBuffer();
  EXPECT_EQ(2, str.GetLength());
  EXPECT_TRUE(str == L"ok");
  EXPECT_TRUE(L"ok" == str);
  EXPECT_EQ(0, str.CompareNoCase(L"OK"));
  EXPECT_EQ(CString(L"ok!"), str + L'!');
  EXPECT_EQ(CString("휴대폰"), CString(L"휴대폰"));
  EXPECT_EQ(1, CString(L"a.b").Replace(L".", L"::"));
}

}  // namespace
