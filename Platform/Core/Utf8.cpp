#include "Platform/Core/Utf8.h"

#include "Platform/Core/CString.h"

namespace {
constexpr wchar_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}
}  // namespace

std::string WideToUtf8(LPCWSTR psz) {
  std::string out;
  if (psz == nullptr) return out;
  for (; *psz != L'\0'; ++psz) AppendUtf8(out, static_cast<uint32_t>(*psz));
  return out;
}

std::string WideToUtf8(const CString& str) { return WideToUtf8(str.GetString()); }

CString Utf8ToWide(const std::string& str) {
  std::wstring out;
  const auto* p = reinterpret_cast<const unsigned char*>(str.data());
  const auto* end = p + str.size();
  while (p < end) {
    const unsigned char lead = *p++;
    int nTrail = 0;
    uint32_t cp = 0;
    uint32_t cpMin = 0;
    if (lead < 0x80) {
      out += static_cast<wchar_t>(lead);
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      nTrail = 1;
      cp = lead & 0x1F;
      cpMin = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      nTrail = 2;
      cp = lead & 0x0F;
      cpMin = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      nTrail = 3;
      cp = lead & 0x07;
      cpMin = 0x10000;
    } else {
      out += kReplacement;
      continue;
    }
    bool bValid = true;
    for (int i = 0; i < nTrail; ++i) {
      if (p >= end || (*p & 0xC0) != 0x80) {
        bValid = false;
        break;
      }
      cp = (cp << 6) | (*p++ & 0x3F);
    }
    if (!bValid || cp < cpMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += kReplacement;
    } else {
      out += static_cast<wchar_t>(cp);
    }
  }
  return CString(out);
}

CString Utf8ToWide(const char* psz) { return Utf8ToWide(std::string(psz != nullptr ? psz : "")); }
