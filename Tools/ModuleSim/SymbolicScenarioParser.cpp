#include "Tools/ModuleSim/SymbolicScenarioParser.h"

#include <cctype>

#include "Tools/ModuleSim/ModuleMessages.h"

namespace {

// A name starts with a letter that cannot begin a hex id.
bool IsName(const std::string& strWord) {
  if (strWord.empty() || !std::isalpha(static_cast<unsigned char>(strWord[0]))) return false;
  for (char ch : strWord) {
    if (!std::isxdigit(static_cast<unsigned char>(ch))) return true;
  }
  return false;
}

}  // namespace

bool CSymbolicScenarioParser::ParseLine(const std::string& strLine, ScenarioStep* pStep, std::string* pstrError) {
  const size_t nDelayEnd = strLine.find_first_of(" \t");
  if (nDelayEnd == std::string::npos) return CScenarioParser::ParseLine(strLine, pStep, pstrError);
  const size_t nNameStart = strLine.find_first_not_of(" \t", nDelayEnd);
  const size_t nNameEnd = strLine.find_first_of(" \t", nNameStart);
  const std::string strName = strLine.substr(nNameStart, nNameEnd - nNameStart);
  if (!IsName(strName)) return CScenarioParser::ParseLine(strLine, pStep, pstrError);

  // The delay is read as a raw line of only a delay.
  if (!CScenarioParser::ParseLine(strLine.substr(0, nDelayEnd), pStep, pstrError)) return false;
  const std::string strRest = nNameEnd == std::string::npos ? "" : strLine.substr(nNameEnd);
  if (strName == "loop") {
    if (strRest.find_first_not_of(" \t") != std::string::npos) {
      *pstrError = "loop takes no fields";
      return false;
    }
    pStep->bLoop = true;
    return true;
  }
  CScenarioFields fields;
  if (!fields.Parse(strRest, pstrError)) return false;
  std::vector<ByteVector> messages;
  bool bKnown = false;
  if (!BuildModuleMessages(strName, fields, &messages, &bKnown, pstrError)) return false;
  pStep->bHasMessage = !messages.empty();
  if (pStep->bHasMessage) {
    pStep->message = messages.front();
    pStep->moreMessages.assign(messages.begin() + 1, messages.end());
  }
  return true;
}
