// The two callback interfaces of the vehicle link: the link hands every
// decoded message to an IVehicleMessageSink (the display database), and the
// display database tells an IDisplayDBSink (the main window) which record
// changed. Both are called on the link thread.
#pragma once

#include "Comm/Orvanel/VehicleData.h"
#include "Platform/Core/WinTypes.h"

class IVehicleMessageSink {
 public:
  // pPayload is valid only during the call; an implementation copies what it
  // keeps.
  virtual BOOL OnMessage(WORD wId, const BYTE* pPayload, int nLength) = 0;

 protected:
  ~IVehicleMessageSink() = default;
};

// The slot order is fixed; every record pointer names the display database's
// copy, valid for the whole run but rewritten by the next message.
class IDisplayDBSink {
 public:
  virtual int OnSoundSettingData(AudioData* pData) = 0;
  virtual int OnAudioModeData(AudioData* pData) = 0;
  virtual int OnDiscPlayData(AudioData* pData) = 0;
  virtual int OnTextInfoData(AudioData* pData) = 0;
  virtual int OnUsbPlayData(AudioData* pData) = 0;
  virtual int OnDiscSlotData(AudioData* pData) = 0;
  virtual int OnTunerData(AudioData* pData) = 0;
  virtual int OnIpodPlayData(AudioData* pData) = 0;
  virtual int OnClockData(AudioData* pData) = 0;
  virtual int OnPhoneData(AudioData* pData) = 0;
  virtual int OnClimateTempData(ClimateData* pData) = 0;
  virtual int OnClimateStatusData(ClimateData* pData) = 0;
  virtual int OnClimateClockData(ClimateData* pData) = 0;
  virtual int OnModuleStatusData(ModuleInfo* pData) = 0;
  virtual int OnSystemEventData(SystemEventData* pData) = 0;
  // Never called.
  virtual int OnReserved() = 0;
  // After every identity message that passes the range check, matched or not.
  virtual void OnModuleIdentified() = 0;

 protected:
  ~IDisplayDBSink() = default;
};
