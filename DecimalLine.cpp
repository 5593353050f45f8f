#include "DecimalLine.h"

#include <climits>
#include <cstdlib>
#include <cstring>

BOOL ReadDecimalLine(FILE* pFile, int* pnValue) {
  char szLine[64];
  if (std::fgets(szLine, sizeof(szLine), pFile) == nullptr) return FALSE;
  if (szLine[std::strspn(szLine, "\r\n")] == '\0') return FALSE;
  long nValue = std::strtol(szLine, nullptr, 10);
  if (nValue > INT_MAX) nValue = INT_MAX;
  if (nValue < INT_MIN) nValue = INT_MIN;
  *pnValue = static_cast<int>(nValue);
  return TRUE;
}
