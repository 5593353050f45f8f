// A scenario player that also answers the head unit as a module does: the
// first hello is answered with the module's identity, and the start command
// of a firmware download hands the line to a download receiver until the
// download is over; then the module starts afresh and identifies itself at
// the next hello.
#pragma once

#include <memory>
#include <string>

#include "Tools/ModuleSim/DownloadReceiver.h"
#include "Tools/ModuleSim/ScenarioPlayer.h"

struct DownloadOptions {
  DownloadFaults faults;
  DWORD dwBaudRate = 0;
  std::string strImagePath;  // where a completed image goes; "" nowhere
};

class CModulePlayer : public CScenarioPlayer {
 public:
  // identity: the payload of the identity message to answer with.
  CModulePlayer(CSimPort& port, std::ostream& output, ByteVector identity, DownloadOptions download = {});
  // Reports a download that the head unit left unfinished.
  void EndDownload();

 protected:
  void OnHostMessage(const BYTE* pMessage, int nLength) override;
  bool TakesRawBytes() const override;
  size_t TakeRawBytes(const BYTE* pData, size_t nCount) override;

 private:
  CSimPort& m_port;
  ByteVector m_identity;
  bool m_bIdentified = false;
  DownloadOptions m_download;
  std::unique_ptr<CDownloadReceiver> m_pDownload;
};
