#include "Tools/ModuleSim/HexText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {
int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexBytes(const std::string& strText, ByteVector* pBytes, std::string* pstrError) {
  ByteVector bytes;
  size_t nPos = 0;
  while (nPos < strText.size()) {
    char ch = strText[nPos];
    if (std::isspace(static_cast<unsigned char>(ch)) || ch == ',') {
      ++nPos;
      continue;
    }
    size_t nEnd = nPos;
    while (nEnd < strText.size() && !std::isspace(static_cast<unsigned char>(strText[nEnd])) && strText[nEnd] != ',') {
      ++nEnd;
    }
    std::string strToken = strText.substr(nPos, nEnd - nPos);
    for (char digit : strToken) {
      if (HexValue(digit) < 0) {
        *pstrError = "not a hex byte: \"" + strToken + "\"";
        return false;
      }
    }
    if (strToken.size() % 2 != 0) {
      *pstrError = "odd number of hex digits: \"" + strToken + "\"";
      return false;
    }
    for (size_t i = 0; i < strToken.size(); i += 2) {
      bytes.push_back(static_cast<BYTE>(HexValue(strToken[i]) * 16 + HexValue(strToken[i + 1])));
    }
    nPos = nEnd;
  }
  *pBytes = std::move(bytes);
  return true;
}

bool ParseMessageId(const std::string& strText, WORD* pwId, std::string* pstrError) {
  std::string strDigits = strText;
  if (strDigits.size() > 2 && strDigits[0] == '0' && (strDigits[1] == 'x' || strDigits[1] == 'X')) {
    strDigits = strDigits.substr(2);
  }
  bool bValid = !strDigits.empty() && strDigits.size() <= 4;
  unsigned nValue = 0;
  for (char digit : strDigits) {
    int nDigit = HexValue(digit);
    if (nDigit < 0) bValid = false;
    nValue = nValue * 16 + static_cast<unsigned>(nDigit < 0 ? 0 : nDigit);
  }
  if (!bValid) {
    *pstrError = "not a 16-bit hex message id: \"" + strText + "\"";
    return false;
  }
  *pwId = static_cast<WORD>(nValue);
  return true;
}

std::string FormatHexBytes(const BYTE* pData, size_t nCount) {
  std::string strText;
  char szByte[4];
  for (size_t i = 0; i < nCount; ++i) {
    std::snprintf(szByte, sizeof szByte, "%02X", pData[i]);
    if (i != 0) strText += ' ';
    strText += szByte;
  }
  return strText;
}

std::string FormatHexBytes(const ByteVector& bytes) { return FormatHexBytes(bytes.data(), bytes.size()); }

ByteVector MessageBytes(WORD wId, const ByteVector& payload) {
  ByteVector message(payload.size() + 2);
  message[0] = static_cast<BYTE>(wId & 0xFF);
  message[1] = static_cast<BYTE>(wId >> 8);
  std::copy(payload.begin(), payload.end(), message.begin() + 2);
  return message;
}
