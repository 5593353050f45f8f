// Splits a text at every occurrence of a separator string. Only the first
// character of each separator is removed, so with the separator "-V" the
// text "AB-V12-V3" yields AB, V12 and V3: the firmware file check reads the
// version from the tokens that begin with V.
#pragma once

#include "Platform/Core/CString.h"

class CStringTokenizer {
 public:
  CStringTokenizer(CString strText, CString strSeparator);

  virtual CString& NextToken(CString& strOut);
  virtual BOOL HasMoreTokens();
  virtual ~CStringTokenizer() = default;

  // How many tokens NextToken hands out for the text.
  int CountTokens(CString strText) const;

 private:
  // Where the separator starts in the text, or -1; an empty separator never
  // occurs.
  int FindSeparator(const CString& strText) const;

  int m_nCount;
  int m_nReturned = 0;
  CString m_strRemain;
  CString m_strSeparator;
};
