#include "ProgramFiles.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "FWDownload/FileIdentity.h"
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

StagingStepHook& StepHook() {
  static StagingStepHook hook;
  return hook;
}

// Whether a step may run: a test can make it fail.
BOOL StepMayRun(StagingStep step, const CString& strPath) { return !StepHook() || StepHook()(step, strPath); }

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

// The same file with the size and last write time it had.
BOOL SameFileAsItWas(const BY_HANDLE_FILE_INFORMATION& now, const BY_HANDLE_FILE_INFORMATION& then) {
  return IsSameFile(now, then) && now.nFileSizeHigh == then.nFileSizeHigh && now.nFileSizeLow == then.nFileSizeLow &&
         now.ftLastWriteTime.dwLowDateTime == then.ftLastWriteTime.dwLowDateTime &&
         now.ftLastWriteTime.dwHighDateTime == then.ftLastWriteTime.dwHighDateTime;
}

// Whether strPath names the file described by known, unchanged since.
BOOL NamesUnchangedFile(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& known) {
  CFileHandle file(OpenForReading(strPath, FILE_SHARE_READ | FILE_SHARE_WRITE));
  BY_HANDLE_FILE_INFORMATION info;
  return file.IsOpen() && GetFileInformationByHandle(file, &info) && SameFileAsItWas(info, known);
}

// Removes strPath only while it names the file this run put there.
void RemoveOwnFile(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& own) {
  if (PathOpensFile(strPath, own)) DeleteFile(strPath);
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

// Creates a temporary file beside strTo under a name no entry has:
// "<name>.part", else "<name>.<n>.part". An entry of such a name that is
// already there (left by a copy that lost its power, or anybody's) is
// neither opened nor removed.
HANDLE CreateTemporaryBeside(const CString& strTo, CString& strTemporary) {
  const int kNames = 100;
  for (int nName = 0; nName < kNames; ++nName) {
    strTemporary = strTo;
    if (nName > 0) strTemporary.AppendFormat(L".%d", nName);
    strTemporary += L".part";
    HANDLE hFile = CreateFile(strTemporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return hFile;
  }
  return INVALID_HANDLE_VALUE;
}

// Writes the folder's entries through to its device, so that a rename in it
// survives a power cut.
BOOL SyncFolder(const CString& strFolder) {
  if (!StepMayRun(StagingStep::SyncFolder, strFolder)) return FALSE;
  CFileHandle folder(CreateFile(strFolder, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return folder.IsOpen() && FlushFileBuffers(folder);
}

// What placing one file on the volume did: the source as it was opened and,
// when copied, the copy in place.
struct Placement {
  enum class Result { Copied, AlreadyInPlace, Failed };
  Result result = Result::Failed;
  BY_HANDLE_FILE_INFORMATION source{};
  BY_HANDLE_FILE_INFORMATION copy{};
};

// Copies a file to a fresh temporary name beside the target and renames it
// into place, so that the target name never holds a partial copy. The
// source is opened with writers shut out (the platform refuses every other
// process's; here only this process's handles are refused) and exactly the
// size it had then is copied. After the copy the source path must still
// name that file, of that size and last write time: a file replaced by a
// rename, or rewritten in place by another program, is neither version.
// The copy is synced before it is renamed (a write error the volume reports
// late fails it), and the folder after, so that once this returns Copied the
// copy stays through a power cut.
Placement CopyIntoPlace(const CString& strFrom, const CString& strTo, const CString& strFolder) {
  Placement placement;
  CFileHandle from(OpenForReading(strFrom, FILE_SHARE_READ));
  if (!from.IsOpen() || !GetFileInformationByHandle(from, &placement.source)) return placement;
  if (PathOpensFile(strTo, placement.source)) {
    placement.result = Placement::Result::AlreadyInPlace;
    return placement;
  }
  CString strPart;
  BOOL bCopied = FALSE;
  {
    CFileHandle part(CreateTemporaryBeside(strTo, strPart));
    if (!part.IsOpen()) return placement;
    if (!GetFileInformationByHandle(part, &placement.copy)) {
      // Just created under a name nobody had: it is this run's own.
      DeleteFile(strPart);
      return placement;
    }
    bCopied = CopyFixedSize(strFrom, from, part, SizeOf(placement.source)) &&
              StepMayRun(StagingStep::SyncCopy, strPart) && FlushFileBuffers(part);
  }
  if (!bCopied || !NamesUnchangedFile(strFrom, placement.source) || !StepMayRun(StagingStep::Rename, strTo)) {
    RemoveOwnFile(strPart, placement.copy);
    return placement;
  }
  DeleteFile(strTo);
  if (!MoveFile(strPart, strTo)) {
    RemoveOwnFile(strPart, placement.copy);
    return placement;
  }
  if (!SyncFolder(strFolder)) {
    RemoveOwnFile(strTo, placement.copy);
    return placement;
  }
  placement.result = Placement::Result::Copied;
  return placement;
}

// Deletes a source only while its path names the file that was copied, as
// it was copied.
void DeleteSource(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& source) {
  if (!NamesUnchangedFile(strPath, source)) return;
  if (StepMayRun(StagingStep::DeleteSource, strPath)) DeleteFile(strPath);
}

}  // namespace

BOOL StageOnVolume(const CString& strVolume, const CString& strFirmware, const CString& strMarker) {
  const CString strFirmwareTo = PathIn(strVolume, FileNameOf(strFirmware));
  const Placement firmware = CopyIntoPlace(strFirmware, strFirmwareTo, strVolume);
  if (firmware.result == Placement::Result::Failed) return FALSE;
  const Placement marker = CopyIntoPlace(strMarker, PathIn(strVolume, kUpdateMarkerName), strVolume);
  if (marker.result == Placement::Result::Failed) {
    if (firmware.result == Placement::Result::Copied) RemoveOwnFile(strFirmwareTo, firmware.copy);
    return FALSE;
  }
  // Both are on the volume for certain: only now may the sources go.
  if (marker.result == Placement::Result::Copied) DeleteSource(strMarker, marker.source);
  if (firmware.result == Placement::Result::Copied) DeleteSource(strFirmware, firmware.source);
  return TRUE;
}

void SetStagingCopyHook(StagingCopyHook hook) { CopyHook() = std::move(hook); }

void SetStagingStepHook(StagingStepHook hook) { StepHook() = std::move(hook); }
