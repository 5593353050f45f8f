// A scenario player that also answers the head unit as a module does: the
// first hello is answered with the module's identity.
#pragma once

#include "Tools/ModuleSim/ScenarioPlayer.h"

class CModulePlayer : public CScenarioPlayer {
 public:
  // identity: the payload of the identity message to answer with.
  CModulePlayer(CSimPort& port, std::ostream& output, ByteVector identity);

 protected:
  void OnHostMessage(const BYTE* pMessage, int nLength) override;

 private:
  ByteVector m_identity;
  bool m_bIdentified = false;
};
