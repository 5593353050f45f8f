// The four vehicle-state records. Each exists twice: the display database's
// copy (g_db...), written by its message handlers on the link thread, and the
// main window's copy (g_gui...), which the drawing object paints from.
#pragma once

#include "Platform/Core/CString.h"
#include "Platform/Core/WinTypes.h"

// Audio sources, tuner, disc and media play state, phone, clock setting,
// sound and setup settings and the assembled texts: the fields of AudioData,
// which the compiler copies, so that no field can be left out of a copy.
struct AudioFields {
  AudioFields();

  static constexpr int kTextLineCount = 8;
  static constexpr int kListItemCount = 8;
  static constexpr int kDiscSlotCount = 6;

  int m_nDeckType;
  BYTE m_byStatusCode;
  BYTE m_byPrevStatusCode;
  int m_nVolumeShown;
  int m_nMute;
  int m_nMicMute;
  int m_nSource;
  int m_nPrevSource;
  int m_nTreble;
  int m_nVolume;
  int m_nBalance;
  int m_nBass;
  int m_nFader;
  int m_nMiddle;
  int m_nAvc;
  int m_nScroll;
  int m_nClock24h;
  CString m_strClock;
  int m_nClockEdit;
  int m_nDiscPlayMode;
  int m_nUsbPlayMode;
  int m_nIpodPlayMode;
  CString m_strStatusLine1;
  CString m_strStatusLine2;
  int m_nSetupItem;
  int m_nSetupFocus;
  int m_nSetupSelection;
  int m_nBand;
  int m_nPreset;
  int m_nBsm;
  int m_nStereo;
  CString m_strFrequency;
  CString m_strTimeDisc;
  CString m_strTimeUsb;
  CString m_strTimeIpod;
  int m_nIpodState;
  int m_nUsbState;
  int m_nAuxConnected;
  int m_nPhoneIdle;
  int m_nBtConnected;
  int m_nPhoneActive;
  CString m_strPhoneStatus;
  CString m_strPhoneDetail;
  int m_nCurrentDisc;
  int m_nDiscLoaded[kDiscSlotCount];
  int m_nSoundFlags;
  int m_nTextInfoId;
  WORD m_nTextInfoValue;
  WORD m_wDiscTrack;
  WORD m_wUsbFile;
  WORD m_wIpodFile;
  int m_nTextInfoLevel;
  CString m_strTextLines[kTextLineCount];
  int m_nListCount;
  CString m_strListItems[kListItemCount];
};

// The record: its fields and the main window's copy rule. It holds no field
// of its own, so that the compiler's copy of AudioFields copies them all.
struct AudioData : AudioFields {
  AudioData() = default;
  AudioData(const AudioData&) = default;
  // The main window's copy: every field, except that a deck type of -1
  // (nothing reported yet) keeps the value this record already holds.
  AudioData& operator=(const AudioData& src);
};
static_assert(sizeof(AudioData) == sizeof(AudioFields), "AudioData's fields belong in AudioFields");

// Climate control, outside temperature and the module's clock text.
struct ClimateData {
  ClimateData();
  ClimateData& operator=(const ClimateData& src) = default;
  ClimateData(const ClimateData&) = default;

  int m_nAirflow;
  int m_nFanLevel;
  int m_nDisplayState;
  int m_nAc;
  int m_nAuto;
  int m_nTempUnit;
  int m_nOutsideTemp;
  double m_dSetTemp;
  CString m_strClock;
};

// The controller module's identification, firmware version, battery voltage
// and lamp state.
struct ModuleInfo {
  ModuleInfo();
  ModuleInfo& operator=(const ModuleInfo& src) = default;
  ModuleInfo(const ModuleInfo&) = default;

  CString m_strVersion;
  CString m_strModel;
  CString m_strModelDetail;
  int m_nMakerCode;
  int m_nNumber;
  int m_nVehicleCode;
  double m_dVoltage;
  int m_nIllumination;
  int m_nDimmerLevel;
};

// The last key event from the vehicle.
struct SystemEventData {
  SystemEventData();

  int m_nConsumed;
  BYTE m_byKey;
  int m_nAction;
};

extern AudioData g_dbAudioData;
extern ClimateData g_dbClimateData;
extern ModuleInfo g_dbModuleInfo;
extern SystemEventData g_dbSystemEventData;

extern AudioData g_guiAudioData;
extern ClimateData g_guiClimateData;
extern ModuleInfo g_guiModuleInfo;
extern SystemEventData g_guiSystemEventData;
