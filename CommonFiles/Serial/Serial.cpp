#include "CommonFiles/Serial/Serial.h"

#include <cstring>

#include "Platform/Core/CString.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/File.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Kernel/Process.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/Serial/Comm.h"

namespace {
const DWORD kOpenEventMask = EV_RXCHAR | EV_BREAK | EV_ERR;
const UINT kAbortExitCode = 0x0FFFFFFF;

LONG LastPlatformError() { return static_cast<LONG>(::GetLastError()); }
}  // namespace

CSerial::~CSerial() {
  if (m_hPort != nullptr) Close();
}

LONG CSerial::Result(LONG lError) {
  m_lLastError = lError;
  return lError;
}

HANDLE CSerial::OpenDevice(LPCTSTR lpszDevice) {
  return CreateFile(lpszDevice, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

int CSerial::ProbePortByName(LPCTSTR lpszDevice) {
  HANDLE hPort = OpenDevice(lpszDevice);
  if (hPort != INVALID_HANDLE_VALUE) {
    CloseHandle(hPort);
    return PORT_AVAILABLE;
  }
  switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
      return PORT_NOT_AVAILABLE;
    case ERROR_ACCESS_DENIED:
      return PORT_IN_USE;
    default:
      return PORT_UNKNOWN_ERROR;
  }
}

int CSerial::ProbePort(int nPort) {
  CString strDevice;
  strDevice.Format(L"COM%d:", nPort > 256 ? 256 : nPort);
  return ProbePortByName(strDevice);
}

LONG CSerial::Open(LPCTSTR lpszDevice, DWORD dwInQueue, DWORD dwOutQueue, BOOL fOverlapped) {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort != nullptr) return Result(ERROR_ALREADY_INITIALIZED);
  HANDLE hPort = OpenDevice(lpszDevice);
  if (hPort == INVALID_HANDLE_VALUE) return Result(LastPlatformError());
  m_hPort = hPort;

  ASSERT(!fOverlapped);
  // The driver keeps its own buffer sizes; the queue sizes are only checked.
  if (dwInQueue != 0 || dwOutQueue != 0) {
    ASSERT(dwInQueue >= 16);
    ASSERT(dwOutQueue >= 16);
  }
  // The port stays open even when one of these fails; the caller sees it.
  SetMask(kOpenEventMask);
  SetReadTimeouts(READ_TIMEOUT_NONBLOCKING);
  return m_lLastError;
}

LONG CSerial::Close() {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) return ERROR_SUCCESS;
  CloseHandle(m_hPort);
  m_hPort = nullptr;
  return ERROR_SUCCESS;
}

BOOL CSerial::ReadState(DCB* pDcb, LONG* plError) {
  std::memset(pDcb, 0, sizeof(DCB));
  pDcb->DCBlength = sizeof(DCB);
  if (m_hPort == nullptr) {
    *plError = ERROR_INVALID_HANDLE;
    return FALSE;
  }
  if (!GetCommState(m_hPort, pDcb)) {
    *plError = LastPlatformError();
    return FALSE;
  }
  *plError = ERROR_SUCCESS;
  return TRUE;
}

LONG CSerial::Setup(DWORD dwBaudrate, BYTE byDataBits, BYTE byParity, BYTE byStopBits) {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  LONG lError;
  if (!ReadState(&dcb, &lError)) return Result(lError);
  dcb.BaudRate = dwBaudrate;
  dcb.ByteSize = byDataBits;
  dcb.Parity = byParity;
  dcb.StopBits = byStopBits;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_DISABLE;
  dcb.fRtsControl = RTS_CONTROL_DISABLE;
  dcb.fBinary = TRUE;
  dcb.fParity = TRUE;
  if (!SetCommState(m_hPort, &dcb)) return Result(LastPlatformError());
  return Result(ERROR_SUCCESS);
}

LONG CSerial::SetEventChar(BYTE byEventChar, BOOL fAdjustMask) {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  LONG lError;
  if (!ReadState(&dcb, &lError)) return Result(lError);
  dcb.EvtChar = static_cast<char>(byEventChar);
  if (fAdjustMask) SetMask(GetEventMask() | EV_RXFLAG);
  if (!SetCommState(m_hPort, &dcb)) return Result(LastPlatformError());
  return Result(ERROR_SUCCESS);
}

LONG CSerial::SetMask(DWORD dwMask) {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) return Result(ERROR_INVALID_HANDLE);
  if (!SetCommMask(m_hPort, dwMask)) return Result(LastPlatformError());
  m_dwEventMask = dwMask;
  return Result(ERROR_SUCCESS);
}

LONG CSerial::WaitEvent(LPOVERLAPPED lpOverlapped, DWORD dwTimeout) {
  CheckIoArguments(lpOverlapped, dwTimeout);
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) return Result(ERROR_INVALID_HANDLE);
  if (!WaitCommEvent(m_hPort, &m_dwLastEvent, nullptr)) return Result(LastPlatformError());
  return Result(ERROR_SUCCESS);
}

LONG CSerial::SetHandshaking(int nHandshake) {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  LONG lError;
  if (!ReadState(&dcb, &lError)) return Result(lError);
  switch (nHandshake) {
    case HANDSHAKE_OFF:
    case HANDSHAKE_SOFTWARE:
      dcb.fOutxCtsFlow = FALSE;
      dcb.fOutxDsrFlow = FALSE;
      dcb.fDtrControl = DTR_CONTROL_DISABLE;
      dcb.fRtsControl = RTS_CONTROL_DISABLE;
      dcb.fOutX = nHandshake == HANDSHAKE_SOFTWARE;
      dcb.fInX = nHandshake == HANDSHAKE_SOFTWARE;
      break;
    case HANDSHAKE_HARDWARE:
      dcb.fOutxCtsFlow = TRUE;
      dcb.fOutxDsrFlow = TRUE;
      dcb.fDtrControl = DTR_CONTROL_HANDSHAKE;
      dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
      dcb.fOutX = FALSE;
      dcb.fInX = FALSE;
      break;
    default:
      ASSERT(nHandshake == HANDSHAKE_OFF);
      return Result(E_INVALIDARG);
  }
  if (!SetCommState(m_hPort, &dcb)) return Result(LastPlatformError());
  return Result(ERROR_SUCCESS);
}

LONG CSerial::SetReadTimeouts(int nReadTimeout) {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) return Result(ERROR_INVALID_HANDLE);
  COMMTIMEOUTS timeouts;
  if (!GetCommTimeouts(m_hPort, &timeouts)) return Result(LastPlatformError());
  switch (nReadTimeout) {
    case READ_TIMEOUT_NONBLOCKING:
      timeouts.ReadIntervalTimeout = MAXDWORD;
      timeouts.ReadTotalTimeoutMultiplier = 0;
      timeouts.ReadTotalTimeoutConstant = 0;
      break;
    case READ_TIMEOUT_BLOCKING:
      timeouts.ReadIntervalTimeout = 0;
      timeouts.ReadTotalTimeoutMultiplier = 0;
      timeouts.ReadTotalTimeoutConstant = 0;
      break;
    default:
      ASSERT(nReadTimeout == READ_TIMEOUT_NONBLOCKING);
      return Result(E_INVALIDARG);
  }
  if (!SetCommTimeouts(m_hPort, &timeouts)) return Result(LastPlatformError());
  return Result(ERROR_SUCCESS);
}

LONG CSerial::GetBaudrate() {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  if (!ReadState(&dcb, &m_lLastError)) return -1;
  return static_cast<LONG>(dcb.BaudRate);
}

int CSerial::GetDataBits() {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  if (!ReadState(&dcb, &m_lLastError)) return -1;
  return dcb.ByteSize;
}

int CSerial::GetParity() {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  if (!ReadState(&dcb, &m_lLastError)) return -1;
  return dcb.fParity ? dcb.Parity : NOPARITY;
}

int CSerial::GetStopBits() {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  if (!ReadState(&dcb, &m_lLastError)) return -1;
  return dcb.StopBits;
}

int CSerial::GetHandshaking() {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  if (!ReadState(&dcb, &m_lLastError)) return -1;
  if (dcb.fDtrControl == DTR_CONTROL_HANDSHAKE && dcb.fRtsControl == RTS_CONTROL_HANDSHAKE) {
    return HANDSHAKE_HARDWARE;
  }
  if (dcb.fOutX && dcb.fInX) return HANDSHAKE_SOFTWARE;
  return HANDSHAKE_OFF;
}

DWORD CSerial::GetEventMask() {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) {
    m_lLastError = ERROR_INVALID_HANDLE;
    return 0;
  }
  return m_dwEventMask;
}

BYTE CSerial::GetEventChar() {
  m_lLastError = ERROR_SUCCESS;
  DCB dcb;
  if (!ReadState(&dcb, &m_lLastError)) return 0;
  return static_cast<BYTE>(dcb.EvtChar);
}

LONG CSerial::WriteString(LPCSTR pszString, DWORD* pdwWritten, LPOVERLAPPED lpOverlapped, DWORD dwTimeout) {
  CheckIoArguments(lpOverlapped, dwTimeout);
  DWORD dwLength = pszString != nullptr ? static_cast<DWORD>(std::strlen(pszString)) : 0;
  return Write(pszString, dwLength, pdwWritten, lpOverlapped, dwTimeout);
}

LONG CSerial::Write(const void* pData, DWORD dwLength, DWORD* pdwWritten, LPOVERLAPPED lpOverlapped,
                    DWORD dwTimeout) {
  CheckIoArguments(lpOverlapped, dwTimeout);
  m_lLastError = ERROR_SUCCESS;
  DWORD dwWritten = 0;
  if (pdwWritten == nullptr) pdwWritten = &dwWritten;
  *pdwWritten = 0;
  if (m_hPort == nullptr) return Result(ERROR_INVALID_HANDLE);
  if (!WriteFile(m_hPort, pData, dwLength, pdwWritten, nullptr)) return Result(LastPlatformError());
  return Result(ERROR_SUCCESS);
}

LONG CSerial::Read(void* pData, DWORD dwLength, DWORD* pdwRead, LPOVERLAPPED lpOverlapped, DWORD dwTimeout) {
  CheckIoArguments(lpOverlapped, dwTimeout);
  m_lLastError = ERROR_SUCCESS;
  DWORD dwRead = 0;
  if (pdwRead == nullptr) pdwRead = &dwRead;
  *pdwRead = 0;
  if (m_hPort == nullptr) return Result(ERROR_INVALID_HANDLE);
  // Bytes beyond what arrives keep a recognisable filler.
  std::memset(pData, 0xDC, dwLength);
  if (!ReadFile(m_hPort, pData, dwLength, pdwRead, nullptr)) return Result(LastPlatformError());
  return Result(ERROR_SUCCESS);
}

LONG CSerial::Purge() {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) return Result(ERROR_INVALID_HANDLE);
  if (!PurgeComm(m_hPort, PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR)) {
    return Result(LastPlatformError());
  }
  return Result(ERROR_SUCCESS);
}

LONG CSerial::Break() {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) return Result(ERROR_INVALID_HANDLE);
  SetCommBreak(m_hPort);
  Sleep(100);
  ClearCommBreak(m_hPort);
  return Result(ERROR_SUCCESS);
}

DWORD CSerial::GetLastEvent() {
  DWORD dwEvent = m_dwLastEvent & m_dwEventMask;
  m_dwLastEvent = 0;
  return dwEvent;
}

DWORD CSerial::GetError() {
  m_lLastError = ERROR_SUCCESS;
  if (m_hPort == nullptr) {
    m_lLastError = ERROR_INVALID_HANDLE;
    return 0;
  }
  DWORD dwErrors = 0;
  if (!ClearCommError(m_hPort, &dwErrors, nullptr)) {
    m_lLastError = LastPlatformError();
    return 0;
  }
  return dwErrors;
}

BOOL CSerial::ModemStatusBit(DWORD dwBit) {
  m_lLastError = ERROR_SUCCESS;
  DWORD dwStatus = 0;
  if (!GetCommModemStatus(m_hPort, &dwStatus)) {
    m_lLastError = LastPlatformError();
    return FALSE;
  }
  return (dwStatus & dwBit) != 0;
}

BOOL CSerial::GetCTS() { return ModemStatusBit(MS_CTS_ON); }

BOOL CSerial::GetDSR() { return ModemStatusBit(MS_DSR_ON); }

BOOL CSerial::GetRing() { return ModemStatusBit(MS_RING_ON); }

BOOL CSerial::GetRLSD() { return ModemStatusBit(MS_RLSD_ON); }

void CSerial::CheckIoArguments(LPOVERLAPPED lpOverlapped, DWORD dwTimeout) {
  if (lpOverlapped == nullptr && dwTimeout == INFINITE) return;
  // There is no window of this class to own a message box: the text goes to
  // the trace before the process ends with the same code.
  TRACE(L"Overlapped I/O and time-outs are not supported, when overlapped I/O is disabled.\r\n");
  DebugBreak();
  TerminateProcess(GetCurrentProcess(), kAbortExitCode);
}
