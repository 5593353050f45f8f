// Where the program's files are: the program folder, the file test and the
// removable volumes. Paths use '/'.
//
// The program folder is the folder of the program file, or the folder named
// by the environment variable VORN_PROGRAM_DIR when it is set (so that tests
// and several copies of the program can keep their settings and process-id
// files apart).
#pragma once

#include <vector>

#include "Platform/Core/CString.h"

BOOL GetModuleDirectory(CString& strOut);
// The application's name: the program file's name without its extension.
CString GetApplicationName();
// "<program folder>/<application name><pszExtension>".
CString GetProgramFilePath(LPCTSTR pszExtension);
// A file exists when it opens for reading.
BOOL FileExists(const CString& strPath);
BOOL FileExists(LPCTSTR pszPath);
// The root folders of every partition of every store whose device type
// shares a bit with dwMask, in the storage manager's order.
std::vector<CString>& FindRemovableVolumes(std::vector<CString>& out, DWORD dwMask);
