// Collects the slices of a multi-frame text message and parses the finished
// text into the audio record.
#pragma once

#include "Comm/Orvanel/VehicleData.h"
#include "Platform/Core/CString.h"
#include "Platform/Core/WinTypes.h"

class CTextAssembly {
 public:
  static constexpr int kBufferSize = 1024;
  // The most a text can hold: its length is one byte.
  static constexpr int kMaxTextBytes = 255;
  static constexpr int kWritableSize = 256;

  CTextAssembly();

  // Forgets the text under way and clears the whole buffer.
  void Reset();
  // Begins a text of byLength bytes; a length of 0 announces nothing, so the
  // assembly stays idle.
  void Start(BYTE byLength);
  // Adds the next byte of the text under way; ignored while idle.
  void Append(BYTE by);
  BOOL IsCollecting() const { return m_byLength != 0; }
  BOOL IsComplete() const { return m_byLength != 0 && m_byCount == m_byLength; }
  BYTE GetLength() const { return m_byLength; }
  BYTE GetCount() const { return m_byCount; }

  // Parses the collected bytes into pRec. Reading is by position: anything
  // past the collected text, the end of the buffer included, reads as 0.
  void Parse(int nLength, AudioData* pRec) const;

 private:
  BYTE ByteAt(int nPos) const;
  WORD WordAt(int nPos) const;
  void Utf16TextAt(int nPos, int nBytes, CString& strText) const;
  void AnsiTextAt(int nPos, int nBytes, CString& strText) const;
  // Stores up to eight entries of nWidth bytes from nPos as UTF-16LE texts.
  void ParseList(int nPos, int nEntries, int nWidth, AudioData* pRec) const;
  void ParseTwoLines(WORD wSubId, AudioData* pRec) const;

  BYTE m_byLength;
  BYTE m_byCount;
  BYTE m_abyData[kBufferSize];
};
