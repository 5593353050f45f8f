#include "ConfigFile.h"

#include <cstdio>

#include "DecimalLine.h"
#include "Platform/System/FileSystem.h"
#include "ProgramFiles.h"

CConfigFile::CConfigFile() : m_nDelayIndex(1), m_nDeckType(0) {}

CConfigFile::~CConfigFile() = default;

BOOL CConfigFile::Load() {
  FILE* pFile = _wfopen(GetProgramFilePath(L".cfg"), L"rt+");
  if (pFile == nullptr) return FALSE;
  int nValue = 0;
  if (ReadDecimalLine(pFile, &nValue)) m_nDelayIndex = nValue;
  if (ReadDecimalLine(pFile, &nValue)) m_nDeckType = nValue;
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
