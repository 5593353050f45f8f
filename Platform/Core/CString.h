// ATL's CString on wide characters. Format keeps the platform's meaning of
// the conversions: in a wide format string %s and %c take wide arguments,
// %S, %hs and %hc narrow ones.
#pragma once

#include <cstdarg>
#include <string>

#include "Platform/Core/WinTypes.h"

class CString {
 public:
  CString() = default;
  CString(LPCWSTR psz) : m_str(psz != nullptr ? psz : L"") {}
  CString(LPCWSTR pch, int nLength) : m_str(pch != nullptr ? pch : L"", pch != nullptr && nLength > 0 ? nLength : 0) {}
  // Narrow text is taken as UTF-8.
  CString(const char* psz);
  CString(TCHAR ch, int nRepeat = 1) : m_str(nRepeat > 0 ? nRepeat : 0, ch) {}
  CString(const std::wstring& str) : m_str(str) {}

  int GetLength() const { return static_cast<int>(m_str.size()); }
  BOOL IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  TCHAR GetAt(int nIndex) const { return m_str.at(nIndex); }
  void SetAt(int nIndex, TCHAR ch) { m_str.at(nIndex) = ch; }
  TCHAR operator[](int nIndex) const { return m_str.at(nIndex); }
  operator LPCTSTR() const { return m_str.c_str(); }
  LPCTSTR GetString() const { return m_str.c_str(); }
  const std::wstring& Str() const { return m_str; }

  // A writable buffer of at least nMinLength characters plus a terminator;
  // ReleaseBuffer(-1) takes the length up to the first terminator.
  LPTSTR GetBuffer(int nMinLength = 0);
  void ReleaseBuffer(int nNewLength = -1);

  void Format(LPCTSTR pszFormat, ...);
  void AppendFormat(LPCTSTR pszFormat, ...);
  void FormatV(LPCTSTR pszFormat, va_list args);
  void AppendFormatV(LPCTSTR pszFormat, va_list args);

  void Append(LPCTSTR psz) { m_str += (psz != nullptr ? psz : L""); }
  void AppendChar(TCHAR ch) { m_str += ch; }
  CString& operator=(LPCWSTR psz) {
    m_str = psz != nullptr ? psz : L"";
    return *this;
  }
  CString& operator=(TCHAR ch) {
    m_str.assign(1, ch);
    return *this;
  }
  CString& operator+=(const CString& str) {
    m_str += str.m_str;
    return *this;
  }
  CString& operator+=(LPCWSTR psz) {
    Append(psz);
    return *this;
  }
  CString& operator+=(TCHAR ch) {
    m_str += ch;
    return *this;
  }

  int Compare(LPCTSTR psz) const;
  int CompareNoCase(LPCTSTR psz) const;

  int Find(TCHAR ch, int nStart = 0) const;
  int Find(LPCTSTR pszSub, int nStart = 0) const;
  int ReverseFind(TCHAR ch) const;

  CString Left(int nCount) const;
  CString Mid(int nFirst) const;
  CString Mid(int nFirst, int nCount) const;
  CString Right(int nCount) const;

  CString& MakeUpper();
  CString& MakeLower();

  // Without an argument these remove white space.
  CString& Trim();
  CString& Trim(TCHAR chTarget);
  CString& Trim(LPCTSTR pszTargets);
  CString& TrimLeft();
  CString& TrimLeft(TCHAR chTarget);
  CString& TrimLeft(LPCTSTR pszTargets);
  CString& TrimRight();
  CString& TrimRight(TCHAR chTarget);
  CString& TrimRight(LPCTSTR pszTargets);

  int Replace(TCHAR chOld, TCHAR chNew);
  int Replace(LPCTSTR pszOld, LPCTSTR pszNew);
  int Insert(int nIndex, LPCTSTR psz);
  int Insert(int nIndex, TCHAR ch);
  int Delete(int nIndex, int nCount = 1);

 private:
  std::wstring m_str;
};

CString operator+(const CString& str1, const CString& str2);
CString operator+(const CString& str, LPCTSTR psz);
CString operator+(LPCTSTR psz, const CString& str);
CString operator+(const CString& str, TCHAR ch);
bool operator==(const CString& str1, const CString& str2);
bool operator==(const CString& str, LPCTSTR psz);
bool operator==(LPCTSTR psz, const CString& str);
bool operator!=(const CString& str1, const CString& str2);
bool operator!=(const CString& str, LPCTSTR psz);
bool operator!=(LPCTSTR psz, const CString& str);
bool operator<(const CString& str1, const CString& str2);
