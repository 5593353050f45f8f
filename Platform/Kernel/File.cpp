#include "Platform/Kernel/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <utility>

#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/DeviceOpener.h"
#include "Platform/Kernel/KernelObject.h"

namespace {

// The access and share mode of every open file of the process, by file
// identity, so that a conflicting open fails as the platform's does.
class CShareTable {
 public:
  struct Entry {
    DWORD dwAccess;
    DWORD dwShare;
  };
  using Key = std::pair<dev_t, ino_t>;

  bool Add(const Key& key, const Entry& entry) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto range = m_entries.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
      if (!Compatible(it->second, entry) || !Compatible(entry, it->second)) return false;
    }
    m_entries.emplace(key, entry);
    return true;
  }

  void Remove(const Key& key, const Entry& entry) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto range = m_entries.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
      if (it->second.dwAccess == entry.dwAccess && it->second.dwShare == entry.dwShare) {
        m_entries.erase(it);
        return;
      }
    }
  }

 private:
  // Whether the holder's share mode admits the other's access.
  static bool Compatible(const Entry& holder, const Entry& other) {
    if ((other.dwAccess & GENERIC_READ) != 0 && (holder.dwShare & FILE_SHARE_READ) == 0) return false;
    if ((other.dwAccess & GENERIC_WRITE) != 0 && (holder.dwShare & FILE_SHARE_WRITE) == 0) return false;
    return true;
  }

  std::mutex m_lock;
  std::multimap<Key, Entry> m_entries;
};

CShareTable& ShareTable() {
  static CShareTable* pTable = new CShareTable;
  return *pTable;
}

class CFileObject : public CKernelObject {
 public:
  CFileObject(int nFd, CShareTable::Key key, CShareTable::Entry entry) : m_nFd(nFd), m_key(key), m_entry(entry) {}
  ~CFileObject() override {
    ::close(m_nFd);
    ShareTable().Remove(m_key, m_entry);
  }

  BOOL Read(LPVOID pBuffer, DWORD dwCount, LPDWORD pdwRead) override {
    DWORD dwDone = 0;
    while (dwDone < dwCount) {
      ssize_t nRead = ::read(m_nFd, static_cast<BYTE*>(pBuffer) + dwDone, dwCount - dwDone);
      if (nRead < 0 && errno == EINTR) continue;
      if (nRead < 0) return Fail(pdwRead, dwDone);
      if (nRead == 0) break;
      dwDone += static_cast<DWORD>(nRead);
    }
    *pdwRead = dwDone;
    return TRUE;
  }

  BOOL Write(LPCVOID pBuffer, DWORD dwCount, LPDWORD pdwWritten) override {
    DWORD dwDone = 0;
    while (dwDone < dwCount) {
      ssize_t nWritten = ::write(m_nFd, static_cast<const BYTE*>(pBuffer) + dwDone, dwCount - dwDone);
      if (nWritten < 0 && errno == EINTR) continue;
      if (nWritten < 0) return Fail(pdwWritten, dwDone);
      dwDone += static_cast<DWORD>(nWritten);
    }
    *pdwWritten = dwDone;
    return TRUE;
  }

  BOOL Flush() override {
    if (::fsync(m_nFd) == 0) return TRUE;
    SetLastError(Win32ErrorFromErrno(errno));
    return FALSE;
  }

  int Fd() const { return m_nFd; }
  DWORD Access() const { return m_entry.dwAccess; }

 private:
  static BOOL Fail(LPDWORD pdwDone, DWORD dwDone) {
    SetLastError(Win32ErrorFromErrno(errno));
    *pdwDone = dwDone;
    return FALSE;
  }

  const int m_nFd;
  const CShareTable::Key m_key;
  const CShareTable::Entry m_entry;
};

int OpenFlags(DWORD dwDesiredAccess, DWORD dwCreationDisposition, int* pnFlags) {
  int nFlags = O_CLOEXEC;
  bool bRead = (dwDesiredAccess & GENERIC_READ) != 0;
  bool bWrite = (dwDesiredAccess & GENERIC_WRITE) != 0;
  nFlags |= bRead && bWrite ? O_RDWR : bWrite ? O_WRONLY : O_RDONLY;
  switch (dwCreationDisposition) {
    case CREATE_NEW:
      nFlags |= O_CREAT | O_EXCL;
      break;
    case CREATE_ALWAYS:
      nFlags |= O_CREAT | O_TRUNC;
      break;
    case OPEN_EXISTING:
      break;
    case OPEN_ALWAYS:
      nFlags |= O_CREAT;
      break;
    case TRUNCATE_EXISTING:
      if (!bWrite) return ERROR_INVALID_PARAMETER;
      nFlags |= O_TRUNC;
      break;
    default:
      return ERROR_INVALID_PARAMETER;
  }
  *pnFlags = nFlags;
  return ERROR_SUCCESS;
}

// A missing file is error 2, a missing folder on its way error 3.
DWORD OpenError(int nErrno, const std::string& strPath) {
  if (nErrno == EEXIST) return ERROR_FILE_EXISTS;
  if (nErrno != ENOENT) return Win32ErrorFromErrno(nErrno);
  std::string::size_type nSlash = strPath.rfind('/');
  if (nSlash == std::string::npos || nSlash == 0) return ERROR_FILE_NOT_FOUND;
  struct stat st;
  std::string strFolder = strPath.substr(0, nSlash);
  return ::stat(strFolder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// A folder opened for its handle alone; -1 with errno set when the path
// names no folder.
int OpenFolder(const std::string& strPath, struct stat* pStat) {
  int nFd = ::open(strPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (nFd < 0) return -1;
  if (::fstat(nFd, pStat) != 0) {
    int nError = errno;
    ::close(nFd);
    errno = nError;
    return -1;
  }
  return nFd;
}

// 100-nanosecond intervals from 1601-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochAsFileTime = 116444736000000000LL;

FILETIME FileTimeOf(const struct timespec& time) {
  const int64_t llTime = kUnixEpochAsFileTime + static_cast<int64_t>(time.tv_sec) * 10000000 + time.tv_nsec / 100;
  const uint64_t ullTime = llTime < 0 ? 0 : static_cast<uint64_t>(llTime);
  return FILETIME{static_cast<DWORD>(ullTime), static_cast<DWORD>(ullTime >> 32)};
}

// Set during static initialisation, so constant-initialised itself.
std::atomic<DeviceOpener> g_deviceOpener{nullptr};

}  // namespace

void RegisterDeviceOpener(DeviceOpener opener) { g_deviceOpener.store(opener); }

std::string FileSystemPath(LPCTSTR lpFileName) {
  std::string strPath = WideToUtf8(lpFileName);
  for (char& ch : strPath) {
    if (ch == '\\') ch = '/';
  }
  return strPath;
}

int OpenRegularFile(const std::string& strPath, int nFlags, mode_t nMode, struct stat* pStat) {
  int nFd = ::open(strPath.c_str(), (nFlags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY, nMode);
  if (nFd < 0) {
    if (errno == ELOOP && (nFlags & O_NOFOLLOW) != 0) errno = EACCES;
    return -1;
  }
  struct stat own;
  struct stat& st = pStat != nullptr ? *pStat : own;
  int nError = ::fstat(nFd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : !S_ISREG(st.st_mode) ? EACCES : 0;
  if (nError != 0) {
    ::close(nFd);
    errno = nError;
    return -1;
  }
  ::fcntl(nFd, F_SETFL, ::fcntl(nFd, F_GETFL) & ~O_NONBLOCK);
  return nFd;
}

HANDLE CreateFile(LPCTSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode, LPSECURITY_ATTRIBUTES,
                  DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes, HANDLE) {
  if (lpFileName == nullptr || *lpFileName == L'\0') {
    SetLastError(lpFileName == nullptr ? ERROR_INVALID_PARAMETER : ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE hDevice = INVALID_HANDLE_VALUE;
  const DeviceOpener opener = g_deviceOpener.load();
  if (opener != nullptr && opener(lpFileName, dwCreationDisposition, &hDevice)) return hDevice;

  int nFlags = 0;
  DWORD dwError = OpenFlags(dwDesiredAccess, dwCreationDisposition, &nFlags);
  if (dwError != ERROR_SUCCESS) {
    SetLastError(dwError);
    return INVALID_HANDLE_VALUE;
  }
  if ((dwFlagsAndAttributes & FILE_FLAG_OPEN_REPARSE_POINT) != 0) nFlags |= O_NOFOLLOW;
  std::string strPath = FileSystemPath(lpFileName);
  bool bExisted = ::access(strPath.c_str(), F_OK) == 0;
  struct stat st;
  const bool bFolderToo =
      (dwFlagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS) != 0 && dwCreationDisposition == OPEN_EXISTING;
  int nFd = bFolderToo ? OpenFolder(strPath, &st) : -1;
  if (nFd < 0) nFd = OpenRegularFile(strPath, nFlags, 0666, &st);
  if (nFd < 0) {
    SetLastError(OpenError(errno, strPath));
    return INVALID_HANDLE_VALUE;
  }
  CShareTable::Key key(st.st_dev, st.st_ino);
  CShareTable::Entry entry{dwDesiredAccess & (GENERIC_READ | GENERIC_WRITE),
                           dwShareMode & (FILE_SHARE_READ | FILE_SHARE_WRITE)};
  if (!ShareTable().Add(key, entry)) {
    ::close(nFd);
    SetLastError(ERROR_SHARING_VIOLATION);
    return INVALID_HANDLE_VALUE;
  }
  // Truncate only once the share check has let the open through.
  if ((nFlags & O_TRUNC) != 0 && ::ftruncate(nFd, 0) != 0) {
    DWORD dwTruncateError = Win32ErrorFromErrno(errno);
    ::close(nFd);
    ShareTable().Remove(key, entry);
    SetLastError(dwTruncateError);
    return INVALID_HANDLE_VALUE;
  }
  HANDLE hFile = RegisterKernelObject(std::make_shared<CFileObject>(nFd, key, entry));
  bool bReportExisting =
      bExisted && (dwCreationDisposition == CREATE_ALWAYS || dwCreationDisposition == OPEN_ALWAYS);
  SetLastError(bReportExisting ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return hFile;
}

static bool CheckIo(LPVOID pCount, LPOVERLAPPED lpOverlapped) {
  if (pCount == nullptr || lpOverlapped != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
  }
  return true;
}

BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped) {
  if (!CheckIo(lpNumberOfBytesRead, lpOverlapped)) return FALSE;
  *lpNumberOfBytesRead = 0;
  std::shared_ptr<CKernelObject> pObject = LookupKernelObject(hFile);
  if (!pObject) return FALSE;
  if (nNumberOfBytesToRead == 0) return TRUE;
  return pObject->Read(lpBuffer, nNumberOfBytesToRead, lpNumberOfBytesRead);
}

BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped) {
  if (!CheckIo(lpNumberOfBytesWritten, lpOverlapped)) return FALSE;
  *lpNumberOfBytesWritten = 0;
  std::shared_ptr<CKernelObject> pObject = LookupKernelObject(hFile);
  if (!pObject) return FALSE;
  if (nNumberOfBytesToWrite == 0) return TRUE;
  return pObject->Write(lpBuffer, nNumberOfBytesToWrite, lpNumberOfBytesWritten);
}

BOOL FlushFileBuffers(HANDLE hFile) {
  std::shared_ptr<CKernelObject> pObject = LookupKernelObject(hFile);
  return pObject ? pObject->Flush() : FALSE;
}

DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
  std::shared_ptr<CFileObject> pFile = LookupKernelObjectAs<CFileObject>(hFile);
  struct stat st;
  if (!pFile) return INVALID_FILE_SIZE;
  if (::fstat(pFile->Fd(), &st) != 0) {
    SetLastError(Win32ErrorFromErrno(errno));
    return INVALID_FILE_SIZE;
  }
  uint64_t ullSize = static_cast<uint64_t>(st.st_size);
  if (lpFileSizeHigh != nullptr) *lpFileSizeHigh = static_cast<DWORD>(ullSize >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(ullSize);
}

BOOL GetFileInformationByHandle(HANDLE hFile, LPBY_HANDLE_FILE_INFORMATION lpFileInformation) {
  std::shared_ptr<CFileObject> pFile = LookupKernelObjectAs<CFileObject>(hFile);
  if (!pFile) return FALSE;
  if (lpFileInformation == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  struct stat st;
  if (::fstat(pFile->Fd(), &st) != 0) {
    SetLastError(Win32ErrorFromErrno(errno));
    return FALSE;
  }
  // The kernel's device numbers have 12 major and 20 minor bits, which
  // st_dev keeps in its low 32.
  const uint64_t ullSize = static_cast<uint64_t>(st.st_size);
  const uint64_t ullIndex = static_cast<uint64_t>(st.st_ino);
  BY_HANDLE_FILE_INFORMATION& info = *lpFileInformation;
  info.ftLastWriteTime = FileTimeOf(st.st_mtim);
  info.dwVolumeSerialNumber = static_cast<DWORD>(st.st_dev);
  info.nFileSizeHigh = static_cast<DWORD>(ullSize >> 32);
  info.nFileSizeLow = static_cast<DWORD>(ullSize);
  info.nFileIndexHigh = static_cast<DWORD>(ullIndex >> 32);
  info.nFileIndexLow = static_cast<DWORD>(ullIndex);
  return TRUE;
}

DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod) {
  std::shared_ptr<CFileObject> pFile = LookupKernelObjectAs<CFileObject>(hFile);
  if (!pFile) return INVALID_SET_FILE_POINTER;
  static const int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (dwMoveMethod > FILE_END) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // Without a high part the distance is a signed 32-bit value.
  int64_t llDistance = lDistanceToMove;
  if (lpDistanceToMoveHigh != nullptr) {
    llDistance = static_cast<int64_t>((static_cast<uint64_t>(static_cast<DWORD>(*lpDistanceToMoveHigh)) << 32) |
                                      static_cast<DWORD>(lDistanceToMove));
  }
  off_t nPosition = ::lseek(pFile->Fd(), static_cast<off_t>(llDistance), kWhence[dwMoveMethod]);
  if (nPosition < 0) {
    SetLastError(Win32ErrorFromErrno(errno));
    return INVALID_SET_FILE_POINTER;
  }
  if (lpDistanceToMoveHigh != nullptr) *lpDistanceToMoveHigh = static_cast<LONG>(static_cast<uint64_t>(nPosition) >> 32);
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(nPosition);
}
