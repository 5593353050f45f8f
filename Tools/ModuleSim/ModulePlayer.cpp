#include "Tools/ModuleSim/ModulePlayer.h"

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/OrvanelSerial.h"

CModulePlayer::CModulePlayer(CSimPort& port, std::ostream& output, ByteVector identity)
    : CScenarioPlayer(port, output), m_identity(std::move(identity)) {}

void CModulePlayer::OnHostMessage(const BYTE* pMessage, int nLength) {
  CScenarioPlayer::OnHostMessage(pMessage, nLength);
  const bool bHello = nLength == 2 && pMessage[0] == LOBYTE(MSG_HOST_HELLO) && pMessage[1] == HIBYTE(MSG_HOST_HELLO);
  if (bHello && !m_bIdentified) {
    m_bIdentified = true;
    SendMessage(MessageBytes(MSG_MODULE_IDENTITY, m_identity));
  }
}
