#include "Comm/Orvanel/OrvanelSerial.h"

#include <climits>
#include <cstring>

#include "Comm/Orvanel/VehicleTables.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Kernel.h"
#include "Platform/Serial/Comm.h"

namespace {

const BYTE kHelloMessage[] = {0x00, 0x10};
const BYTE kStartMessage[] = {0x03, 0x10};

// On the platform's 0 (most urgent) to 255 scale: one above normal, as the
// GUI thread.
constexpr int kLinkPriority = 250;

}  // namespace

BOOL IsValidHostIdentity(const BYTE* pMessage) {
  const int nVehicle = pMessage[4] | (pMessage[5] << 8);
  const int nValue = pMessage[7] | (pMessage[8] << 8);
  return pMessage[2] < MAKER_CODE_COUNT && nVehicle < VEHICLE_CODE_COUNT && pMessage[6] <= 64 && nValue > 0 &&
         nValue < 5000;
}

void BuildHostIdentity(BYTE* pMessage) {
  pMessage[0] = LOBYTE(MSG_HOST_IDENTITY);
  pMessage[1] = HIBYTE(MSG_HOST_IDENTITY);
  pMessage[2] = HOST_MAKER_INDEX;
  pMessage[3] = HOST_NUMBER;
  pMessage[4] = LOBYTE(HOST_VEHICLE_INDEX);
  pMessage[5] = HIBYTE(HOST_VEHICLE_INDEX);
  pMessage[6] = HOST_VARIANT;
  pMessage[7] = LOBYTE(HOST_REVISION);
  pMessage[8] = HIBYTE(HOST_REVISION);
}

COrvanelSerial::COrvanelSerial()
    : CAsync(TRUE), m_nPort(kPort), m_nBaudRate(kBaudRate), m_pSink(nullptr), m_abyIdentity{} {}

COrvanelSerial::~COrvanelSerial() { Stop(); }

BOOL COrvanelSerial::SendFrame(const BYTE* pMessage, int nLength) {
  ASSERT(pMessage != nullptr);
  ASSERT(nLength >= 1);
  if (pMessage == nullptr || nLength < 1 || nLength > SHRT_MAX) {
    return FALSE;
  }
  EncodeFrame(pMessage, static_cast<SHORT>(nLength));
  int nFrameLength = 0;
  const BYTE* pFrame = GetTxFrame(&nFrameLength);
  BOOL bSent = FALSE;
  if (nFrameLength > 0) {
    DWORD dwWritten = 0;
    const LONG lError = Write(pFrame, static_cast<DWORD>(nFrameLength), &dwWritten, nullptr, INFINITE);
    // A frame cut short is not a frame the module will see.
    bSent = lError == 0 && dwWritten == static_cast<DWORD>(nFrameLength);
  }
  ClearTx();
  return bSent;
}

void COrvanelSerial::SendIdentification() {
  SendFrame(kHelloMessage, sizeof(kHelloMessage));
  BuildHostIdentity(m_abyIdentity);
  if (IsValidHostIdentity(m_abyIdentity)) {
    SendFrame(m_abyIdentity, HOST_IDENTITY_LENGTH);
  }
}

void COrvanelSerial::SendStartRequest() { SendFrame(kStartMessage, sizeof(kStartMessage)); }

LONG COrvanelSerial::OpenPort() {
  LONG lError = Open(m_strPortName, 4096, 4096, FALSE);
  if (lError == 0) {
    lError = Setup(static_cast<DWORD>(m_nBaudRate), 8, NOPARITY, ONESTOPBIT);
  }
  if (lError == 0) {
    lError = SetReadTimeouts(READ_TIMEOUT_NONBLOCKING);
  }
  return lError;
}

BOOL COrvanelSerial::ClosePort() {
  Close();
  return TRUE;
}

void COrvanelSerial::ReceiveFrames() {
  BYTE abyBuffer[kReadSize];
  DWORD dwRead = 0;
  if (Read(abyBuffer, kReadSize, &dwRead, nullptr, INFINITE) != 0) {
    return;
  }
  for (DWORD i = 0; i < dwRead; ++i) {
    switch (ProcessRxByte(abyBuffer[i])) {
      case RX_FRAME_OK: {
        int nLength = 0;
        const BYTE* pMessage = GetRxPayload(&nLength);
        if (nLength >= 2) {
          OnFrame(pMessage, nLength);
        }
        ClearRx();
        break;
      }
      case RX_OVERFLOW:
      case RX_FRAME_BAD:
        ClearRx();
        break;
      default:
        break;
    }
  }
}

void COrvanelSerial::OnFrame(const BYTE* pMessage, int nLength) {
  if (m_pSink == nullptr || nLength < 2) {
    return;
  }
  const WORD wId = static_cast<WORD>(pMessage[0] | (pMessage[1] << 8));
  m_pSink->OnMessage(wId, pMessage + 2, nLength - 2);
}

int COrvanelSerial::Run() {
  TRACE(L"Orvanel serial is started.\r\n");
  CeSetThreadPriority(GetCurrentThread(), kLinkPriority);
  m_strPortName.Format(L"COM%d:", m_nPort);

  while (!IsStopEventSet()) {
    if (ProbePortByName(m_strPortName) != PORT_AVAILABLE) {
      WaitForSingleObject(m_hStopEvent, kRetryMs);
      continue;
    }
    if (OpenPort() != 0) {
      ClosePort();
      WaitForSingleObject(m_hStopEvent, kRetryMs);
      continue;
    }

    DWORD dwLast = GetTickCount();
    SendIdentification();
    // Plain sleeps: a stop takes effect after the last of these pauses.
    for (int i = 0; i < kStartRequestCount; ++i) {
      SendStartRequest();
      Sleep(kStartRequestGapMs);
    }
    for (;;) {
      if (IsStopEventSet()) {
        ClosePort();
        WaitForSingleObject(m_hStopEvent, kRetryMs);
        break;
      }
      ReceiveFrames();
      // Unsigned arithmetic keeps the period across the wrap of the tick
      // count.
      if (GetTickCount() - dwLast >= kIdentityPeriodMs) {
        SendIdentification();
        dwLast = GetTickCount();
      }
      WaitForSingleObject(m_hStopEvent, kPollMs);
    }
  }

  TRACE(L"Orvanel serial is stopped.\r\n");
  return 1;
}
