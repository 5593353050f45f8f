#include "ProgramFiles.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Module.h"
#include "Platform/Core/Trace.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/File.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/System/System.h"
#include "Platform/Window/Mfc/WinApp.h"

BOOL GetModuleDirectory(CString& strOut) {
  if (const char* pszFolder = std::getenv("VORN_PROGRAM_DIR")) {
    strOut = Utf8ToWide(pszFolder);
    return strOut.IsEmpty() ? FALSE : TRUE;
  }
  TCHAR szPath[MAX_PATH] = {0};
  DWORD dwLength = GetModuleFileName(nullptr, szPath, MAX_PATH);
  strOut = CString(szPath, static_cast<int>(dwLength));
  if (dwLength == 0) return FALSE;
  // A path without a separator gives an empty folder.
  strOut = strOut.Left(std::max(0, strOut.ReverseFind(L'/')));
  return TRUE;
}

CString GetApplicationName() {
  if (CWinApp* pApp = AfxGetApp()) return pApp->m_pszAppName;
  TCHAR szPath[MAX_PATH] = {0};
  DWORD dwLength = GetModuleFileName(nullptr, szPath, MAX_PATH);
  CString strPath(szPath, static_cast<int>(dwLength));
  CString strName = strPath.Mid(strPath.ReverseFind(L'/') + 1);
  int nDot = strName.ReverseFind(L'.');
  return nDot > 0 ? strName.Left(nDot) : strName;
}

CString GetProgramFilePath(LPCTSTR pszExtension) {
  CString strFolder;
  GetModuleDirectory(strFolder);
  return PathIn(strFolder, GetApplicationName() + pszExtension);
}

CString PathIn(const CString& strFolder, LPCTSTR pszName) {
  CString strPath;
  strPath.Format(L"%s/%s", static_cast<LPCTSTR>(strFolder), pszName);
  return strPath;
}

CString FileNameOf(const CString& strPath) {
  int nSlash = std::max(strPath.ReverseFind(L'/'), strPath.ReverseFind(L'\\'));
  return strPath.Mid(nSlash + 1);
}

BOOL FileExists(const CString& strPath) { return FileExists(static_cast<LPCTSTR>(strPath)); }

BOOL FileExists(LPCTSTR pszPath) {
  FILE* pFile = _wfopen(pszPath, L"r");
  if (pFile == nullptr) return FALSE;
  std::fclose(pFile);
  return TRUE;
}

std::vector<CString>& FindRemovableVolumes(std::vector<CString>& out, DWORD dwMask) {
  out.clear();
  if (dwMask == 0) return out;
  STOREINFO store{};
  store.cbSize = sizeof(store);
  HANDLE hStoreSearch = FindFirstStore(&store);
  if (hStoreSearch == INVALID_HANDLE_VALUE) {
    // No store at all ends the search like the last one does.
    if (GetLastError() != ERROR_NO_MORE_ITEMS) TRACE(L"FindNextStore Error\r\n");
    return out;
  }
  do {
    if ((store.dwDeviceType & dwMask) == 0) continue;
    HANDLE hStore = OpenStore(store.szDeviceName);
    if (hStore == INVALID_HANDLE_VALUE) continue;
    PARTINFO part{};
    part.cbSize = sizeof(part);
    HANDLE hPartSearch = FindFirstPartition(hStore, &part);
    if (hPartSearch != INVALID_HANDLE_VALUE) {
      do {
        CString strVolume;
        strVolume.Format(L"/%s", part.szVolumeName);
        out.push_back(strVolume);
      } while (FindNextPartition(hPartSearch, &part));
      FindClosePartition(hPartSearch);
    }
    CloseHandle(hStore);
  } while (FindNextStore(hStoreSearch, &store));
  if (GetLastError() != ERROR_NO_MORE_ITEMS) TRACE(L"FindNextStore Error\r\n");
  FindCloseStore(hStoreSearch);
  return out;
}

BOOL FirstRemovableVolume(CString& strVolume) {
  std::vector<CString> volumes;
  if (FindRemovableVolumes(volumes, kRemovableVolumeMask).empty()) return FALSE;
  strVolume = volumes.front();
  return TRUE;
}

namespace {

StagingCopyHook& CopyHook() {
  static StagingCopyHook hook;
  return hook;
}

// A file handle closed when it goes out of scope.
class CFileHandle {
 public:
  explicit CFileHandle(HANDLE hFile) : m_hFile(hFile) {}
  ~CFileHandle() {
    if (IsOpen()) CloseHandle(m_hFile);
  }
  CFileHandle(const CFileHandle&) = delete;
  CFileHandle& operator=(const CFileHandle&) = delete;

  BOOL IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }
  operator HANDLE() const { return m_hFile; }

 private:
  const HANDLE m_hFile;
};

HANDLE OpenForReading(const CString& strPath, DWORD dwShareMode) {
  return CreateFile(strPath, GENERIC_READ, dwShareMode, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Whether strPath names the file described by source.
BOOL NamesFile(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& source) {
  CFileHandle file(OpenForReading(strPath, FILE_SHARE_READ | FILE_SHARE_WRITE));
  BY_HANDLE_FILE_INFORMATION info;
  if (!file.IsOpen() || !GetFileInformationByHandle(file, &info)) return FALSE;
  return info.dwVolumeSerialNumber == source.dwVolumeSerialNumber && info.nFileIndexHigh == source.nFileIndexHigh &&
         info.nFileIndexLow == source.nFileIndexLow;
}

ULONGLONG SizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return (static_cast<ULONGLONG>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

// Copies exactly nSize bytes; the source must end right there.
BOOL CopyFixedSize(const CString& strFrom, HANDLE hFrom, HANDLE hTo, ULONGLONG nSize) {
  const DWORD kBlockSize = 16384;
  BYTE abyBlock[kBlockSize];
  for (ULONGLONG nCopied = 0;;) {
    if (CopyHook()) CopyHook()(strFrom, nCopied);
    // Past the size one more byte is asked for, which must not come.
    const DWORD dwWanted = nCopied < nSize ? static_cast<DWORD>(std::min<ULONGLONG>(kBlockSize, nSize - nCopied)) : 1;
    DWORD dwRead = 0;
    if (!ReadFile(hFrom, abyBlock, dwWanted, &dwRead, nullptr)) return FALSE;
    if (nCopied == nSize) return dwRead == 0;
    if (dwRead != dwWanted) return FALSE;
    DWORD dwWritten = 0;
    if (!WriteFile(hTo, abyBlock, dwRead, &dwWritten, nullptr) || dwWritten != dwRead) return FALSE;
    nCopied += dwRead;
  }
}

enum class PlaceResult { Copied, AlreadyInPlace, Failed };

// Copies a file to a fresh temporary name beside the target and renames it
// into place, so that the target name never holds a partial copy. The
// source is opened with writers shut out (the platform refuses every other
// process's; here only this process's handles are refused) and exactly the
// size it had then is copied. The copy is flushed before it is renamed, so
// that a write error the volume reports late still fails it.
PlaceResult CopyIntoPlace(const CString& strFrom, const CString& strTo) {
  CFileHandle from(OpenForReading(strFrom, FILE_SHARE_READ));
  BY_HANDLE_FILE_INFORMATION source;
  if (!from.IsOpen() || !GetFileInformationByHandle(from, &source)) return PlaceResult::Failed;
  if (NamesFile(strTo, source)) return PlaceResult::AlreadyInPlace;
  const CString strPart = strTo + L".part";
  DeleteFile(strPart);
  BOOL bCopied = FALSE;
  {
    CFileHandle part(CreateFile(strPart, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    bCopied = part.IsOpen() && CopyFixedSize(strFrom, from, part, SizeOf(source)) && FlushFileBuffers(part);
  }
  if (bCopied) {
    DeleteFile(strTo);
    if (MoveFile(strPart, strTo)) return PlaceResult::Copied;
  }
  DeleteFile(strPart);
  return PlaceResult::Failed;
}

}  // namespace

BOOL StageOnVolume(const CString& strVolume, const CString& strFirmware, const CString& strMarker) {
  const CString strFirmwareTo = PathIn(strVolume, FileNameOf(strFirmware));
  const PlaceResult firmware = CopyIntoPlace(strFirmware, strFirmwareTo);
  if (firmware == PlaceResult::Failed) return FALSE;
  const PlaceResult marker = CopyIntoPlace(strMarker, PathIn(strVolume, kUpdateMarkerName));
  if (marker == PlaceResult::Failed) {
    if (firmware == PlaceResult::Copied) DeleteFile(strFirmwareTo);
    return FALSE;
  }
  if (marker == PlaceResult::Copied) DeleteFile(strMarker);
  if (firmware == PlaceResult::Copied) DeleteFile(strFirmware);
  return TRUE;
}

void SetStagingCopyHook(StagingCopyHook hook) { CopyHook() = std::move(hook); }
