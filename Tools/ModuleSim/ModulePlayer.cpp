#include "Tools/ModuleSim/ModulePlayer.h"

#include <fstream>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/OrvanelSerial.h"
#include "FWDownload/Downloader/DownloadFrameLayout.h"

CModulePlayer::CModulePlayer(CSimPort& port, std::ostream& output, ByteVector identity, DownloadOptions download)
    : CScenarioPlayer(port, output), m_port(port), m_identity(std::move(identity)), m_download(std::move(download)) {}

void CModulePlayer::OnHostMessage(const BYTE* pMessage, int nLength) {
  CScenarioPlayer::OnHostMessage(pMessage, nLength);
  const bool bHello = nLength == 2 && pMessage[0] == LOBYTE(MSG_HOST_HELLO) && pMessage[1] == HIBYTE(MSG_HOST_HELLO);
  if (bHello && !m_bIdentified) {
    m_bIdentified = true;
    SendMessage(MessageBytes(MSG_MODULE_IDENTITY, m_identity));
  }
  const bool bDownload = nLength == 4 && pMessage[0] == LOBYTE(MSG_HOST_FW_UPDATE) &&
                         pMessage[1] == HIBYTE(MSG_HOST_FW_UPDATE) && pMessage[2] == 0 && pMessage[3] == 0;
  if (bDownload) {
    EndDownload();
    m_pDownload = std::make_unique<CDownloadReceiver>(m_port, m_download.faults, m_download.dwBaudRate);
  }
}

bool CModulePlayer::TakesRawBytes() const { return m_pDownload != nullptr; }

size_t CModulePlayer::TakeRawBytes(const BYTE* pData, size_t nCount) {
  const size_t nTaken = m_pDownload->Take(pData, nCount);
  if (m_pDownload->IsOver()) EndDownload();
  return nTaken;
}

void CModulePlayer::EndDownload() {
  if (m_pDownload == nullptr) return;
  if (m_pDownload->IsComplete() && !m_download.strImagePath.empty()) {
    const ByteVector& image = m_pDownload->Image();
    std::ofstream(m_download.strImagePath, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  }
  Output() << m_pDownload->Summary() << std::endl;
  m_pDownload.reset();
  // A module that took a download starts again and identifies itself anew.
  m_bIdentified = false;
}
