#include "ConfigFile.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/System/FileSystem.h"
#include "ProgramFiles.h"

namespace {

// Reads one line of at most 63 characters (a longer line goes on in the
// next read) and converts its leading decimal number: blanks skipped, a sign
// taken, the first other character ends it; no digits give 0, a number
// beyond int is clamped. FALSE when no line was left or the line is empty.
BOOL ReadNumberLine(FILE* pFile, int* pnValue) {
  char szLine[64];
  if (std::fgets(szLine, sizeof(szLine), pFile) == nullptr) return FALSE;
  if (szLine[std::strspn(szLine, "\r\n")] == '\0') return FALSE;
  long nValue = std::strtol(szLine, nullptr, 10);
  if (nValue > INT_MAX) nValue = INT_MAX;
  if (nValue < INT_MIN) nValue = INT_MIN;
  *pnValue = static_cast<int>(nValue);
  return TRUE;
}

}  // namespace

CConfigFile::CConfigFile() : m_nDelayIndex(1), m_nDeckType(0) {}

CConfigFile::~CConfigFile() = default;

BOOL CConfigFile::Load() {
  FILE* pFile = _wfopen(GetProgramFilePath(L".cfg"), L"rt+");
  if (pFile == nullptr) return FALSE;
  int nValue = 0;
  if (ReadNumberLine(pFile, &nValue)) m_nDelayIndex = nValue;
  if (ReadNumberLine(pFile, &nValue)) m_nDeckType = nValue;
  std::fclose(pFile);
  return TRUE;
}

BOOL CConfigFile::Save() {
  FILE* pFile = _wfopen(GetProgramFilePath(L".cfg"), L"wt+");
  if (pFile == nullptr) return FALSE;
  std::fprintf(pFile, "%d\r\n", m_nDelayIndex);
  std::fprintf(pFile, "%d\r\n", m_nDeckType);
  // A full disk shows only when the buffered lines are written out.
  BOOL bWritten = std::fclose(pFile) == 0 ? TRUE : FALSE;
  return bWritten;
}
