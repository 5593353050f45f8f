#include "FWDownload/Downloader/DownloaderCtrl.h"

#include <cstdio>

#include "CommonFiles/Serial/Serial.h"
#include "FWDownload/Downloader/DownloaderRx.h"
#include "FWDownload/FWDownloaderCallback.h"
#include "Platform/Core/Trace.h"
#include "Platform/System/FileSystem.h"

CDownloaderCtrl::CDownloaderCtrl(DWORD dwCommand)
    : m_nPort(1), m_dwBaudRate(115200), m_strFirmwarePath(L"NoFile"), m_dwCommand(dwCommand), m_pRx(nullptr),
      m_nLastPercent(-1), m_pCallback(nullptr) {}

CDownloaderCtrl::~CDownloaderCtrl() { Stop(); }

BOOL CDownloaderCtrl::Open(IFWDownloaderCallback* pCallback, int nPort, DWORD dwBaudRate,
                           const CString& strFirmwarePath) {
  m_pCallback = pCallback;
  FILE* pFile = _wfopen(strFirmwarePath, L"rb");
  if (pFile == nullptr) {
    TRACE(L"%s : Could not find the F/W file [%s].\r\n", L"QZ_DNLD_CTRL", strFirmwarePath.GetString());
    return FALSE;
  }
  std::fclose(pFile);
  if (CSerial::ProbePort(nPort) != CSerial::PORT_AVAILABLE) {
    TRACE(L"%s : Could not open serial port.\r\n", L"QZ_DNLD_CTRL");
    return FALSE;
  }
  m_nPort = nPort;
  m_dwBaudRate = dwBaudRate;
  m_strFirmwarePath = strFirmwarePath;
  return TRUE;
}

BOOL CDownloaderCtrl::Start() {
  m_pRx = new CDownloaderRx(this, static_cast<WORD>(m_nPort), m_dwBaudRate, m_strFirmwarePath, m_dwCommand);
  return m_pRx->CWorkerThread::Start(0);
}

BOOL CDownloaderCtrl::Stop() {
  if (m_pRx != nullptr) {
    m_pRx->StopReceiveThread();
    delete m_pRx;
    m_pRx = nullptr;
  }
  return TRUE;
}

BOOL CDownloaderCtrl::SetMessage(const CString& strMessage) {
  if (strMessage == m_strLastMessage) return FALSE;
  m_strLastMessage = strMessage;
  if (m_pCallback != nullptr) m_pCallback->OnDownloadMessage(strMessage);
  return TRUE;
}

BOOL CDownloaderCtrl::SetProgress(BYTE byPercent) {
  if (byPercent == m_nLastPercent) return FALSE;
  m_nLastPercent = byPercent;
  if (m_pCallback != nullptr) m_pCallback->OnDownloadProgress(byPercent);
  return TRUE;
}

void CDownloaderCtrl::SetSentFile(const SentFirmware& sent) { m_sentFile = sent; }

std::optional<SentFirmware> CDownloaderCtrl::GetSentFile() const { return m_sentFile; }

BOOL CDownloaderCtrl::IsDone() { return m_pRx == nullptr ? TRUE : m_pRx->IsDone(); }
