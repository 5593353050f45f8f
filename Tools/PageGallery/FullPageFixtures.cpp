// The full-screen audio pages, their panels and popups, and the climate
// overlays of the full screen and the climate bar.
#include "Tools/PageGallery/PageFixture.h"

namespace {

void Fm(PageState& s) {
  s.audio.m_nSource = 0x01;
  s.audio.m_nBand = 2;
  s.audio.m_strFrequency = L"107.9";
  s.audio.m_nPreset = 3;
  s.audio.m_nStereo = 1;
}

void DiscsLoaded(AudioData& a) {
  a.m_nDeckType = 0;
  a.m_nDiscLoaded[0] = a.m_nDiscLoaded[1] = a.m_nDiscLoaded[3] = 1;
  a.m_nCurrentDisc = 2;
}

// The climate control running in AUTO with the air conditioning on.
void ClimateAuto(PageState& s) {
  s.climate.m_nDisplayState = 4;
  s.climate.m_nTempUnit = 1;
  s.climate.m_dSetTemp = 21.5;
  s.climate.m_nFanLevel = 5;
  s.climate.m_nAirflow = 2;
  s.climate.m_nAuto = 1;
  s.climate.m_nAc = 1;
  s.climate.m_nOutsideTemp = 23;
  s.module.m_dVoltage = 12.5;
}

void UsbFile(PageState& s) {
  s.audio.m_nSource = 0xA0;
  s.audio.m_nUsbState = 1;
  s.audio.m_wUsbFile = 42;
  s.audio.m_strTimeUsb = L"0145";
  s.audio.m_nUsbPlayMode = 1;
  TextLines(s.audio, L"Music/Favourites", L"아이유 - 좋은 날");
}

}  // namespace

const std::vector<PageFixture>& FullPageFixtures() {
  static const std::vector<PageFixture> fixtures = {
      {"audio-off",
       [](PageState& s) {
         s.nContentMode = CONTENT_OFF;
         s.nAutoReturnIndex = 1;
         s.timeClock = CTime(2024, 5, 1, 0, 5, 0);
       }},
      {"status-popup", [](PageState& s) { SetStatus(s.audio, 0x04); }},
      {"status-korean", [](PageState& s) { SetStatus(s.audio, 0xB0); }},
      {"status-phone-name",
       [](PageState& s) {
         s.audio.m_nSource = 0x50;
         s.audio.m_nBtConnected = 1;
         SetStatus(s.audio, 0xB3, L"Galaxy S24");
       }},
      {"status-ipod",
       [](PageState& s) {
         s.audio.m_nSource = 0x90;
         s.audio.m_nIpodState = 8;
         SetStatus(s.audio, 0x23);
       }},
      {"radio-fm", Fm},
      {"radio-fm-bsm",
       [](PageState& s) {
         Fm(s);
         s.audio.m_nBand = 3;
         s.audio.m_strFrequency = L"87.5";
         s.audio.m_nBsm = 1;
         s.audio.m_nStereo = 2;
         s.audio.m_nPreset = 0;
       }},
      {"radio-am",
       [](PageState& s) {
         s.audio.m_nSource = 0x01;
         s.audio.m_nBand = 1;
         s.audio.m_strFrequency = L"1611";
         s.audio.m_nPreset = 6;
         s.audio.m_nStereo = 0;
       }},
      {"cd-track",
       [](PageState& s) {
         s.audio.m_nSource = 0x80;
         DiscsLoaded(s.audio);
         s.audio.m_wDiscTrack = 7;
         s.audio.m_strTimeDisc = L"0312";
         s.audio.m_nDiscPlayMode = 3;
       }},
      {"disc-mp3-file",
       [](PageState& s) {
         s.audio.m_nSource = 0x81;
         DiscsLoaded(s.audio);
         s.audio.m_wDiscTrack = 12;
         s.audio.m_nDiscPlayMode = 5;
         TextLines(s.audio, L"Kind of Blue", L"Miles Davis - So What");
       }},
      {"disc-file",
       [](PageState& s) {
         s.audio.m_nSource = 0x83;
         DiscsLoaded(s.audio);
         s.audio.m_wDiscTrack = 3;
         s.audio.m_strTimeDisc = L"0207";
         s.audio.m_nDiscPlayMode = 8;
         TextLines(s.audio, L"ROOT/MP3", L"03 - Track Three.mp3");
       }},
      {"disc-text",
       [](PageState& s) {
         s.audio.m_nSource = 0x82;
         DiscsLoaded(s.audio);
         s.audio.m_nDiscPlayMode = 7;
         TextLines(s.audio, L"Disc text", L"A title far too long for its line, cut at the edge");
       }},
      {"usb-file", UsbFile},
      {"usb-text",
       [](PageState& s) {
         UsbFile(s);
         s.audio.m_nSource = 0xA2;
         s.audio.m_nUsbPlayMode = 4;
       }},
      {"ipod-file",
       [](PageState& s) {
         s.audio.m_nSource = 0x90;
         s.audio.m_nIpodState = 8;
         s.audio.m_wIpodFile = 5;
         s.audio.m_nTextInfoValue = 120;
         s.audio.m_strTimeIpod = L"0358";
         s.audio.m_nIpodPlayMode = 14;
         TextLines(s.audio, L"Playlist: Road trip", L"Queen - Don't Stop Me Now");
       }},
      {"ipod-folder",
       [](PageState& s) {
         s.audio.m_nSource = 0x91;
         s.audio.m_nIpodState = 8;
         TextLines(s.audio, L"Albums", L"A Night at the Opera");
       }},
      {"aux",
       [](PageState& s) {
         s.audio.m_nSource = 0x93;
         s.audio.m_nAuxConnected = 1;
       }},
      {"mp3-play",
       [](PageState& s) {
         s.audio.m_nSource = 0x51;
         s.audio.m_nBtConnected = 1;
         s.audio.m_nPhoneActive = 1;
       }},
      {"mute",
       [](PageState& s) {
         Fm(s);
         s.audio.m_nMute = 1;
         s.audio.m_nMicMute = 1;
         s.audio.m_nVolumeShown = 1;
       }},
      {"mic-mute",
       [](PageState& s) {
         s.audio.m_nSource = 0x50;
         s.audio.m_nBtConnected = 1;
         s.audio.m_nPhoneActive = 1;
         s.audio.m_nMicMute = 1;
       }},
      {"volume-popup",
       [](PageState& s) {
         Fm(s);
         s.audio.m_nVolumeShown = 1;
         s.audio.m_nVolume = 20;
       }},
      {"volume-max",
       [](PageState& s) {
         Fm(s);
         s.nContentMode = CONTENT_OFF;
         s.audio.m_nVolumeShown = 1;
         s.audio.m_nVolume = 35;
       }},
      {"setup-under-disc",
       [](PageState& s) {
         s.audio.m_nSource = 0x80;
         s.nContentMode = CONTENT_SETUP;
       }},
      {"climate-celsius",
       [](PageState& s) {
         Fm(s);
         ClimateAuto(s);
       }},
      {"climate-fahrenheit",
       [](PageState& s) {
         Fm(s);
         ClimateAuto(s);
         s.climate.m_nTempUnit = 2;
         s.climate.m_dSetTemp = 63.0;
         s.climate.m_nOutsideTemp = 75;
         s.climate.m_nAuto = 0;
         s.climate.m_nFanLevel = 8;
         s.climate.m_nAirflow = 4;
       }},
      {"climate-low-freezing",
       [](PageState& s) {
         Fm(s);
         ClimateAuto(s);
         s.climate.m_dSetTemp = 0.0;
         s.climate.m_nOutsideTemp = -40;
         s.climate.m_nAc = 0;
         s.climate.m_nFanLevel = 0;
         s.module.m_dVoltage = 9.9;
       }},
      {"climate-high-hot",
       [](PageState& s) {
         Fm(s);
         ClimateAuto(s);
         s.climate.m_nTempUnit = 2;
         s.climate.m_dSetTemp = 9999.0;
         s.climate.m_nOutsideTemp = 120;
         s.climate.m_nAuto = 0;
         s.climate.m_nAirflow = 5;
         s.module.m_dVoltage = 25.5;
       }},
      {"climate-airflow-only",
       [](PageState& s) {
         Fm(s);
         ClimateAuto(s);
         s.climate.m_nDisplayState = 8;
         s.climate.m_nAirflow = 3;
         s.climate.m_nOutsideTemp = -5;
       }},
      {"climate-bar-celsius",
       [](PageState& s) {
         ClimateAuto(s);
         s.nLayout = LAYOUT_CLIMATE_BAR;
       }},
      {"climate-bar-fahrenheit",
       [](PageState& s) {
         ClimateAuto(s);
         s.nLayout = LAYOUT_CLIMATE_BAR;
         s.climate.m_nTempUnit = 2;
         s.climate.m_dSetTemp = 72.0;
         s.climate.m_nOutsideTemp = -12;
         s.climate.m_nAc = 0;
         s.climate.m_nFanLevel = 2;
       }},
      {"climate-bar-airflow-only",
       [](PageState& s) {
         ClimateAuto(s);
         s.nLayout = LAYOUT_CLIMATE_BAR;
         s.climate.m_nDisplayState = 8;
         s.climate.m_nAirflow = 1;
         s.climate.m_nOutsideTemp = 5;
       }},
      // The most a full-screen paint draws: the bench paints it.
      {"busiest",
       [](PageState& s) {
         UsbFile(s);
         DiscsLoaded(s.audio);
         s.audio.m_nBtConnected = 1;
         s.audio.m_nPhoneActive = 1;
         s.audio.m_nAuxConnected = 1;
         s.audio.m_nVolumeShown = 1;
         s.audio.m_nVolume = 27;
         ClimateAuto(s);
       }},
  };
  return fixtures;
}
