#include "Platform/System/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/File.h"
#include "Platform/Kernel/KernelObject.h"

namespace {

class CFindObject : public CKernelObject {
 public:
  std::vector<WIN32_FIND_DATA> m_entries;
  size_t m_nNext = 0;
};

void FillFindData(const std::string& strName, const struct stat& st, WIN32_FIND_DATA* pData) {
  *pData = WIN32_FIND_DATA{};
  pData->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  auto nSize = static_cast<unsigned long long>(st.st_size);
  pData->nFileSizeHigh = static_cast<DWORD>(nSize >> 32);
  pData->nFileSizeLow = static_cast<DWORD>(nSize & 0xFFFFFFFFu);
  CString strWide = Utf8ToWide(strName.c_str());
  int nCopy = std::min(strWide.GetLength(), MAX_PATH - 1);
  std::copy_n(static_cast<LPCTSTR>(strWide), nCopy, pData->cFileName);
  pData->cFileName[nCopy] = L'\0';
}

}  // namespace

BOOL DeleteFile(LPCTSTR lpFileName) {
  if (lpFileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string strPath = FileSystemPath(lpFileName);
  struct stat st;
  if (::stat(strPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (::unlink(strPath.c_str()) != 0) {
    SetLastError(errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : Win32ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}

BOOL MoveFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName) {
  if (lpExistingFileName == nullptr || lpNewFileName == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string strTo = FileSystemPath(lpNewFileName);
  struct stat st;
  if (::lstat(strTo.c_str(), &st) == 0) {
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  if (::rename(FileSystemPath(lpExistingFileName).c_str(), strTo.c_str()) != 0) {
    SetLastError(Win32ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}

HANDLE FindFirstFile(LPCTSTR lpFileName, LPWIN32_FIND_DATA lpFindFileData) {
  if (lpFileName == nullptr || lpFindFileData == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::string strPattern = FileSystemPath(lpFileName);
  size_t nSlash = strPattern.rfind('/');
  std::string strFolder = nSlash == std::string::npos ? "." : strPattern.substr(0, nSlash == 0 ? 1 : nSlash);
  std::string strName = nSlash == std::string::npos ? strPattern : strPattern.substr(nSlash + 1);
  DIR* pDir = ::opendir(strFolder.c_str());
  if (pDir == nullptr) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::vector<std::string> names;
  while (dirent* pEntry = ::readdir(pDir)) {
    std::string strEntry = pEntry->d_name;
    if (strEntry == "." || strEntry == "..") continue;
    if (::fnmatch(strName.c_str(), strEntry.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) names.push_back(strEntry);
  }
  ::closedir(pDir);
  std::sort(names.begin(), names.end());
  auto pFind = std::make_shared<CFindObject>();
  for (const std::string& strEntry : names) {
    struct stat st;
    if (::stat((strFolder + "/" + strEntry).c_str(), &st) != 0) continue;
    WIN32_FIND_DATA data;
    FillFindData(strEntry, st, &data);
    pFind->m_entries.push_back(data);
  }
  if (pFind->m_entries.empty()) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *lpFindFileData = pFind->m_entries[0];
  pFind->m_nNext = 1;
  return RegisterKernelObject(pFind);
}

BOOL FindNextFile(HANDLE hFindFile, LPWIN32_FIND_DATA lpFindFileData) {
  std::shared_ptr<CFindObject> pFind = LookupKernelObjectAs<CFindObject>(hFindFile);
  if (!pFind || lpFindFileData == nullptr) return FALSE;
  if (pFind->m_nNext >= pFind->m_entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *lpFindFileData = pFind->m_entries[pFind->m_nNext++];
  return TRUE;
}

BOOL FindClose(HANDLE hFindFile) {
  if (!LookupKernelObjectAs<CFindObject>(hFindFile)) return FALSE;
  return CloseHandle(hFindFile);
}

FILE* _wfopen(LPCTSTR lpFileName, LPCTSTR lpMode) {
  if (lpFileName == nullptr || lpMode == nullptr) {
    errno = EINVAL;
    return nullptr;
  }
  std::string strMode;
  for (LPCTSTR p = lpMode; *p != L'\0'; ++p) {
    if (*p != L't') strMode += static_cast<char>(*p);
  }
  const bool bUpdate = strMode.find('+') != std::string::npos;
  int nFlags = O_CLOEXEC;
  switch (strMode.empty() ? '\0' : strMode[0]) {
    case 'r':
      nFlags |= bUpdate ? O_RDWR : O_RDONLY;
      break;
    case 'w':
      nFlags |= (bUpdate ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
      break;
    case 'a':
      nFlags |= (bUpdate ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
      break;
    default:
      errno = EINVAL;
      return nullptr;
  }
  // Only a regular file opens, as on the platform, and nothing waits.
  int nFd = OpenRegularFile(FileSystemPath(lpFileName), nFlags);
  if (nFd < 0) return nullptr;
  FILE* pFile = nullptr;
  if ((nFlags & O_TRUNC) == 0 || ::ftruncate(nFd, 0) == 0) pFile = ::fdopen(nFd, strMode.c_str());
  if (pFile == nullptr) {
    int nError = errno;
    ::close(nFd);
    errno = nError;
  }
  return pFile;
}
