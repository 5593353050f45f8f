#include "Comm/Orvanel/VehicleData.h"

AudioData g_dbAudioData;
ClimateData g_dbClimateData;
ModuleInfo g_dbModuleInfo;
SystemEventData g_dbSystemEventData;

AudioData g_guiAudioData;
ClimateData g_guiClimateData;
ModuleInfo g_guiModuleInfo;
SystemEventData g_guiSystemEventData;

AudioFields::AudioFields()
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
  // -1 means the display database has no deck type yet; the value this copy
  // holds (from the settings file) stays until the module reports one.
  const int nDeckType = src.m_nDeckType != -1 ? src.m_nDeckType : m_nDeckType;
  AudioFields::operator=(src);
  m_nDeckType = nDeckType;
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

SystemEventData::SystemEventData() : m_nConsumed(0), m_byKey(0), m_nAction(0) {}
