#include "Tools/ModuleSim/DownloadReceiver.h"

#include <algorithm>
#include <cstdio>

#include "FWDownload/Downloader/DownloadFrameLayout.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Sync.h"

namespace {
// A late answer comes this long after the host has stopped waiting for it.
const DWORD kLateMarginMs = 100;
const DWORD kDoubleAckGapMs = 100;
const int kBitsPerByte = 10;

WORD ReadWord(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
}  // namespace

CDownloadReceiver::CDownloadReceiver(CSimPort& port, const DownloadFaults& faults, DWORD dwBaudRate)
    : m_port(port), m_faults(faults), m_dwBaudRate(dwBaudRate), m_qwStartUs(ClockNowMicroseconds()) {}

WORD CDownloadReceiver::Crc16Kermit(const BYTE* pData, size_t nCount) {
  // Bit by bit, independently of the head unit's table.
  WORD wCrc = 0;
  for (size_t i = 0; i < nCount; ++i) {
    wCrc ^= pData[i];
    for (int bit = 0; bit < 8; ++bit) wCrc = (wCrc & 1u) != 0 ? static_cast<WORD>((wCrc >> 1) ^ 0x8408u) : wCrc >> 1;
  }
  return wCrc;
}

size_t CDownloadReceiver::Take(const BYTE* pData, size_t nCount) {
  size_t nTaken = 0;
  while (nTaken < nCount && m_eState != STATE_OVER) {
    if (m_pending.empty() && pData[nTaken] != DOWNLOAD_FRAME_START) {
      // Something else than a frame: the host has gone back to the link.
      m_eState = STATE_OVER;
      break;
    }
    m_pending.push_back(pData[nTaken++]);
    ++m_nLineBytes;
    const int nLength = FrameLength();
    if (nLength < 0 || (nLength > 0 && m_pending.size() > static_cast<size_t>(nLength))) {
      // A damaged length: drop what came and wait for the next frame.
      ++m_nBadFrames;
      m_pending.clear();
    } else if (nLength > 0 && m_pending.size() == static_cast<size_t>(nLength)) {
      WaitForLine(m_nLineBytes);
      ByteVector frame;
      frame.swap(m_pending);
      OnFrame(frame.data(), nLength);
    }
  }
  return nTaken;
}

bool CDownloadReceiver::FitsAsDataFrame(const BYTE* pHeader) const {
  const size_t nBlock = ReadWord(pHeader + 1);
  return nBlock != 0 && nBlock <= DOWNLOAD_BLOCK_BYTES && nBlock <= m_dwSize - m_image.size();
}

int CDownloadReceiver::FrameLength() const {
  // A frame left unanswered comes again whatever the state has moved on to.
  if (!m_unanswered.empty() && m_pending.size() <= m_unanswered.size() &&
      std::equal(m_pending.begin(), m_pending.end(), m_unanswered.begin())) {
    return static_cast<int>(m_unanswered.size());
  }
  switch (m_eState) {
    case STATE_SIZE:
      return DOWNLOAD_SIZE_FRAME_BYTES + DOWNLOAD_CRC_BYTES;
    case STATE_CHECKSUM:
      return DOWNLOAD_CHECKSUM_FRAME_BYTES + DOWNLOAD_CRC_BYTES;
    case STATE_DATA: {
      if (m_pending.size() < DOWNLOAD_DATA_HEADER_BYTES) return 0;
      const size_t nBlock = ReadWord(&m_pending[1]);
      if (!FitsAsDataFrame(m_pending.data())) {
        // No data frame: the last frame again, whose answer came too late
        // for the head unit, or damage.
        const bool bAgain = m_pending.size() <= m_lastAccepted.size() &&
                            std::equal(m_pending.begin(), m_pending.end(), m_lastAccepted.begin());
        return bAgain ? static_cast<int>(m_lastAccepted.size()) : -1;
      }
      return static_cast<int>(DOWNLOAD_DATA_HEADER_BYTES + nBlock + 1 + DOWNLOAD_CRC_BYTES);
    }
    default:
      return -1;
  }
}

void CDownloadReceiver::OnFrame(const BYTE* pFrame, int nLength) {
  const ByteVector received(pFrame, pFrame + nLength);
  const bool bResend = (!m_unanswered.empty() && received == m_unanswered) ||
                       (m_eState == STATE_DATA && received == m_lastAccepted && !FitsAsDataFrame(pFrame));
  if (bResend) {
    // Accepted before; only the acknowledgement went missing.
    ++m_nResends;
    m_unanswered.clear();
    Acknowledge(0, 0);
  } else {
    const int nFrame = m_nFrames + 1;
    const DWORD dwHostWaitMs = HostWaitMs();
    ByteVector frame(pFrame, pFrame + nLength);
    if (m_faults.nBadCrc == nFrame && !m_bBadCrcInjected) {
      m_bBadCrcInjected = true;
      frame[1] ^= 0x40;
    }
    if (!Accept(frame.data(), nLength)) {
      ++m_nBadFrames;
      return;
    }
    ++m_nFrames;
    m_lastAccepted = frame;
    if (m_faults.nDropAck == nFrame || m_faults.nCorruptAck == nFrame || m_faults.nLateAck == nFrame) {
      m_unanswered = frame;
    }
    Acknowledge(nFrame, dwHostWaitMs);
  }
  if (m_bComplete && m_unanswered.empty()) m_eState = STATE_OVER;
}

bool CDownloadReceiver::Accept(const BYTE* pFrame, int nLength) {
  const int nBody = nLength - DOWNLOAD_CRC_BYTES;
  if (pFrame[0] != DOWNLOAD_FRAME_START || pFrame[nBody - 1] != DOWNLOAD_FRAME_END) return false;
  if (Crc16Kermit(pFrame, static_cast<size_t>(nBody)) != ReadWord(pFrame + nBody)) return false;
  switch (m_eState) {
    case STATE_SIZE:
      m_dwSize = static_cast<DWORD>(pFrame[1] | (pFrame[2] << 8) | (pFrame[3] << 16) | (pFrame[4] << 24));
      m_eState = m_dwSize == 0 ? STATE_CHECKSUM : STATE_DATA;
      return true;
    case STATE_DATA:
      m_image.insert(m_image.end(), pFrame + DOWNLOAD_DATA_HEADER_BYTES, pFrame + nBody - 1);
      if (m_image.size() >= m_dwSize) m_eState = STATE_CHECKSUM;
      return true;
    case STATE_CHECKSUM:
      if (pFrame[1] != DOWNLOAD_CHECKSUM_TAG) return false;
      if (ReadWord(pFrame + 2) != Crc16Kermit(m_image.data(), m_image.size())) {
        // The module keeps nothing it cannot verify.
        m_bChecksumMismatch = true;
        return false;
      }
      m_bComplete = true;
      return true;
    default:
      return false;
  }
}

void CDownloadReceiver::Acknowledge(int nFrame, DWORD dwHostWaitMs) {
  if (m_faults.bNoAck || (nFrame != 0 && m_faults.nDropAck == nFrame)) return;
  const BYTE abyAck[] = {DOWNLOAD_ACK};
  if (nFrame != 0 && m_faults.nCorruptAck == nFrame) {
    const BYTE abyCorrupt[] = {0x00, DOWNLOAD_ACK};
    m_port.Write(abyCorrupt, sizeof abyCorrupt);
    return;
  }
  if (nFrame != 0 && m_faults.nLateAck == nFrame) Sleep(dwHostWaitMs + kLateMarginMs);
  m_port.Write(abyAck, sizeof abyAck);
  ++m_nAcks;
  if (nFrame != 0 && m_faults.nDoubleAck == nFrame) {
    Sleep(kDoubleAckGapMs);
    m_port.Write(abyAck, sizeof abyAck);
    ++m_nAcks;
  }
}

DWORD CDownloadReceiver::HostWaitMs() const {
  switch (m_eState) {
    case STATE_SIZE:
      return DOWNLOAD_SIZE_WAIT_MS;
    case STATE_DATA:
      return DOWNLOAD_BLOCK_WAIT_MS;
    default:
      return DOWNLOAD_CHECKSUM_WAIT_MS;
  }
}

void CDownloadReceiver::WaitForLine(size_t nBytes) {
  if (m_dwBaudRate == 0) return;
  // The frame's last byte cannot have come before the line carried it.
  const ULONGLONG qwDueUs = m_qwStartUs + nBytes * kBitsPerByte * 1000000ull / m_dwBaudRate;
  const ULONGLONG qwNowUs = ClockNowMicroseconds();
  if (qwDueUs > qwNowUs) Sleep(static_cast<DWORD>((qwDueUs - qwNowUs + 999) / 1000));
}

std::string CDownloadReceiver::Summary() const {
  const char* pszResult = m_bComplete ? "complete" : (m_bChecksumMismatch ? "file-crc-mismatch" : "incomplete");
  char szLine[256];
  std::snprintf(szLine, sizeof szLine, "download %s size=%u received=%zu frames=%d acks=%d resends=%d bad=%d",
                pszResult, static_cast<unsigned>(m_dwSize), m_image.size(), m_nFrames, m_nAcks, m_nResends,
                m_nBadFrames);
  return szLine;
}
