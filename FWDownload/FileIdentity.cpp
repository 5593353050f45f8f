#include "FWDownload/FileIdentity.h"

#include "FWDownload/Downloader/DownloaderTx.h"
#include "Platform/Kernel/KernelObject.h"

namespace {

// Shared every way, so that the look disturbs no open of the file.
HANDLE OpenToLook(const CString& strPath, DWORD dwFlags) {
  return CreateFile(strPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | dwFlags, nullptr);
}

}  // namespace

BOOL IsSameFile(const BY_HANDLE_FILE_INFORMATION& first, const BY_HANDLE_FILE_INFORMATION& second) {
  return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
         first.nFileIndexLow == second.nFileIndexLow;
}

BOOL PathOpensFile(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& file) {
  const HANDLE hFile = OpenToLook(strPath, 0);
  if (hFile == INVALID_HANDLE_VALUE) return FALSE;
  BY_HANDLE_FILE_INFORMATION info;
  const BOOL bSame = GetFileInformationByHandle(hFile, &info) && IsSameFile(info, file);
  CloseHandle(hFile);
  return bSame;
}

BOOL PathEntryIsSent(const CString& strPath, const SentFirmware& sent) {
  const HANDLE hFile = OpenToLook(strPath, FILE_FLAG_OPEN_REPARSE_POINT);
  if (hFile == INVALID_HANDLE_VALUE) return FALSE;
  BY_HANDLE_FILE_INFORMATION info;
  WORD wCrc = 0;
  const BOOL bSent = GetFileInformationByHandle(hFile, &info) && IsSameFile(info, sent.file) &&
                     info.nFileSizeHigh == sent.file.nFileSizeHigh && info.nFileSizeLow == sent.file.nFileSizeLow &&
                     CDownloaderTx::FileCrc16(hFile, info.nFileSizeLow, &wCrc) && wCrc == sent.wCrc;
  CloseHandle(hFile);
  return bSent;
}
