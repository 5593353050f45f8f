// Hex text as the simulator reads and prints it: bytes as pairs of hex
// digits, printed upper case and separated by blanks.
#pragma once

#include <string>
#include <vector>

#include "Platform/Core/WinTypes.h"

using ByteVector = std::vector<BYTE>;

// Tokens separated by white space or commas, each an even number of hex
// digits ("7E", "0010C61F"). On bad input returns false with a message.
bool ParseHexBytes(const std::string& strText, ByteVector* pBytes, std::string* pstrError);
// One to four hex digits, with or without "0x".
bool ParseMessageId(const std::string& strText, WORD* pwId, std::string* pstrError);
std::string FormatHexBytes(const BYTE* pData, size_t nCount);
std::string FormatHexBytes(const ByteVector& bytes);
// The message as it travels: the id low byte first, then the payload.
ByteVector MessageBytes(WORD wId, const ByteVector& payload);
