// Files. Paths are wide strings, used as UTF-8 paths; a backslash is taken
// as the folder separator '/'. Device names ("COM<n>:", a serial port) go
// to the layer that drives them (Platform/Kernel/DeviceOpener.h). Share
// modes are enforced between the handles of this process; other processes
// are not seen.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>

#include "Platform/Kernel/KernelTypes.h"

#define GENERIC_READ 0x80000000u
#define GENERIC_WRITE 0x40000000u

#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u

#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u

#define FILE_ATTRIBUTE_NORMAL 0x00000080u
// Lets CreateFile open a folder (see there).
#define FILE_FLAG_BACKUP_SEMANTICS 0x02000000u
// A symbolic link at the path itself is not followed: the open is of the
// link, which, as no regular file, does not open (error 5). What a path's
// own entry is, before it is deleted.
#define FILE_FLAG_OPEN_REPARSE_POINT 0x00200000u

#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u

// CREATE_NEW of a file that exists.
#define ERROR_FILE_EXISTS 80u

#define INVALID_FILE_SIZE 0xFFFFFFFFu
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu

// INVALID_HANDLE_VALUE on failure. CREATE_ALWAYS and OPEN_ALWAYS on an
// existing file succeed with the last error 183, otherwise it is 0. Only a
// regular file opens (see OpenRegularFile), except that OPEN_EXISTING with
// FILE_FLAG_BACKUP_SEMANTICS, the platform's way to a folder's handle, also
// opens a folder; such a handle serves FlushFileBuffers and
// GetFileInformationByHandle, and reads and writes on it fail.
HANDLE CreateFile(LPCTSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                  LPSECURITY_ATTRIBUTES lpSecurityAttributes, DWORD dwCreationDisposition,
                  DWORD dwFlagsAndAttributes, HANDLE hTemplateFile);
// Synchronous only: lpOverlapped must be null (error 87 otherwise).
BOOL ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead, LPDWORD lpNumberOfBytesRead,
              LPOVERLAPPED lpOverlapped);
BOOL WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite, LPDWORD lpNumberOfBytesWritten,
               LPOVERLAPPED lpOverlapped);
DWORD GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh);

// What an open file is: two handles whose volume serial number and file
// index are equal are one file, whatever paths they were opened by. The last
// write time is the file's modification time, as fine as the file system
// keeps it (two seconds on FAT). The platform's attributes, creation and
// access times and link count are left out.
struct BY_HANDLE_FILE_INFORMATION {
  FILETIME ftLastWriteTime;
  DWORD dwVolumeSerialNumber;
  DWORD nFileSizeHigh;
  DWORD nFileSizeLow;
  DWORD nFileIndexHigh;
  DWORD nFileIndexLow;
};
typedef BY_HANDLE_FILE_INFORMATION* LPBY_HANDLE_FILE_INFORMATION;
BOOL GetFileInformationByHandle(HANDLE hFile, LPBY_HANDLE_FILE_INFORMATION lpFileInformation);
DWORD SetFilePointer(HANDLE hFile, LONG lDistanceToMove, PLONG lpDistanceToMoveHigh, DWORD dwMoveMethod);
// Writes what the file holds through to its device (fsync); on a folder's
// handle, the folder's entries, so that a file created or renamed in it
// stays after a power cut.
BOOL FlushFileBuffers(HANDLE hFile);

// The path of a wide file name as the Linux file system takes it.
std::string FileSystemPath(LPCTSTR lpFileName);

// open(2) of a path as every file open of the platform layer does it. A path
// of the platform's file system names a file or a folder, so only a regular
// file opens: anything else fails (errno EISDIR for a folder, EACCES for a
// FIFO, device or socket, and for a symbolic link that O_NOFOLLOW keeps from
// being followed) without waiting, as a FIFO would for its other end.
// O_TRUNC is left to the caller, which may have checks to make first. The
// descriptor, blocking, or -1 with errno set; pStat, when given, receives
// the file's status.
int OpenRegularFile(const std::string& strPath, int nFlags, mode_t nMode = 0666, struct stat* pStat = nullptr);
