// Reads a scenario: one step a line, "DELAY [ID [PAYLOAD]]" — a pause in
// milliseconds, then, when an id follows, the message with that 16-bit hex
// id and hex payload (e.g. "100 3006 01 00 10 00 00 00 00 00"). A line of
// only a delay is a pause. '#' starts a comment; blank lines are skipped.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "Tools/ModuleSim/HexText.h"

struct ScenarioStep {
  DWORD dwDelayMs = 0;
  bool bHasMessage = false;
  ByteVector message;  // id low byte, id high byte, payload
  // Sent right after the message, each in its own frame (the frames of a
  // multi-frame text).
  std::vector<ByteVector> moreMessages;
  // Start again from the first step.
  bool bLoop = false;
  int nLine = 0;
};

class CScenarioParser {
 public:
  virtual ~CScenarioParser() = default;

  // On failure the message names the file or line ("demo.scn:3: ...").
  bool ParseFile(const std::string& strPath, std::vector<ScenarioStep>* pSteps, std::string* pstrError);
  bool ParseStream(std::istream& input, const std::string& strName, std::vector<ScenarioStep>* pSteps,
                   std::string* pstrError);

 protected:
  // One line without its comment, not blank, trimmed. Derived parsers accept
  // further forms and hand the rest on to this one.
  virtual bool ParseLine(const std::string& strLine, ScenarioStep* pStep, std::string* pstrError);
};
