#include "Tools/ModuleSim/ScenarioFields.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

// A bound as it would be written in a scenario: "0", "25.5", not "25.500000".
std::string FormatBound(double dValue) {
  char szText[32];
  std::snprintf(szText, sizeof szText, "%g", dValue);
  return szText;
}

bool ParseInteger(const std::string& strText, long* plValue) {
  if (strText.empty()) return false;
  const bool bHex = strText.size() > 2 && strText[0] == '0' && (strText[1] == 'x' || strText[1] == 'X');
  char* pEnd = nullptr;
  errno = 0;
  const long lValue = std::strtol(strText.c_str(), &pEnd, bHex ? 16 : 10);
  if (errno != 0 || *pEnd != '\0') return false;
  *plValue = lValue;
  return true;
}

}  // namespace

bool CScenarioFields::Parse(const std::string& strText, std::string* pstrError) {
  size_t nPos = 0;
  while (nPos < strText.size()) {
    if (strText[nPos] == ' ' || strText[nPos] == '\t') {
      ++nPos;
      continue;
    }
    std::string strKey;
    std::string strValue;
    bool bHasKey = false;
    bool bQuoted = false;
    while (nPos < strText.size() && (bQuoted || (strText[nPos] != ' ' && strText[nPos] != '\t'))) {
      const char ch = strText[nPos++];
      if (ch == '"') {
        bQuoted = !bQuoted;
      } else if (ch == '=' && !bQuoted && !bHasKey) {
        bHasKey = true;
        strKey.swap(strValue);
      } else {
        strValue += ch;
      }
    }
    if (bQuoted) {
      *pstrError = "a quoted value does not end";
      return false;
    }
    if (!bHasKey) {
      m_words.push_back(strValue);
    } else if (strKey.empty() || m_values.count(strKey) != 0) {
      *pstrError = strKey.empty() ? "a field has no name" : "field " + strKey + " given twice";
      return false;
    } else {
      m_values[strKey] = strValue;
    }
  }
  return true;
}

void CScenarioFields::Fail(const std::string& strError) {
  if (m_strError.empty()) m_strError = strError;
}

int CScenarioFields::Int(const std::string& strKey, int nDefault, int nMin, int nMax) {
  m_asked.insert(strKey);
  const auto it = m_values.find(strKey);
  if (it == m_values.end()) return nDefault;
  long lValue = 0;
  if (!ParseInteger(it->second, &lValue) || lValue < nMin || lValue > nMax) {
    Fail(strKey + " must be a number from " + std::to_string(nMin) + " to " + std::to_string(nMax) + ": \"" +
         it->second + "\"");
    return nDefault;
  }
  return static_cast<int>(lValue);
}

double CScenarioFields::Number(const std::string& strKey, double dDefault, double dMin, double dMax) {
  m_asked.insert(strKey);
  const auto it = m_values.find(strKey);
  if (it == m_values.end()) return dDefault;
  char* pEnd = nullptr;
  const double dValue = std::strtod(it->second.c_str(), &pEnd);
  if (it->second.empty() || *pEnd != '\0' || !(dValue >= dMin && dValue <= dMax)) {
    Fail(strKey + " must be a number from " + FormatBound(dMin) + " to " + FormatBound(dMax) + ": \"" +
         it->second + "\"");
    return dDefault;
  }
  return dValue;
}

std::string CScenarioFields::Text(const std::string& strKey, const std::string& strDefault) {
  m_asked.insert(strKey);
  const auto it = m_values.find(strKey);
  return it == m_values.end() ? strDefault : it->second;
}

void CScenarioFields::Pair(const std::string& strKey, const std::string& strDefault, int nMax, int* pnFirst,
                           int* pnSecond) {
  const std::string strValue = Text(strKey, strDefault);
  const size_t nColon = strValue.find(':');
  long lFirst = 0;
  long lSecond = 0;
  if (nColon == std::string::npos || !ParseInteger(strValue.substr(0, nColon), &lFirst) ||
      !ParseInteger(strValue.substr(nColon + 1), &lSecond) || lFirst < 0 || lFirst > nMax || lSecond < 0 ||
      lSecond > nMax) {
    Fail(strKey + " must be two numbers A:B from 0 to " + std::to_string(nMax) + ": \"" + strValue + "\"");
    return;
  }
  *pnFirst = static_cast<int>(lFirst);
  *pnSecond = static_cast<int>(lSecond);
}

int CScenarioFields::Choice(const std::string& strKey, const std::vector<std::string>& choices, int nDefault) {
  m_asked.insert(strKey);
  const auto it = m_values.find(strKey);
  if (it == m_values.end()) return nDefault;
  for (size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] == it->second) return static_cast<int>(i);
  }
  std::string strList;
  for (const std::string& strChoice : choices) strList += (strList.empty() ? "" : "|") + strChoice;
  Fail(strKey + " must be one of " + strList + ": \"" + it->second + "\"");
  return nDefault;
}

bool CScenarioFields::Ok(std::string* pstrError) const {
  if (!m_strError.empty()) {
    *pstrError = m_strError;
    return false;
  }
  for (const auto& value : m_values) {
    if (m_asked.count(value.first) == 0) {
      *pstrError = "unknown field " + value.first;
      return false;
    }
  }
  return true;
}
