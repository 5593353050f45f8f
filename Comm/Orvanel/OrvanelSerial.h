// The serial link to the vehicle's controller module. Its worker thread waits
// until the module's port can be opened, announces the head unit, then polls
// the port, decodes the frames and hands every intact message to the display
// database; every 5 seconds it repeats its identification.
#pragma once

#include "Comm/Orvanel/VehicleSinks.h"
#include "CommonFiles/Async/Async.h"
#include "CommonFiles/Serial/Serial.h"
#include "CommonFiles/Thread/WorkerThread.h"
#include "Platform/Core/CString.h"
#include "Platform/Core/WinTypes.h"

// Ids of the head unit's own messages.
enum : WORD {
  MSG_HOST_HELLO = 0x1000,
  MSG_HOST_START = 0x1003,
  MSG_HOST_IDENTITY = 0x1009,
};

constexpr int HOST_IDENTITY_LENGTH = 9;

// The range check of the head unit's identity message (9 bytes, id first).
BOOL IsValidHostIdentity(const BYTE* pMessage);
// Fills the 9-byte identity message from the build's identity values.
void BuildHostIdentity(BYTE* pMessage);

class COrvanelSerial : public CWorkerThread, public CSerial, public CAsync {
 public:
  static constexpr int kPort = 3;
  static constexpr int kBaudRate = 115200;
  static constexpr DWORD kRetryMs = 1000;
  static constexpr DWORD kPollMs = 20;
  static constexpr DWORD kIdentityPeriodMs = 5000;
  static constexpr DWORD kStartRequestGapMs = 100;
  static constexpr int kStartRequestCount = 3;
  static constexpr DWORD kReadSize = 2048;

  COrvanelSerial();
  // Stops the thread before the bases close the port under it.
  ~COrvanelSerial() override;

  // The receiver of the decoded messages; not owned. Set before Start.
  void SetDisplayDB(IVehicleMessageSink* pSink) { m_pSink = pSink; }

  int Run() override;

  // TRUE only when the whole frame was written.
  BOOL SendFrame(const BYTE* pMessage, int nLength);
  void SendIdentification();
  void SendStartRequest();
  LONG OpenPort();
  BOOL ClosePort();
  void ReceiveFrames();
  void OnFrame(const BYTE* pMessage, int nLength);

 private:
  int m_nPort;
  int m_nBaudRate;
  CString m_strPortName;
  IVehicleMessageSink* m_pSink;
  BYTE m_abyIdentity[HOST_IDENTITY_LENGTH];
};
