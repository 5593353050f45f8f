#include "DecimalLine.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

const size_t kLineChars = 63;

// fgets, but with the count of characters taken: a NUL byte in the line
// must not make it look empty.
size_t ReadLine(FILE* pFile, char (&szLine)[kLineChars + 1]) {
  size_t nLength = 0;
  int nChar = 0;
  while (nLength < kLineChars && (nChar = std::fgetc(pFile)) != EOF) {
    szLine[nLength++] = static_cast<char>(nChar);
    if (nChar == '\n') break;
  }
  szLine[nLength] = '\0';
  return nLength;
}

}  // namespace

BOOL ReadDecimalLine(FILE* pFile, int* pnValue) {
  char szLine[kLineChars + 1];
  const size_t nLength = ReadLine(pFile, szLine);
  if (nLength == 0 || std::strspn(szLine, "\r\n") == nLength) return FALSE;
  long nValue = std::strtol(szLine, nullptr, 10);
  if (nValue > INT_MAX) nValue = INT_MAX;
  if (nValue < INT_MIN) nValue = INT_MIN;
  *pnValue = static_cast<int>(nValue);
  return TRUE;
}
