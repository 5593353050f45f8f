#include "Comm/Orvanel/TextAssembly.h"

#include <cstring>
#include <string>

#include "Platform/Core/CodePage.h"
#include "Platform/Core/Trace.h"

namespace {

constexpr WORD kSubIdFixedList = 0x548A;
constexpr WORD kSubIdList = 0x5492;
constexpr WORD kSubIdName = 0x5681;
constexpr BYTE kListType = 0x11;
constexpr BYTE kFixedListWidthByte = 0x50;
constexpr int kFixedListEntryWidth = 16;
constexpr TCHAR kReplacement = 0xFFFD;

BOOL IsHighSurrogate(unsigned u) { return u >= 0xD800 && u <= 0xDBFF; }
BOOL IsLowSurrogate(unsigned u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The sub-ids of two-line texts that carry a 16-bit value before the texts.
BOOL HasTextValue(WORD wSubId) { return wSubId == 0x9045 || wSubId == 0x9145 || wSubId == 0x924D; }

}  // namespace

CTextAssembly::CTextAssembly() { Reset(); }

void CTextAssembly::Reset() {
  m_byLength = 0;
  m_byCount = 0;
  std::memset(m_abyData, 0, sizeof(m_abyData));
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

CString CTextAssembly::Utf16TextAt(int nPos, int nBytes) const {
  std::wstring str;
  for (int i = 0; i < nBytes; i += 2) {
    // An odd last byte forms a character with a high byte of 0.
    const unsigned uHigh = i + 1 < nBytes ? ByteAt(nPos + i + 1) : 0;
    const unsigned uUnit = ByteAt(nPos + i) | (uHigh << 8);
    if (uUnit == 0) {
      break;
    }
    str.push_back(static_cast<TCHAR>(uUnit));
  }
  // wchar_t holds a whole code point here: join the surrogate pairs, and
  // mark a lone surrogate as unreadable.
  std::wstring strOut;
  for (size_t i = 0; i < str.size(); ++i) {
    const unsigned uUnit = static_cast<unsigned>(str[i]);
    if (IsHighSurrogate(uUnit) && i + 1 < str.size() && IsLowSurrogate(static_cast<unsigned>(str[i + 1]))) {
      const unsigned uLow = static_cast<unsigned>(str[++i]);
      strOut.push_back(static_cast<TCHAR>(0x10000 + ((uUnit - 0xD800) << 10) + (uLow - 0xDC00)));
    } else if (IsHighSurrogate(uUnit) || IsLowSurrogate(uUnit)) {
      strOut.push_back(kReplacement);
    } else {
      strOut.push_back(static_cast<TCHAR>(uUnit));
    }
  }
  return CString(strOut);
}

CString CTextAssembly::AnsiTextAt(int nPos, int nBytes) const {
  std::string bytes;
  for (int i = 0; i < nBytes; ++i) {
    const BYTE by = ByteAt(nPos + i);
    if (by == 0) {
      break;
    }
    bytes.push_back(static_cast<char>(by));
  }
  if (bytes.empty()) {
    return CString();
  }
  const int nLength = static_cast<int>(bytes.size());
  const int nChars = MultiByteToWideChar(CP_ACP, 0, bytes.data(), nLength, nullptr, 0);
  if (nChars <= 0) {
    return CString();
  }
  std::wstring str(static_cast<size_t>(nChars), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), nLength, &str[0], nChars);
  return CString(str);
}

void CTextAssembly::ParseList(int nPos, int nEntries, int nWidth, AudioData* pRec) const {
  const int nStored = nEntries < AudioData::kListItemCount ? nEntries : AudioData::kListItemCount;
  for (int i = 0; i < nStored; ++i) {
    pRec->m_strListItems[i] = Utf16TextAt(nPos + i * nWidth, nWidth);
  }
  pRec->m_nListCount = nStored;
}

void CTextAssembly::ParseTwoLines(WORD wSubId, AudioData* pRec) const {
  int nPos = 4;
  if (HasTextValue(wSubId)) {
    pRec->m_nTextInfoValue = static_cast<WORD>((ByteAt(nPos) << 8) | ByteAt(nPos + 1));
    nPos += 2;
  }
  pRec->m_nTextInfoLevel = 2;

  const BYTE byType1 = ByteAt(nPos);
  const int nLength1 = ByteAt(nPos + 1);
  nPos += 2;
  if (byType1 == 0x10 || byType1 == 0x11) {
    pRec->m_strTextLines[1] = Utf16TextAt(nPos, nLength1);
  } else if (byType1 == 0x00) {
    pRec->m_strTextLines[1] = AnsiTextAt(nPos, nLength1);
  }
  // A first text of an unknown type is skipped by its length, so that the
  // second text is still found where the module put it.
  nPos += nLength1;

  const BYTE byType2 = ByteAt(nPos);
  const int nLength2 = ByteAt(nPos + 1);
  nPos += 2;
  if (byType2 == 0x50 || byType2 == 0x51) {
    pRec->m_strTextLines[0] = Utf16TextAt(nPos, nLength2);
  } else if (byType2 == 0x40) {
    pRec->m_strTextLines[0] = AnsiTextAt(nPos, nLength2);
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
    case kSubIdFixedList:
      if (ByteAt(3) == kListType && ByteAt(4) == kFixedListWidthByte) {
        ParseList(5, ByteAt(2), kFixedListEntryWidth, pRec);
      }
      break;
    case kSubIdList:
      if (ByteAt(3) == kListType) {
        ParseList(5, ByteAt(2), ByteAt(4), pRec);
      }
      break;
    case kSubIdName: {
      const BYTE byType = ByteAt(2);
      const int nLength = ByteAt(3);
      if (byType == 0x00) {
        pRec->m_strListItems[0] = AnsiTextAt(4, nLength);
        pRec->m_nListCount = 1;
      } else if (byType == 0x01 || byType == 0x11) {
        pRec->m_strListItems[0] = Utf16TextAt(4, nLength);
        pRec->m_nListCount = 1;
      }
      break;
    }
    default:
      ParseTwoLines(wSubId, pRec);
      break;
  }
}
