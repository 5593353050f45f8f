// Conversions between wide strings and UTF-8, for paths, the environment
// and console output. Invalid input becomes U+FFFD; no locale is involved.
#pragma once

#include <string>

#include "Platform/Core/WinTypes.h"

class CString;

std::string WideToUtf8(LPCWSTR psz);
std::string WideToUtf8(const CString& str);
CString Utf8ToWide(const char* psz);
CString Utf8ToWide(const std::string& str);
