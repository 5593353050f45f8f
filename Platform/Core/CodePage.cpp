#include "Platform/Core/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "Platform/Core/Errors.h"

namespace {

const char* IconvName(UINT CodePage) {
  switch (CodePage) {
    case CP_ACP:
      return "CP949";
    case CP_UTF8:
      return "UTF-8";
    default:
      return nullptr;
  }
}

// Converts between a code page and UTF-32 (the wide characters of this
// platform); a byte sequence iconv refuses is replaced and skipped.
bool Convert(const char* pszFrom, const char* pszTo, const char* pIn, size_t cbIn, std::string& out,
             const std::string& replacement, size_t cbSkip, bool* pbReplaced = nullptr) {
  iconv_t cd = iconv_open(pszTo, pszFrom);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char buffer[1024];
  char* pSrc = const_cast<char*>(pIn);
  size_t cbLeft = cbIn;
  while (cbLeft > 0) {
    char* pDst = buffer;
    size_t cbRoom = sizeof(buffer);
    const size_t result = iconv(cd, &pSrc, &cbLeft, &pDst, &cbRoom);
    out.append(buffer, pDst - buffer);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      out += replacement;
      if (pbReplaced != nullptr) *pbReplaced = true;
      const size_t cbStep = std::min(cbSkip, cbLeft);
      pSrc += cbStep;
      cbLeft -= cbStep;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return true;
}

}  // namespace

int MultiByteToWideChar(UINT CodePage, DWORD, LPCSTR lpMultiByteStr, int cbMultiByte, LPWSTR lpWideCharStr,
                        int cchWideChar) {
  const char* pszName = IconvName(CodePage);
  if (pszName == nullptr || lpMultiByteStr == nullptr || cchWideChar < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const size_t cbIn = cbMultiByte < 0 ? std::strlen(lpMultiByteStr) + 1 : static_cast<size_t>(cbMultiByte);
  std::string utf32;
  const uint32_t replacement = 0xFFFD;
  if (!Convert(pszName, "UTF-32LE", lpMultiByteStr, cbIn, utf32,
               std::string(reinterpret_cast<const char*>(&replacement), 4), 1)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const int cchNeeded = static_cast<int>(utf32.size() / 4);
  if (cchWideChar == 0) return cchNeeded;
  if (cchNeeded > cchWideChar) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  for (int i = 0; i < cchNeeded; ++i) {
    uint32_t cp;
    std::memcpy(&cp, utf32.data() + 4 * i, 4);
    lpWideCharStr[i] = static_cast<wchar_t>(cp);
  }
  return cchNeeded;
}

int WideCharToMultiByte(UINT CodePage, DWORD, LPCWSTR lpWideCharStr, int cchWideChar, LPSTR lpMultiByteStr,
                        int cbMultiByte, LPCSTR lpDefaultChar, BOOL* lpUsedDefaultChar) {
  const char* pszName = IconvName(CodePage);
  if (pszName == nullptr || lpWideCharStr == nullptr || cbMultiByte < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  const size_t cchIn = cchWideChar < 0 ? std::wcslen(lpWideCharStr) + 1 : static_cast<size_t>(cchWideChar);
  std::string utf32(cchIn * 4, '\0');
  for (size_t i = 0; i < cchIn; ++i) {
    const uint32_t cp = static_cast<uint32_t>(lpWideCharStr[i]);
    std::memcpy(&utf32[4 * i], &cp, 4);
  }
  std::string out;
  const std::string defaultChar = lpDefaultChar != nullptr ? lpDefaultChar : "?";
  bool bReplaced = false;
  if (!Convert("UTF-32LE", pszName, utf32.data(), utf32.size(), out, defaultChar, 4, &bReplaced)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (lpUsedDefaultChar != nullptr) *lpUsedDefaultChar = bReplaced ? TRUE : FALSE;
  const int cbNeeded = static_cast<int>(out.size());
  if (cbMultiByte == 0) return cbNeeded;
  if (cbNeeded > cbMultiByte) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(lpMultiByteStr, out.data(), out.size());
  return cbNeeded;
}
