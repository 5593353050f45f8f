#include "FWDownload/Downloader/DownloaderRx.h"

#include "FWDownload/Downloader/DownloadFrameLayout.h"
#include "FWDownload/Downloader/DownloaderTx.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/Serial/Comm.h"
#include "Platform/Window/Window.h"

namespace {

LPCTSTR ErrorText(DWORD dwError) {
  switch (dwError) {
    case 0x0001:
      return L"Input buffer overflow.";
    case 0x0002:
      return L"Buffer overrun.";
    case 0x0004:
      return L"Input parity error.";
    case 0x0008:
      return L"Framing error.";
    case 0x0010:
      return L"Break condition.";
    case 0x0100:
      return L"Output buffer full.";
    case 0x0400:
      return L"IO device error.";
    case 0x8000:
      return L"Unsupported mode.";
    default:
      return L"Unknown.";
  }
}
}  // namespace

CDownloaderRxBase::CDownloaderRxBase(WORD nPort, DWORD dwBaudRate)
    : CAsync(TRUE), m_nPort(nPort), m_dwBaudRate(dwBaudRate) {}

CDownloaderRxBase::~CDownloaderRxBase() { StopReceiveThread(); }

BOOL CDownloaderRxBase::StopReceiveThread() {
  if (m_hStopEvent == nullptr) return FALSE;
  // The event first: a thread that has no queue yet sees it before it could
  // show a box.
  SetEvent(m_hStopEvent);
  PostThreadMessage(m_dwThreadId, WM_QUIT, 0, 0);
  return CWorkerThread::Stop();
}

int CDownloaderRxBase::Run() {
  BYTE abyBuffer[kReadSize];
  // The thread's message queue, made before anything else, so that a stop
  // reaches a box it shows.
  MSG msg;
  PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
  while (!IsStopEventSet()) {
    const int nProbe = ProbePort(m_nPort);
    if (nProbe != PORT_AVAILABLE) {
      ReportProbeFailure(nProbe);
      WaitForSingleObject(m_hStopEvent, kRetryMs);
      continue;
    }
    if (OpenPort() != 0) {
      ClosePort();
      WaitForSingleObject(m_hStopEvent, kRetryMs);
      continue;
    }
    Start();
    while (!IsStopEventSet()) {
      DWORD dwRead = 0;
      if (Read(abyBuffer, kReadSize, &dwRead) == 0 && dwRead > 0) OnReceive(abyBuffer, dwRead);
      WaitForSingleObject(m_hStopEvent, kPollMs);
    }
    m_bPortOpen = FALSE;
    Stop();
    ClosePort();
    WaitForSingleObject(m_hStopEvent, kRetryMs);
  }
  return 1;
}

void CDownloaderRxBase::ReportProbeFailure(int nResult) {
  CString strText;
  strText.Format(L"Failed to open : COM %d - Error Code : %d", static_cast<int>(m_nPort), nResult);
  ::MessageBox(nullptr, strText, nullptr, MB_OK);
}

LONG CDownloaderRxBase::OpenPort() {
  if (m_nPort > kMaxPort) m_nPort = kMaxPort;
  CString strDevice;
  strDevice.Format(L"COM%d:", static_cast<int>(m_nPort));
  LONG lError = Open(strDevice, 0, 0, FALSE);
  if (lError == 0) lError = Setup(m_dwBaudRate, 8, NOPARITY, ONESTOPBIT);
  if (lError == 0) lError = SetReadTimeouts(READ_TIMEOUT_NONBLOCKING);
  if (lError != 0) return lError;
  m_bPortOpen = TRUE;
  return 0;
}

BOOL CDownloaderRxBase::ClosePort() {
  Close();
  return TRUE;
}

BOOL CDownloaderRxBase::SendFrame(const BYTE* pData, int nLength) {
  if (pData == nullptr || nLength < 1) return FALSE;
  EncodeFrame(pData, static_cast<SHORT>(nLength));
  int nFrameLength = 0;
  const BYTE* pFrame = GetTxFrame(&nFrameLength);
  LONG lError = ERROR_INVALID_PARAMETER;
  if (nFrameLength > 0) lError = Write(pFrame, static_cast<DWORD>(nFrameLength));
  ClearTx();
  return lError == 0 ? TRUE : FALSE;
}

BOOL CDownloaderRxBase::WriteRaw(const void* pData, DWORD dwLength) {
  if (!m_bPortOpen) return FALSE;
  Write(pData, dwLength);
  return TRUE;
}

LONG CDownloaderRxBase::Read(void* pData, DWORD dwLength, DWORD* pdwRead, LPOVERLAPPED lpOverlapped,
                             DWORD dwTimeout) {
  std::lock_guard<std::mutex> lock(m_ioLock);
  return CSerial::Read(pData, dwLength, pdwRead, lpOverlapped, dwTimeout);
}

LONG CDownloaderRxBase::Write(const void* pData, DWORD dwLength, DWORD* pdwWritten, LPOVERLAPPED lpOverlapped,
                              DWORD dwTimeout) {
  std::lock_guard<std::mutex> lock(m_ioLock);
  return CSerial::Write(pData, dwLength, pdwWritten, lpOverlapped, dwTimeout);
}

void CDownloaderRxBase::OnError() {
  const DWORD dwError = GetError();
  TRACE(L"%s : %s [Error Code : %d]\r\n", L"DNLD_RX", ErrorText(dwError), static_cast<int>(m_lLastError));
}

CDownloaderRx::CDownloaderRx(CDownloaderCtrl* pCtrl, WORD nPort, DWORD dwBaudRate, const CString& strFirmwarePath,
                             DWORD dwCommand)
    : CDownloaderRxBase(nPort, dwBaudRate), m_strFirmwarePath(strFirmwarePath), m_dwCommand(dwCommand),
      m_pCtrl(pCtrl) {}

CDownloaderRx::~CDownloaderRx() {
  StopReceiveThread();
  Stop();
}

BOOL CDownloaderRx::Start() {
  m_hAckEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
  // Known before its thread runs, so that the download is never taken for
  // done while it starts.
  m_pTx = new CDownloaderTx(this, m_dwCommand);
  return m_pTx.load()->Start();
}

BOOL CDownloaderRx::Stop() {
  CDownloaderTx* pTx = m_pTx.exchange(nullptr);
  if (pTx != nullptr) {
    pTx->Stop();
    delete pTx;
  }
  if (m_hAckEvent != nullptr) {
    CloseHandle(m_hAckEvent);
    m_hAckEvent = nullptr;
  }
  return TRUE;
}

BOOL CDownloaderRx::OnReceive(const BYTE* pData, DWORD dwLength) {
  if (dwLength > 0 && pData[0] == DOWNLOAD_ACK && m_hAckEvent != nullptr) SetEvent(m_hAckEvent);
  return TRUE;
}

BOOL CDownloaderRx::IsDone() {
  CDownloaderTx* pTx = m_pTx;
  return pTx == nullptr ? TRUE : pTx->IsDone();
}
