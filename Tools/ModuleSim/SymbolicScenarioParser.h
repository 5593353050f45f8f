// Scenario lines that name the module's messages beside the raw ones:
//   DELAY NAME [key=value ...] [words ...]   e.g. "500 mode source=0x01"
//   DELAY loop                                start again from the top (some
//                                             step up to it must have a delay)
// Raw lines ("DELAY ID PAYLOAD") are read as before; a line whose second
// field is a hex id is raw, so names never look like hex.
#pragma once

#include "Tools/ModuleSim/ScenarioParser.h"

class CSymbolicScenarioParser : public CScenarioParser {
 protected:
  bool ParseLine(const std::string& strLine, ScenarioStep* pStep, std::string* pstrError) override;
};
