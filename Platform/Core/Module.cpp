#include "Platform/Core/Module.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cwchar>

#include "Platform/Core/CString.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Utf8.h"

DWORD GetModuleFileName(HMODULE hModule, LPWSTR lpFilename, DWORD nSize) {
  if (hModule != nullptr || lpFilename == nullptr || nSize == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  char szPath[PATH_MAX];
  const ssize_t cb = readlink("/proc/self/exe", szPath, sizeof(szPath) - 1);
  if (cb <= 0) {
    SetLastError(Win32ErrorFromErrno(errno));
    return 0;
  }
  szPath[cb] = '\0';
  const CString strPath = Utf8ToWide(szPath);
  const DWORD cch = static_cast<DWORD>(strPath.GetLength());
  if (cch >= nSize) {
    std::wmemcpy(lpFilename, strPath.GetString(), nSize - 1);
    lpFilename[nSize - 1] = L'\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return nSize - 1;
  }
  std::wmemcpy(lpFilename, strPath.GetString(), cch + 1);
  return cch;
}
