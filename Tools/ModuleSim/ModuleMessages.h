// The module's messages built from symbolic fields, as the symbolic scenario
// lines name them ("mode source=0x72 status=0x01"). Every builder gives the
// messages (id low byte first, then the payload) in the order the module
// sends them: one for most, the frame sequence of a multi-frame text.
#pragma once

#include <string>
#include <vector>

#include "Tools/ModuleSim/HexText.h"
#include "Tools/ModuleSim/ScenarioFields.h"

// False for an unknown name (pbKnown false) or a bad field (the message).
bool BuildModuleMessages(const std::string& strName, CScenarioFields& fields, std::vector<ByteVector>* pMessages,
                         bool* pbKnown, std::string* pstrError);

// The identity payload of the model the head unit expects.
ByteVector ExpectedIdentityPayload();

// A text as the module sends it: a first frame with the length and six
// bytes, then continuation frames of seven bytes, the last filled with 0.
std::vector<ByteVector> TextFrames(const ByteVector& text);
// Texts as the module encodes them: UTF-16LE, or the ANSI code page (CP949).
ByteVector Utf16Bytes(const std::string& strUtf8);
ByteVector AnsiBytes(const std::string& strUtf8);
