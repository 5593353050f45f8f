#include "Platform/Core/CString.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <wchar.h>
#include <vector>

#include "Platform/Core/Utf8.h"

namespace {

// glibc reads %s and %c in a wide format as narrow and needs %ls and %lc for
// wide arguments; the platform reads them the other way round. Rewrite each
// conversion so that the arguments keep the platform's meaning.
std::wstring ToHostFormat(LPCTSTR pszFormat) {
  std::wstring out;
  const wchar_t* p = pszFormat;
  while (*p != L'\0') {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    out += *p++;
    if (*p == L'%') {
      out += *p++;
      continue;
    }
    while (*p != L'\0' && std::wcschr(L"-+ #0'", *p) != nullptr) out += *p++;
    while (*p != L'\0' && (std::iswdigit(*p) || *p == L'*')) out += *p++;
    if (*p == L'.') {
      out += *p++;
      while (*p != L'\0' && (std::iswdigit(*p) || *p == L'*')) out += *p++;
    }
    std::wstring length;
    while (*p != L'\0' && std::wcschr(L"hlLqjztI6", *p) != nullptr) {
      if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
        length += L"ll";
        p += 3;
        continue;
      }
      if (*p == L'I' || *p == L'6') break;
      length += *p++;
    }
    const wchar_t chConversion = *p;
    if (chConversion == L'\0') {
      out += length;
      break;
    }
    ++p;
    switch (chConversion) {
      case L's':
      case L'c':
        out += (length == L"h") ? L"" : L"l";
        out += chConversion;
        break;
      case L'S':
        out += L's';
        break;
      case L'C':
        out += L'c';
        break;
      default:
        out += length;
        out += chConversion;
        break;
    }
  }
  return out;
}

bool IsWhite(wchar_t ch) { return std::iswspace(static_cast<wint_t>(ch)) != 0; }

}  // namespace

CString::CString(const char* psz) : m_str(Utf8ToWide(psz).Str()) {}

LPTSTR CString::GetBuffer(int nMinLength) {
  if (nMinLength > GetLength()) m_str.resize(nMinLength);
  return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
  if (nNewLength < 0) {
    nNewLength = static_cast<int>(std::wcslen(m_str.c_str()));
  }
  m_str.resize(std::min<size_t>(nNewLength, m_str.size()));
}

void CString::Format(LPCTSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  FormatV(pszFormat, args);
  va_end(args);
}

void CString::AppendFormat(LPCTSTR pszFormat, ...) {
  va_list args;
  va_start(args, pszFormat);
  AppendFormatV(pszFormat, args);
  va_end(args);
}

void CString::FormatV(LPCTSTR pszFormat, va_list args) {
  m_str.clear();
  AppendFormatV(pszFormat, args);
}

void CString::AppendFormatV(LPCTSTR pszFormat, va_list args) {
  if (pszFormat == nullptr) return;
  const std::wstring hostFormat = ToHostFormat(pszFormat);
  std::vector<wchar_t> buffer(256);
  // vswprintf reports a too small buffer only as a failure, so grow until it
  // fits; a format that still fails at 1 MiB is an encoding error.
  while (buffer.size() <= (1u << 20)) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vswprintf(buffer.data(), buffer.size(), hostFormat.c_str(), copy);
    va_end(copy);
    if (n >= 0) {
      m_str.append(buffer.data(), n);
      return;
    }
    buffer.resize(buffer.size() * 4);
  }
}

int CString::Compare(LPCTSTR psz) const { return m_str.compare(psz != nullptr ? psz : L""); }

int CString::CompareNoCase(LPCTSTR psz) const {
  return ::wcscasecmp(m_str.c_str(), psz != nullptr ? psz : L"");
}

int CString::Find(TCHAR ch, int nStart) const {
  if (nStart < 0 || nStart > GetLength()) return -1;
  const size_t pos = m_str.find(ch, nStart);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(LPCTSTR pszSub, int nStart) const {
  if (pszSub == nullptr || nStart < 0 || nStart > GetLength()) return -1;
  const size_t pos = m_str.find(pszSub, nStart);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(TCHAR ch) const {
  const size_t pos = m_str.rfind(ch);
  return pos == std::wstring::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int nCount) const {
  nCount = std::clamp(nCount, 0, GetLength());
  return CString(m_str.substr(0, nCount));
}

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
  nFirst = std::clamp(nFirst, 0, GetLength());
  nCount = std::clamp(nCount, 0, GetLength() - nFirst);
  return CString(m_str.substr(nFirst, nCount));
}

CString CString::Right(int nCount) const {
  nCount = std::clamp(nCount, 0, GetLength());
  return CString(m_str.substr(m_str.size() - nCount));
}

CString& CString::MakeUpper() {
  for (wchar_t& ch : m_str) ch = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
  return *this;
}

CString& CString::MakeLower() {
  for (wchar_t& ch : m_str) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(TCHAR chTarget) { return TrimRight(chTarget).TrimLeft(chTarget); }
CString& CString::Trim(LPCTSTR pszTargets) { return TrimRight(pszTargets).TrimLeft(pszTargets); }

CString& CString::TrimLeft() {
  m_str.erase(m_str.begin(), std::find_if(m_str.begin(), m_str.end(), [](wchar_t ch) { return !IsWhite(ch); }));
  return *this;
}

CString& CString::TrimLeft(TCHAR chTarget) {
  m_str.erase(0, m_str.find_first_not_of(chTarget));
  return *this;
}

CString& CString::TrimLeft(LPCTSTR pszTargets) {
  if (pszTargets == nullptr || *pszTargets == L'\0') return *this;
  m_str.erase(0, m_str.find_first_not_of(pszTargets));
  return *this;
}

CString& CString::TrimRight() {
  m_str.erase(std::find_if(m_str.rbegin(), m_str.rend(), [](wchar_t ch) { return !IsWhite(ch); }).base(),
              m_str.end());
  return *this;
}

CString& CString::TrimRight(TCHAR chTarget) {
  const size_t last = m_str.find_last_not_of(chTarget);
  m_str.erase(last == std::wstring::npos ? 0 : last + 1);
  return *this;
}

CString& CString::TrimRight(LPCTSTR pszTargets) {
  if (pszTargets == nullptr || *pszTargets == L'\0') return *this;
  const size_t last = m_str.find_last_not_of(pszTargets);
  m_str.erase(last == std::wstring::npos ? 0 : last + 1);
  return *this;
}

int CString::Replace(TCHAR chOld, TCHAR chNew) {
  int nCount = 0;
  for (wchar_t& ch : m_str) {
    if (ch == chOld) {
      ch = chNew;
      ++nCount;
    }
  }
  return nCount;
}

int CString::Replace(LPCTSTR pszOld, LPCTSTR pszNew) {
  if (pszOld == nullptr || *pszOld == L'\0') return 0;
  const std::wstring strOld(pszOld);
  const std::wstring strNew(pszNew != nullptr ? pszNew : L"");
  int nCount = 0;
  for (size_t pos = m_str.find(strOld); pos != std::wstring::npos; pos = m_str.find(strOld, pos + strNew.size())) {
    m_str.replace(pos, strOld.size(), strNew);
    ++nCount;
  }
  return nCount;
}

int CString::Insert(int nIndex, LPCTSTR psz) {
  nIndex = std::clamp(nIndex, 0, GetLength());
  m_str.insert(nIndex, psz != nullptr ? psz : L"");
  return GetLength();
}

int CString::Insert(int nIndex, TCHAR ch) {
  nIndex = std::clamp(nIndex, 0, GetLength());
  m_str.insert(m_str.begin() + nIndex, ch);
  return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
  if (nIndex < 0 || nIndex >= GetLength() || nCount <= 0) return GetLength();
  m_str.erase(nIndex, nCount);
  return GetLength();
}

CString operator+(const CString& str1, const CString& str2) { return CString(str1.Str() + str2.Str()); }
CString operator+(const CString& str, LPCTSTR psz) { return str + CString(psz); }
CString operator+(LPCTSTR psz, const CString& str) { return CString(psz) + str; }
CString operator+(const CString& str, TCHAR ch) { return CString(str.Str() + ch); }
bool operator==(const CString& str1, const CString& str2) { return str1.Str() == str2.Str(); }
bool operator==(const CString& str, LPCTSTR psz) { return str.Compare(psz) == 0; }
bool operator==(LPCTSTR psz, const CString& str) { return str.Compare(psz) == 0; }
bool operator!=(const CString& str1, const CString& str2) { return !(str1 == str2); }
bool operator!=(const CString& str, LPCTSTR psz) { return !(str == psz); }
bool operator!=(LPCTSTR psz, const CString& str) { return !(str == psz); }
bool operator<(const CString& str1, const CString& str2) { return str1.Str() < str2.Str(); }
