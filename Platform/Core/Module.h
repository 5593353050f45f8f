// The program file's own path, as the platform reports it for a module.
#pragma once

#include "Platform/Core/WinTypes.h"

// hModule NULL names the program. Returns the number of characters copied
// (without the terminator), 0 on failure; a path cut to nSize - 1 characters
// sets ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileName(HMODULE hModule, LPWSTR lpFilename, DWORD nSize);
