#include "Tools/ModuleSim/ScenarioPlayer.h"

#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Sync.h"

namespace {
const int kPollMs = 5;
const DWORD kStaySliceMs = 1000;
}  // namespace

CScenarioPlayer::CScenarioPlayer(CSimPort& port, std::ostream& output) : m_port(port), m_output(output) {}

bool CScenarioPlayer::Play(const std::vector<ScenarioStep>& steps, const std::atomic<bool>& bStop) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const ScenarioStep& step = steps[i];
    ReceiveFor(step.dwDelayMs, bStop);
    if (bStop) return true;
    // The module says nothing else while it takes a download. A send cut
    // short by the stop is no failure of the line.
    if (!TakesRawBytes()) {
      if (step.bHasMessage && !SendMessage(step.message)) return bStop;
      for (const ByteVector& message : step.moreMessages) {
        if (!SendMessage(message)) return bStop;
      }
    }
    if (step.bLoop) i = static_cast<size_t>(-1);
  }
  // What has already arrived is still reported.
  ReceiveFor(0, bStop);
  return true;
}

void CScenarioPlayer::StayOnLine(const std::atomic<bool>& bStop) {
  while (!bStop) ReceiveFor(kStaySliceMs, bStop);
}

bool CScenarioPlayer::SendMessage(const ByteVector& message) {
  m_tx.EncodeFrame(message.data(), static_cast<SHORT>(message.size()));
  int nLength = 0;
  const BYTE* pFrame = m_tx.GetTxFrame(&nLength);
  bool bSent = nLength > 0 && m_port.Write(pFrame, static_cast<size_t>(nLength));
  m_tx.ClearTx();
  return bSent;
}

void CScenarioPlayer::ReceiveFor(DWORD dwMilliseconds, const std::atomic<bool>& bStop) {
  const DWORD dwStart = GetTickCount();
  BYTE abyBuffer[2048];
  do {
    int nRead = m_port.Read(abyBuffer, sizeof abyBuffer, dwMilliseconds == 0 ? 0 : kPollMs);
    if (nRead > 0) {
      Decode(abyBuffer, nRead);
    } else if (nRead < 0) {
      // A failed line is not fatal to the scenario; do not spin on it.
      Sleep(kPollMs);
    }
  } while (!bStop && GetTickCount() - dwStart < dwMilliseconds);
}

void CScenarioPlayer::Decode(const BYTE* pData, int nCount) {
  int i = 0;
  while (i < nCount) {
    if (TakesRawBytes()) {
      const size_t nTaken = TakeRawBytes(pData + i, static_cast<size_t>(nCount - i));
      i += static_cast<int>(nTaken);
      if (nTaken > 0) continue;
    }
    DecodeByte(pData[i++]);
  }
}

void CScenarioPlayer::DecodeByte(BYTE by) {
  switch (m_rx.ProcessRxByte(by)) {
    case CAsync::RX_FRAME_OK: {
      int nLength = 0;
      const BYTE* pMessage = m_rx.GetRxPayload(&nLength);
      OnHostMessage(pMessage, nLength);
      m_rx.ClearRx();
      break;
    }
    case CAsync::RX_OVERFLOW:
      OnOverflow();
      m_rx.ClearRx();
      break;
    case CAsync::RX_FRAME_BAD:
      OnBadFrame();
      m_rx.ClearRx();
      break;
    default:
      break;
  }
}

void CScenarioPlayer::OnHostMessage(const BYTE* pMessage, int nLength) {
  m_output << FormatHexBytes(pMessage, static_cast<size_t>(nLength)) << std::endl;
}

void CScenarioPlayer::OnBadFrame() { m_output << "bad" << std::endl; }

void CScenarioPlayer::OnOverflow() { m_output << "overflow" << std::endl; }
