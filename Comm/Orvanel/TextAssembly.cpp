#include "Comm/Orvanel/TextAssembly.h"

#include <cstring>

#include "Comm/Orvanel/TextMessageLayout.h"
#include "Platform/Core/CodePage.h"
#include "Platform/Core/Trace.h"

namespace {

constexpr BYTE kFixedListWidthByte = 0x50;
constexpr int kFixedListEntryWidth = 16;
constexpr TCHAR kReplacement = 0xFFFD;

BOOL IsHighSurrogate(unsigned u) { return u >= 0xD800 && u <= 0xDBFF; }
BOOL IsLowSurrogate(unsigned u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

CTextAssembly::CTextAssembly() : m_abyData{} { Reset(); }

void CTextAssembly::Reset() {
  m_byLength = 0;
  m_byCount = 0;
  // A one-byte count reaches only the first 256 bytes; the rest stays as the
  // constructor cleared it.
  std::memset(m_abyData, 0, kWritableSize);
}

void CTextAssembly::Start(BYTE byLength) {
  m_byLength = byLength;
  m_byCount = 0;
}

void CTextAssembly::Append(BYTE by) {
  if (!IsCollecting() || IsComplete()) {
    return;
  }
  m_abyData[m_byCount] = by;
  ++m_byCount;
}

BYTE CTextAssembly::ByteAt(int nPos) const { return nPos >= 0 && nPos < kBufferSize ? m_abyData[nPos] : 0; }

WORD CTextAssembly::WordAt(int nPos) const { return static_cast<WORD>(ByteAt(nPos) | (ByteAt(nPos + 1) << 8)); }

void CTextAssembly::Utf16TextAt(int nPos, int nBytes, CString& strText) const {
  // A text of at most 255 bytes has at most 128 characters. wchar_t holds a
  // whole code point here: surrogate pairs are joined, and a lone surrogate
  // is marked as unreadable.
  TCHAR szText[kMaxTextBytes / 2 + 2];
  int nChars = 0;
  unsigned uPendingHigh = 0;
  for (int i = 0; i < nBytes && i < kMaxTextBytes; i += 2) {
    // An odd last byte forms a character with a high byte of 0.
    const unsigned uHigh = i + 1 < nBytes ? ByteAt(nPos + i + 1) : 0;
    const unsigned uUnit = ByteAt(nPos + i) | (uHigh << 8);
    if (uUnit == 0) {
      break;
    }
    if (uPendingHigh != 0) {
      if (IsLowSurrogate(uUnit)) {
        szText[nChars++] = static_cast<TCHAR>(0x10000 + ((uPendingHigh - 0xD800) << 10) + (uUnit - 0xDC00));
        uPendingHigh = 0;
        continue;
      }
      szText[nChars++] = kReplacement;
      uPendingHigh = 0;
    }
    if (IsHighSurrogate(uUnit)) {
      uPendingHigh = uUnit;
    } else {
      szText[nChars++] = IsLowSurrogate(uUnit) ? kReplacement : static_cast<TCHAR>(uUnit);
    }
  }
  if (uPendingHigh != 0) {
    szText[nChars++] = kReplacement;
  }
  szText[nChars] = L'\0';
  strText = szText;
}

void CTextAssembly::AnsiTextAt(int nPos, int nBytes, CString& strText) const {
  char szBytes[kMaxTextBytes + 1];
  int nLength = 0;
  while (nLength < nBytes && nLength < kMaxTextBytes) {
    const BYTE by = ByteAt(nPos + nLength);
    if (by == 0) {
      break;
    }
    szBytes[nLength++] = static_cast<char>(by);
  }
  // Every byte gives at most one character.
  TCHAR szText[kMaxTextBytes + 1];
  const int nChars = nLength > 0 ? MultiByteToWideChar(CP_ACP, 0, szBytes, nLength, szText, kMaxTextBytes) : 0;
  szText[nChars > 0 ? nChars : 0] = L'\0';
  strText = szText;
}

void CTextAssembly::ParseList(int nPos, int nEntries, int nWidth, AudioData* pRec) const {
  const int nStored = nEntries < AudioData::kListItemCount ? nEntries : AudioData::kListItemCount;
  for (int i = 0; i < nStored; ++i) {
    Utf16TextAt(nPos + i * nWidth, nWidth, pRec->m_strListItems[i]);
  }
  pRec->m_nListCount = nStored;
}

void CTextAssembly::ParseTwoLines(WORD wSubId, AudioData* pRec) const {
  int nPos = 4;
  if (TextHasValue(wSubId)) {
    pRec->m_nTextInfoValue = static_cast<WORD>((ByteAt(nPos) << 8) | ByteAt(nPos + 1));
    nPos += 2;
  }
  pRec->m_nTextInfoLevel = 2;

  const BYTE byType1 = ByteAt(nPos);
  const int nLength1 = ByteAt(nPos + 1);
  nPos += 2;
  if (byType1 == 0x10 || byType1 == 0x11) {
    Utf16TextAt(nPos, nLength1, pRec->m_strTextLines[1]);
  } else if (byType1 == 0x00) {
    AnsiTextAt(nPos, nLength1, pRec->m_strTextLines[1]);
  }
  // A first text of an unknown type is skipped by its length, so that the
  // second text is still found where the module put it.
  nPos += nLength1;

  const BYTE byType2 = ByteAt(nPos);
  const int nLength2 = ByteAt(nPos + 1);
  nPos += 2;
  if (byType2 == 0x50 || byType2 == 0x51) {
    Utf16TextAt(nPos, nLength2, pRec->m_strTextLines[0]);
  } else if (byType2 == 0x40) {
    AnsiTextAt(nPos, nLength2, pRec->m_strTextLines[0]);
  }
}

void CTextAssembly::Parse(int /*nLength*/, AudioData* pRec) const {
  ASSERT(pRec != nullptr);
  if (pRec == nullptr) {
    return;
  }
  const WORD wSubId = WordAt(0);
  pRec->m_nTextInfoId = wSubId;
  switch (wSubId) {
    case TEXT_FIXED_LIST:
      if (ByteAt(3) == TEXT_LIST_TYPE && ByteAt(4) == kFixedListWidthByte) {
        ParseList(5, ByteAt(2), kFixedListEntryWidth, pRec);
      }
      break;
    case TEXT_LIST:
      if (ByteAt(3) == TEXT_LIST_TYPE) {
        ParseList(5, ByteAt(2), ByteAt(4), pRec);
      }
      break;
    case TEXT_NAME: {
      const BYTE byType = ByteAt(2);
      const int nLength = ByteAt(3);
      if (byType == 0x00) {
        AnsiTextAt(4, nLength, pRec->m_strListItems[0]);
        pRec->m_nListCount = 1;
      } else if (byType == 0x01 || byType == 0x11) {
        Utf16TextAt(4, nLength, pRec->m_strListItems[0]);
        pRec->m_nListCount = 1;
      }
      break;
    }
    default:
      ParseTwoLines(wSubId, pRec);
      break;
  }
}
