#include "FWDownload/FileIdentity.h"

#include "Platform/Kernel/KernelObject.h"

namespace {

BOOL OpensFile(const CString& strPath, DWORD dwFlags, const BY_HANDLE_FILE_INFORMATION& file) {
  // Shared every way, so that the look disturbs no open of the file.
  const HANDLE hFile = CreateFile(strPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL | dwFlags, nullptr);
  if (hFile == INVALID_HANDLE_VALUE) return FALSE;
  BY_HANDLE_FILE_INFORMATION info;
  const BOOL bSame = GetFileInformationByHandle(hFile, &info) && IsSameFile(info, file);
  CloseHandle(hFile);
  return bSame;
}

}  // namespace

BOOL IsSameFile(const BY_HANDLE_FILE_INFORMATION& first, const BY_HANDLE_FILE_INFORMATION& second) {
  return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

BOOL PathOpensFile(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& file) {
  return OpensFile(strPath, 0, file);
}

BOOL PathEntryIsFile(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& file) {
  return OpensFile(strPath, FILE_FLAG_OPEN_REPARSE_POINT, file);
}
