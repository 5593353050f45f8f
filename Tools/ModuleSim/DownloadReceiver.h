// The module's side of a firmware download, for the simulator: after the
// start command it takes the raw frames by their lengths across reads,
// checks each frame's CRC-16/KERMIT, answers every accepted frame with one
// 0x55, checks the file CRC at the end and keeps the image. Faults can be
// injected per frame; frames count from 1, the size frame, through the data
// frames to the file-CRC frame. The frame layout and the host's waits are the
// head unit's own (DownloadFrameLayout.h), so that a late answer stays late;
// the CRC and the cutting of frames are this side's own.
#pragma once

#include <string>

#include "Platform/Kernel/KernelTypes.h"
#include "Tools/ModuleSim/HexText.h"
#include "Tools/ModuleSim/SimPort.h"

struct DownloadFaults {
  bool bNoAck = false;   // never acknowledge anything
  int nDropAck = 0;      // frame K is accepted but not acknowledged
  int nCorruptAck = 0;   // frame K is answered with 00 55 in place of 55
  int nLateAck = 0;      // frame K is acknowledged after the host's wait for it
  int nDoubleAck = 0;    // frame K is acknowledged twice, 100 ms apart
  int nBadCrc = 0;       // frame K arrives damaged (a bit flipped on the line)
};

class CDownloadReceiver {
 public:
  // dwBaudRate 0: the line is as fast as the pty.
  CDownloadReceiver(CSimPort& port, const DownloadFaults& faults, DWORD dwBaudRate);

  // Takes bytes of the download; returns how many it took. Once it returns
  // fewer than it was given, the download is over and the rest belongs to
  // the link again.
  size_t Take(const BYTE* pData, size_t nCount);
  bool IsOver() const { return m_eState == STATE_OVER; }
  bool IsComplete() const { return m_bComplete; }
  const ByteVector& Image() const { return m_image; }
  // One line: how the download went.
  std::string Summary() const;

  static WORD Crc16Kermit(const BYTE* pData, size_t nCount);

 private:
  enum State { STATE_SIZE, STATE_DATA, STATE_CHECKSUM, STATE_OVER };

  // The length of the frame at the front of the buffer with its CRC, 0 while
  // too little has come to tell, -1 when the front is no frame.
  int FrameLength() const;
  // A data frame's header (its first three bytes) that the download has room for.
  bool FitsAsDataFrame(const BYTE* pHeader) const;
  void OnFrame(const BYTE* pFrame, int nLength);
  bool Accept(const BYTE* pFrame, int nLength);
  // nFrame 0: the answer to a frame that came again.
  void Acknowledge(int nFrame, DWORD dwHostWaitMs);
  void WaitForLine(size_t nBytes);
  // How long the host waits for the answer to the frame now expected.
  DWORD HostWaitMs() const;

  CSimPort& m_port;
  DownloadFaults m_faults;
  DWORD m_dwBaudRate;
  ULONGLONG m_qwStartUs = 0;
  size_t m_nLineBytes = 0;

  State m_eState = STATE_SIZE;
  ByteVector m_pending;
  DWORD m_dwSize = 0;
  ByteVector m_image;
  int m_nFrames = 0;
  int m_nAcks = 0;
  int m_nBadFrames = 0;
  int m_nResends = 0;
  // A frame accepted without a prompt acknowledgement comes again.
  ByteVector m_unanswered;
  ByteVector m_lastAccepted;
  bool m_bComplete = false;
  bool m_bChecksumMismatch = false;
  bool m_bBadCrcInjected = false;
};
