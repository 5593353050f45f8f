#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "CommonFiles/StringTokenizer.h"
#include "Platform/Core/Utf8.h"

namespace {

struct TokenCase {
  const wchar_t* pszText;
  const wchar_t* pszSeparator;
  std::vector<const wchar_t*> tokens;
};

void PrintTo(const TokenCase& tc, std::ostream* pOut) {
  *pOut << '"' << WideToUtf8(tc.pszText) << "\" at \"" << WideToUtf8(tc.pszSeparator) << '"';
}

class StringTokenizerTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(StringTokenizerTest, YieldsTheTokensInOrderThenEmpty) {
  const TokenCase& tc = GetParam();
  CStringTokenizer tokenizer(tc.pszText, tc.pszSeparator);
  EXPECT_EQ(tokenizer.CountTokens(CString(tc.pszText).Trim()), static_cast<int>(tc.tokens.size()));
  for (const wchar_t* pszExpected : tc.tokens) {
    ASSERT_TRUE(tokenizer.HasMoreTokens());
    CString strToken;
    EXPECT_STREQ(static_cast<LPCTSTR>(tokenizer.NextToken(strToken)), pszExpected);
  }
  EXPECT_FALSE(tokenizer.HasMoreTokens());
  CString strAfter = L"stale";
  EXPECT_STREQ(static_cast<LPCTSTR>(tokenizer.NextToken(strAfter)), L"");
  EXPECT_FALSE(tokenizer.HasMoreTokens());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringTokenizerTest,
    ::testing::Values(TokenCase{L"  AB-V12-V3  ", L"-V", {L"AB", L"V12", L"V3"}},
                      TokenCase{L"AB -V 12", L"-V", {L"AB ", L"V 12"}},
                      TokenCase{L"AB-V", L"-V", {L"AB", L"V"}},
                      TokenCase{L"-VAB", L"-V", {L"", L"VAB"}},
                      TokenCase{L"AB", L"-V", {L"AB"}},
                      TokenCase{L" \t ", L"-V", {}},
                      TokenCase{L"A,B,", L",", {L"A", L"B"}},
                      TokenCase{L"ab-v1", L"-V", {L"ab-v1"}},
                      TokenCase{L"AB-V1", L"", {L"AB-V1"}},
                      TokenCase{L"/Storage Card/VORN-V1.2-V3.bin", L"-V",
                                {L"/Storage Card/VORN", L"V1.2", L"V3.bin"}}));

}  // namespace
