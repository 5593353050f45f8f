// Code-page conversions. The ANSI code page of this system is Korean
// (CP949, a superset of EUC-KR), converted through iconv.
#pragma once

#include "Platform/Core/WinTypes.h"

#define CP_ACP 0u
#define CP_UTF8 65001u

// cbMultiByte -1 converts up to and including the terminator; a zero
// cchWideChar returns the number of characters needed. Returns 0 on failure
// (unknown code page, too small a buffer) with the last error set. Invalid
// bytes become U+FFFD.
int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar, BOOL* lpUsedDefaultChar);
