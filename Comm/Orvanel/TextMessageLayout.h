// The bytes that name the parts of the module's multi-frame text message
// (MSG_TEXT_INFO): its frame markers and the sub-ids of the texts. The module
// simulator includes this header too, so that both ends name the same bytes;
// how each end slices a text into frames and lays out its fields stays its
// own, so that a fault on either side still shows end to end.
#pragma once

#include "Platform/Core/WinTypes.h"

// Every frame is eight payload bytes. A first frame is TEXT_FIRST_FRAME, the
// text's length in bytes and its first six bytes; each continuation carries
// the next seven. The decoder takes any other first byte as a continuation;
// the module sends TEXT_NEXT_FRAME with a running count in the low nibble.
constexpr int TEXT_FRAME_BYTES = 8;
constexpr BYTE TEXT_FIRST_FRAME = 0x10;
constexpr BYTE TEXT_NEXT_FRAME = 0x20;

// Sub-ids, the first word of an assembled text. Any other sub-id is a text of
// two lines.
constexpr WORD TEXT_FIXED_LIST = 0x548A;  // names of 16 bytes each
constexpr WORD TEXT_LIST = 0x5492;        // names of the width given in the text
constexpr WORD TEXT_NAME = 0x5681;        // one name
// The type byte of a list's entries: UTF-16LE.
constexpr BYTE TEXT_LIST_TYPE = 0x11;

// The two-line texts that carry a 16-bit value before their lines.
inline BOOL TextHasValue(WORD wSubId) { return wSubId == 0x9045 || wSubId == 0x9145 || wSubId == 0x924D; }
