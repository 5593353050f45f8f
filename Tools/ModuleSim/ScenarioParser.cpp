#include "Tools/ModuleSim/ScenarioParser.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "CommonFiles/Async/Async.h"

bool CScenarioParser::ParseFile(const std::string& strPath, std::vector<ScenarioStep>* pSteps,
                                std::string* pstrError) {
  std::ifstream input(strPath);
  if (!input) {
    *pstrError = "cannot read scenario " + strPath;
    return false;
  }
  return ParseStream(input, strPath, pSteps, pstrError);
}

bool CScenarioParser::ParseStream(std::istream& input, const std::string& strName,
                                  std::vector<ScenarioStep>* pSteps, std::string* pstrError) {
  std::vector<ScenarioStep> steps;
  std::string strLine;
  for (int nLine = 1; std::getline(input, strLine); ++nLine) {
    std::string::size_type nComment = strLine.find('#');
    if (nComment != std::string::npos) strLine.erase(nComment);
    size_t nFirst = strLine.find_first_not_of(" \t\r");
    if (nFirst == std::string::npos) continue;
    size_t nLast = strLine.find_last_not_of(" \t\r");
    ScenarioStep step;
    step.nLine = nLine;
    std::string strError;
    if (!ParseLine(strLine.substr(nFirst, nLast - nFirst + 1), &step, &strError)) {
      *pstrError = strName + ":" + std::to_string(nLine) + ": " + strError;
      return false;
    }
    steps.push_back(std::move(step));
  }
  if (input.bad()) {
    *pstrError = "cannot read scenario " + strName;
    return false;
  }
  // A loop goes back to the first step; without a delay on its way it
  // would spin the processor.
  bool bPaced = false;
  for (const ScenarioStep& step : steps) {
    bPaced = bPaced || step.dwDelayMs > 0;
    if (step.bLoop && !bPaced) {
      *pstrError = strName + ":" + std::to_string(step.nLine) + ": the loop has no delay";
      return false;
    }
  }
  *pSteps = std::move(steps);
  return true;
}

namespace {

bool FitsOneFrame(const ByteVector& message) {
  if (message.size() > 0x7FFF) return false;
  CAsync codec(TRUE);
  codec.EncodeFrame(message.data(), static_cast<SHORT>(message.size()));
  int nLength = 0;
  codec.GetTxFrame(&nLength);
  codec.ClearTx();
  return nLength > 0;
}

}  // namespace

bool CScenarioParser::ParseLine(const std::string& strLine, ScenarioStep* pStep, std::string* pstrError) {
  std::istringstream fields(strLine);
  std::string strDelay;
  std::string strId;
  fields >> strDelay >> strId;
  if (strDelay.empty() || strDelay.size() > 9 ||
      strDelay.find_first_not_of("0123456789") != std::string::npos) {
    *pstrError = "the delay must be a number of milliseconds: \"" + strDelay + "\"";
    return false;
  }
  pStep->dwDelayMs = static_cast<DWORD>(std::stoul(strDelay));
  if (strId.empty()) return true;

  WORD wId = 0;
  if (!ParseMessageId(strId, &wId, pstrError)) return false;
  std::string strPayload;
  std::getline(fields, strPayload);
  ByteVector payload;
  if (!ParseHexBytes(strPayload, &payload, pstrError)) return false;
  ByteVector message = MessageBytes(wId, payload);
  // Found here, not halfway through playing the scenario.
  if (!FitsOneFrame(message)) {
    *pstrError = "message too long for one frame";
    return false;
  }
  pStep->bHasMessage = true;
  pStep->message = std::move(message);
  return true;
}
