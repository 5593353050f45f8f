// Which file a firmware path names, told by the identity an open gives (the
// volume and the file's index: device and inode here) and by the content,
// so that a decision taken for one file (to vouch for what was sent, to
// delete it) is never taken for another file put under its name meanwhile,
// nor for other bytes written into it.
#pragma once

#include "Platform/Core/CString.h"
#include "Platform/Kernel/File.h"

// The file a download completed with: which file, of what size, and the CRC
// of the bytes sent.
struct SentFirmware {
  BY_HANDLE_FILE_INFORMATION file;
  WORD wCrc;
};

// Whether the two describe one file, whatever names it was opened by.
BOOL IsSameFile(const BY_HANDLE_FILE_INFORMATION& first, const BY_HANDLE_FILE_INFORMATION& second);

// Whether an open of the path, as the download makes it, opens the file.
BOOL PathOpensFile(const CString& strPath, const BY_HANDLE_FILE_INFORMATION& file);

// Whether the path's own entry is still the file sent, with the size and the
// content sent, so that deleting the path deletes that and nothing else: a
// symbolic link there is not, whatever it points to, nor a FIFO or anything
// else that is no regular file, nor the file with other bytes written in.
BOOL PathEntryIsSent(const CString& strPath, const SentFirmware& sent);
