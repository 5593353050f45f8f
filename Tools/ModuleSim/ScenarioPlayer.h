// Plays a scenario to the head unit and reports what the head unit sends:
// one line of hex message bytes for each intact frame, "bad" for a damaged
// frame, "overflow" for an overflowed receive buffer.
#pragma once

#include <atomic>
#include <ostream>
#include <vector>

#include "CommonFiles/Async/Async.h"
#include "Tools/ModuleSim/ScenarioParser.h"
#include "Tools/ModuleSim/SimPort.h"

class CScenarioPlayer {
 public:
  CScenarioPlayer(CSimPort& port, std::ostream& output);
  virtual ~CScenarioPlayer() = default;
  CScenarioPlayer(const CScenarioPlayer&) = delete;
  CScenarioPlayer& operator=(const CScenarioPlayer&) = delete;

  // Each step waits its delay (on the platform clock, receiving meanwhile),
  // then sends its message. Returns false when a send failed; stops early
  // once bStop is set.
  bool Play(const std::vector<ScenarioStep>& steps, const std::atomic<bool>& bStop);
  // After the scenario the module stays on the line as a real one does:
  // it receives (and a derived player answers) until bStop is set.
  void StayOnLine(const std::atomic<bool>& bStop);
  bool SendMessage(const ByteVector& message);

 protected:
  // Hooks for every frame from the head unit; a derived player answers here.
  virtual void OnHostMessage(const BYTE* pMessage, int nLength);
  virtual void OnBadFrame();
  virtual void OnOverflow();
  // While a derived player takes the bytes raw (a firmware download), they
  // bypass the frame decoder. TakeRawBytes returns how many it took; it
  // takes at least one or stops taking.
  virtual bool TakesRawBytes() const { return false; }
  virtual size_t TakeRawBytes(const BYTE*, size_t) { return 0; }

  std::ostream& Output() { return m_output; }

 private:
  void ReceiveFor(DWORD dwMilliseconds, const std::atomic<bool>& bStop);
  void Decode(const BYTE* pData, int nCount);
  void DecodeByte(BYTE by);

  CSimPort& m_port;
  std::ostream& m_output;
  CAsync m_rx{TRUE};
  CAsync m_tx{TRUE};
};
