// The fields of a symbolic scenario line: "key=value" pairs and plain words,
// values in double quotes where they hold blanks ("line1=\"Hello you\"").
// Getters check and convert; the first bad field is kept as the error, so a
// message builder reads all its fields and asks Ok() once.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

class CScenarioFields {
 public:
  bool Parse(const std::string& strText, std::string* pstrError);

  // Decimal or 0x-hex integer in [nMin, nMax].
  int Int(const std::string& strKey, int nDefault, int nMin, int nMax);
  double Number(const std::string& strKey, double dDefault, double dMin, double dMax);
  std::string Text(const std::string& strKey, const std::string& strDefault);
  bool Has(const std::string& strKey) const { return m_values.count(strKey) != 0; }
  // Two numbers "A:B" (a time of day or a play time), each in [0, nMax].
  void Pair(const std::string& strKey, const std::string& strDefault, int nMax, int* pnFirst, int* pnSecond);
  // One of the listed words, as its index.
  int Choice(const std::string& strKey, const std::vector<std::string>& choices, int nDefault);
  const std::vector<std::string>& Words() const { return m_words; }

  // False when a field was bad or a key was never asked for (a misspelt
  // key would otherwise be ignored without a word).
  bool Ok(std::string* pstrError) const;
  // Records an error found by the caller; the first one is kept.
  void Fail(const std::string& strError);

 private:
  std::map<std::string, std::string> m_values;
  std::vector<std::string> m_words;
  std::set<std::string> m_asked;
  std::string m_strError;
};
