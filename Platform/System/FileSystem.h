// File-system operations by wide path. A backslash in a path is taken as
// the folder separator '/'. Errors are the platform's codes through
// GetLastError (2 file not found, 3 path not found, 5 access denied, ...).
#pragma once

#include <cstdio>

#include "Platform/Kernel/KernelTypes.h"

#define MAX_PATH 260
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define ERROR_NO_MORE_FILES 18u

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  WCHAR cFileName[MAX_PATH];
};
typedef WIN32_FIND_DATA* LPWIN32_FIND_DATA;

BOOL DeleteFile(LPCTSTR lpFileName);
// Renames a file or folder; fails (183) when the new name already exists.
BOOL MoveFile(LPCTSTR lpExistingFileName, LPCTSTR lpNewFileName);

// The entries of one folder whose names match the last component of the
// pattern ('*' and '?', case-insensitive as on the platform), in name order.
// INVALID_HANDLE_VALUE with error 2 when nothing matches.
HANDLE FindFirstFile(LPCTSTR lpFileName, LPWIN32_FIND_DATA lpFindFileData);
// FALSE with error 18 after the last entry.
BOOL FindNextFile(HANDLE hFindFile, LPWIN32_FIND_DATA lpFindFileData);
BOOL FindClose(HANDLE hFindFile);

// The C library's stream open by wide path and mode ("rt", "wt+", "rb" ...;
// 't' is accepted and means nothing here). Only a regular file opens, and
// nothing waits (see OpenRegularFile).
FILE* _wfopen(LPCTSTR lpFileName, LPCTSTR lpMode);
