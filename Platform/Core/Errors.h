// Platform error codes and the per-thread last error.
#pragma once

#include "Platform/Core/WinTypes.h"

#define ERROR_SUCCESS 0u
#define NO_ERROR 0u
#define ERROR_FILE_NOT_FOUND 2u
#define ERROR_PATH_NOT_FOUND 3u
#define ERROR_ACCESS_DENIED 5u
#define ERROR_INVALID_HANDLE 6u
#define ERROR_NOT_ENOUGH_MEMORY 8u
#define ERROR_GEN_FAILURE 31u
#define ERROR_SHARING_VIOLATION 32u
#define ERROR_INVALID_PARAMETER 87u
#define ERROR_INSUFFICIENT_BUFFER 122u
#define ERROR_ALREADY_EXISTS 183u
#define WAIT_TIMEOUT 258u
#define STILL_ACTIVE 259u
#define ERROR_ALREADY_INITIALIZED 1247u
#define ERROR_INVALID_THREAD_ID 1444u
#define ERROR_TIMEOUT 1460u
#define E_INVALIDARG (static_cast<LONG>(0x80070057u))

DWORD GetLastError();
void SetLastError(DWORD dwErrorCode);

// The platform code closest to a POSIX errno value.
DWORD Win32ErrorFromErrno(int nErrno);
