#include "FWDownload/FWDownloaderManager.h"

#include "FWDownload/Downloader/DownloaderCtrl.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Sync.h"

CFWDownloaderManager g_fwDownloaderManager;

CFWDownloaderManager::CFWDownloaderManager()
    : m_pCtrl(nullptr), m_nFinished(0), m_dwCommand(0xF082), m_pCallback(nullptr) {}

CFWDownloaderManager::~CFWDownloaderManager() { Stop(); }

BOOL CFWDownloaderManager::SetFirmware(const CString& strFirmwarePath, DWORD dwCommand) {
  m_strFirmwarePath = strFirmwarePath;
  m_dwCommand = dwCommand;
  return TRUE;
}

BOOL CFWDownloaderManager::Start() {
  InterlockedExchange(&m_nFinished, 0);
  m_sentFile.reset();
  if (CWorkerThread::Start(0)) return TRUE;
  InterlockedExchange(&m_nFinished, 1);
  return FALSE;
}

BOOL CFWDownloaderManager::IsFinished() { return InterlockedCompareExchange(&m_nFinished, 0, 0) == 1; }

std::optional<SentFirmware> CFWDownloaderManager::GetSentFile() const { return m_sentFile; }

int CFWDownloaderManager::Run() {
  TRACE(L"%s : Start of F/W downloader manager.\r\n", L"FWDNLD_MGR");
  m_pCtrl = new CDownloaderCtrl(m_dwCommand);
  if (m_pCtrl->Open(m_pCallback, kPort, kBaudRate, m_strFirmwarePath)) m_pCtrl->Start();
  // A plain pause: a stop takes effect at the first check after it.
  Sleep(kSettleMs);
  while (!IsStopEventSet() && !m_pCtrl->IsDone()) WaitForSingleObject(m_hStopEvent, kPollMs);
  // Stopped first: the logic thread has ended, and what it recorded stays.
  m_pCtrl->Stop();
  m_sentFile = m_pCtrl->GetSentFile();
  delete m_pCtrl;
  m_pCtrl = nullptr;
  m_pCallback = nullptr;
  TRACE(L"%s : End of F/W downloader manager.\r\n", L"FWDNLD_MGR");
  InterlockedIncrement(&m_nFinished);
  return 1;
}
