// The frame of the serial link to the controller module: message bytes,
// then the 16-bit frame check sequence (CRC-16/X-25, low byte first), all
// byte-stuffed, then the closing flag 0x7E. There is no opening flag.
#pragma once

#include "Platform/Core/WinTypes.h"

class CAsync {
 public:
  // Results of ProcessRxByte.
  enum {
    RX_FRAME_OK = 1,     // frame complete and intact: GetRxPayload, then ClearRx
    RX_OVERFLOW = 2,     // receive buffer overflowed; the count is already 0
    RX_MORE = 3,         // byte taken, frame not complete
    RX_FRAME_BAD = 4,    // closing flag, check failed: ClearRx
  };
  enum { BUFFER_SIZE = 4096 };

  explicit CAsync(BOOL bVerify);
  virtual ~CAsync() = default;

  // Encodes nothing (length 0) when the frame would not fit the buffer.
  void EncodeFrame(const BYTE* pData, SHORT nCount);
  const BYTE* GetTxFrame(int* pLen) const;
  void ClearTx();

  int ProcessRxByte(BYTE byData);
  // The message of the frame just completed, without its check sequence.
  const BYTE* GetRxPayload(int* pLen) const;
  void ClearRx();

  // The check sequence as sent: reflected CRC-16, init 0xFFFF, complemented.
  static WORD ComputeFcs(const BYTE* pData, int nCount);

 private:
  static BOOL EscapeByte(BYTE* pOut, BYTE byData);
  int CheckFrame(const BYTE* pData, int nCount) const;
  static WORD UpdateFcs(WORD wFcs, const BYTE* pData, int nCount);
  void AppendStuffed(BYTE byData);

  static const WORD s_awFcsTable[256];

  BOOL m_bVerify;
  BYTE m_abyRx[BUFFER_SIZE];
  int m_nRxCount = 0;
  BOOL m_bEscape = FALSE;
  BYTE m_abyTx[BUFFER_SIZE];
  int m_nTxLength = 0;
};
