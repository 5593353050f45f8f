#include "CommonFiles/StringTokenizer.h"

CStringTokenizer::CStringTokenizer(CString strText, CString strSeparator) : m_nCount(0) {
  strText.TrimLeft();
  strText.TrimRight();
  m_strRemain = strText;
  m_strSeparator = strSeparator;
  m_nCount = CountTokens(m_strRemain);
}

int CStringTokenizer::FindSeparator(const CString& strText) const {
  if (m_strSeparator.IsEmpty()) return -1;
  return strText.Find(m_strSeparator);
}

int CStringTokenizer::CountTokens(CString strText) const {
  int nCount = 0;
  for (int nPos = FindSeparator(strText); nPos >= 0; nPos = FindSeparator(strText)) {
    ++nCount;
    strText = strText.Mid(nPos + 1);
    strText.TrimLeft();
  }
  if (!strText.IsEmpty()) ++nCount;
  return nCount;
}

BOOL CStringTokenizer::HasMoreTokens() { return m_nReturned < m_nCount; }

CString& CStringTokenizer::NextToken(CString& strOut) {
  if (!HasMoreTokens()) {
    strOut = L"";
    return strOut;
  }
  int nPos = FindSeparator(m_strRemain);
  if (nPos < 0) {
    strOut = m_strRemain;
  } else {
    strOut = m_strRemain.Left(nPos);
    m_strRemain = m_strRemain.Mid(nPos + 1);
    m_strRemain.TrimLeft();
  }
  ++m_nReturned;
  return strOut;
}
