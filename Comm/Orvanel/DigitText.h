// Fixed-width number texts of the frequent messages (play times, clocks),
// written without the general formatter, which costs more than the rest of
// a message's decoding.
#pragma once

#include "Platform/Core/CString.h"
#include "Platform/Core/WinTypes.h"

class CDigitText {
 public:
  // "%X" of the low nibble.
  CDigitText& Hex(int n) {
    Put(L"0123456789ABCDEF"[n & 0x0F]);
    return *this;
  }
  // "%d" of a value 0..99.
  CDigitText& Decimal(int n) {
    if (n >= 10) {
      Put(static_cast<TCHAR>(L'0' + n / 10 % 10));
    }
    Put(static_cast<TCHAR>(L'0' + n % 10));
    return *this;
  }
  // "%02d" of a value 0..99.
  CDigitText& TwoDigits(int n) {
    Put(static_cast<TCHAR>(L'0' + n / 10 % 10));
    Put(static_cast<TCHAR>(L'0' + n % 10));
    return *this;
  }
  CDigitText& Char(TCHAR ch) {
    Put(ch);
    return *this;
  }
  // Assigning keeps the text's buffer: no allocation once it has one.
  void AssignTo(CString& str) {
    m_szText[m_nLength] = L'\0';
    str = m_szText;
  }

 private:
  void Put(TCHAR ch) {
    if (m_nLength < kCapacity) {
      m_szText[m_nLength++] = ch;
    }
  }
  static constexpr int kCapacity = 15;
  TCHAR m_szText[kCapacity + 1] = {};
  int m_nLength = 0;
};
