#include "Comm/Orvanel/VehicleData.h"

AudioData g_dbAudioData;
ClimateData g_dbClimateData;
ModuleInfo g_dbModuleInfo;
SystemEventData g_dbSystemEventData;

AudioData g_guiAudioData;
ClimateData g_guiClimateData;
ModuleInfo g_guiModuleInfo;
SystemEventData g_guiSystemEventData;

AudioData::AudioData()
    : m_nDeckType(-1),
      m_byStatusCode(0),
      m_byPrevStatusCode(0),
      m_nVolumeShown(0),
      m_nMute(0),
      m_nMicMute(0),
      m_nSource(0),
      m_nPrevSource(0),
      m_nTreble(-20),
      m_nVolume(0),
      m_nBalance(0),
      m_nBass(-20),
      m_nFader(0),
      m_nMiddle(-20),
      m_nAvc(0),
      m_nScroll(0),
      m_nClock24h(0),
      m_strClock(L"0000"),
      m_nClockEdit(0),
      m_nDiscPlayMode(0),
      m_nUsbPlayMode(0),
      m_nIpodPlayMode(0),
      m_nSetupItem(1),
      m_nSetupFocus(0),
      m_nSetupSelection(0),
      m_nBand(0),
      m_nPreset(0),
      m_nBsm(0),
      m_nStereo(255),
      m_strTimeDisc(L"0000"),
      m_strTimeUsb(L"0000"),
      m_strTimeIpod(L"0000"),
      m_nIpodState(0),
      m_nUsbState(0),
      m_nAuxConnected(0),
      m_nPhoneIdle(1),
      m_nBtConnected(0),
      m_nPhoneActive(0),
      m_nCurrentDisc(1),
      m_nDiscLoaded{},
      m_nSoundFlags(0),
      m_nTextInfoId(0),
      m_nTextInfoValue(0),
      m_wDiscTrack(0),
      m_wUsbFile(0),
      m_wIpodFile(0),
      m_nTextInfoLevel(0),
      m_nListCount(0) {}

AudioData& AudioData::operator=(const AudioData& src) {
  if (this == &src) {
    return *this;
  }
  // -1 means the display database has no deck type yet; the value this copy
  // holds (from the settings file) stays until the module reports one.
  if (src.m_nDeckType != -1) {
    m_nDeckType = src.m_nDeckType;
  }
  m_byStatusCode = src.m_byStatusCode;
  m_byPrevStatusCode = src.m_byPrevStatusCode;
  m_nVolumeShown = src.m_nVolumeShown;
  m_nMute = src.m_nMute;
  m_nMicMute = src.m_nMicMute;
  m_nSource = src.m_nSource;
  m_nPrevSource = src.m_nPrevSource;
  m_nTreble = src.m_nTreble;
  m_nVolume = src.m_nVolume;
  m_nBalance = src.m_nBalance;
  m_nBass = src.m_nBass;
  m_nFader = src.m_nFader;
  m_nMiddle = src.m_nMiddle;
  m_nAvc = src.m_nAvc;
  m_nScroll = src.m_nScroll;
  m_nClock24h = src.m_nClock24h;
  m_strClock = src.m_strClock;
  m_nClockEdit = src.m_nClockEdit;
  m_nDiscPlayMode = src.m_nDiscPlayMode;
  m_nUsbPlayMode = src.m_nUsbPlayMode;
  m_nIpodPlayMode = src.m_nIpodPlayMode;
  m_strStatusLine1 = src.m_strStatusLine1;
  m_strStatusLine2 = src.m_strStatusLine2;
  m_nSetupItem = src.m_nSetupItem;
  m_nSetupFocus = src.m_nSetupFocus;
  m_nSetupSelection = src.m_nSetupSelection;
  m_nBand = src.m_nBand;
  m_nPreset = src.m_nPreset;
  m_nBsm = src.m_nBsm;
  m_nStereo = src.m_nStereo;
  m_strFrequency = src.m_strFrequency;
  m_strTimeDisc = src.m_strTimeDisc;
  m_strTimeUsb = src.m_strTimeUsb;
  m_strTimeIpod = src.m_strTimeIpod;
  m_nIpodState = src.m_nIpodState;
  m_nUsbState = src.m_nUsbState;
  m_nAuxConnected = src.m_nAuxConnected;
  m_nPhoneIdle = src.m_nPhoneIdle;
  m_nBtConnected = src.m_nBtConnected;
  m_nPhoneActive = src.m_nPhoneActive;
  m_strPhoneStatus = src.m_strPhoneStatus;
  m_strPhoneDetail = src.m_strPhoneDetail;
  m_nCurrentDisc = src.m_nCurrentDisc;
  for (int i = 0; i < kDiscSlotCount; ++i) {
    m_nDiscLoaded[i] = src.m_nDiscLoaded[i];
  }
  m_nSoundFlags = src.m_nSoundFlags;
  m_nTextInfoId = src.m_nTextInfoId;
  m_nTextInfoValue = src.m_nTextInfoValue;
  m_wDiscTrack = src.m_wDiscTrack;
  m_wUsbFile = src.m_wUsbFile;
  m_wIpodFile = src.m_wIpodFile;
  m_nTextInfoLevel = src.m_nTextInfoLevel;
  for (int i = 0; i < kTextLineCount; ++i) {
    m_strTextLines[i] = src.m_strTextLines[i];
  }
  m_nListCount = src.m_nListCount;
  for (int i = 0; i < kListItemCount; ++i) {
    m_strListItems[i] = src.m_strListItems[i];
  }
  return *this;
}

ClimateData::ClimateData()
    : m_nAirflow(0),
      m_nFanLevel(0),
      m_nDisplayState(0),
      m_nAc(0),
      m_nAuto(0),
      m_nTempUnit(1),
      m_nOutsideTemp(-99),
      m_dSetTemp(0.0),
      m_strClock(L"00:00") {}

ModuleInfo::ModuleInfo()
    : m_strVersion(L"N/A"),
      m_strModel(L"N/A"),
      m_strModelDetail(L"N/A"),
      m_nMakerCode(0),
      m_nNumber(0),
      m_nVehicleCode(0),
      m_dVoltage(0.0),
      m_nIllumination(0),
      m_nDimmerLevel(0) {}

ModuleInfo& ModuleInfo::operator=(const ModuleInfo& src) {
  m_strVersion = src.m_strVersion;
  m_strModel = src.m_strModel;
  m_strModelDetail = src.m_strModelDetail;
  m_nMakerCode = src.m_nMakerCode;
  m_nNumber = src.m_nNumber;
  m_nVehicleCode = src.m_nVehicleCode;
  m_dVoltage = src.m_dVoltage;
  m_nIllumination = src.m_nIllumination;
  m_nDimmerLevel = src.m_nDimmerLevel;
  return *this;
}

SystemEventData::SystemEventData() : m_nConsumed(0), m_byKey(0), m_nAction(0) {}
