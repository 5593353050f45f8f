// The audio bar, the setup pages and the Bluetooth and phone pages.
#include "Tools/PageGallery/PageFixture.h"

#include "Platform/Core/CodePage.h"

namespace {

void Bar(PageState& s, int nSource) {
  s.nLayout = LAYOUT_AUDIO_BAR;
  s.audio.m_nSource = nSource;
  s.audio.m_nBtConnected = 1;
}

void Setup(PageState& s, int nItem, int nFocus, int nSelection = 0) {
  s.nContentMode = CONTENT_SETUP;
  s.audio.m_nSource = 0x40;
  s.audio.m_nSetupItem = nItem;
  s.audio.m_nSetupFocus = nFocus;
  s.audio.m_nSetupSelection = nSelection;
}

// A call coming in and a call in progress, on the audio bar and on the
// phone status page alike.
void IncomingCall(AudioData& a) {
  a.m_nPhoneActive = 1;
  a.m_strPhoneStatus = L"전화가 왔습니다.";
  a.m_strPhoneDetail = L"010-1234-5678";
}

void CallInProgress(AudioData& a) {
  a.m_nPhoneActive = 1;
  a.m_strPhoneStatus = L"통화 중";
  a.m_strPhoneDetail = L"김철수";
}

// A name the module sent in the ANSI code page, converted as the list
// message handling converts it.
CString FromAnsi(const char* pszAnsi) {
  wchar_t szWide[64] = {};
  MultiByteToWideChar(CP_ACP, 0, pszAnsi, -1, szWide, 64);
  return szWide;
}

// Six phones, three sent as UTF-16 and three in the ANSI code page; the list
// shows the first five, one per slot.
void SixPhones(AudioData& a) {
  a.m_nListCount = 6;
  a.m_strListItems[0] = L"Galaxy S4";
  a.m_strListItems[1] = FromAnsi("\xB1\xE8\xC3\xB6\xBC\xF6\xC0\xC7 \xC6\xF9");  // 김철수의 폰
  a.m_strListItems[2] = L"iPhone 5s";
  a.m_strListItems[3] = FromAnsi("LG-F240");
  a.m_strListItems[4] = L"아이폰 5";
  a.m_strListItems[5] = FromAnsi("\xC8\xDE\xB4\xEB\xC6\xF9 2");  // 휴대폰 2
}

}  // namespace

const std::vector<PageFixture>& BarPageFixtures() {
  static const std::vector<PageFixture> fixtures = {
      {"audio-bar-off",
       [](PageState& s) {
         Bar(s, 0x00);
         s.nContentMode = CONTENT_OFF;
       }},
      {"audio-bar-status",
       [](PageState& s) {
         Bar(s, 0x80);
         SetStatus(s.audio, 0x04);
       }},
      {"audio-bar-status-korean",
       [](PageState& s) {
         Bar(s, 0x00);
         SetStatus(s.audio, 0xB0);
       }},
      {"audio-bar-volume",
       [](PageState& s) {
         Bar(s, 0x80);
         s.audio.m_nVolumeShown = 1;
         s.audio.m_nVolume = 23;
       }},
      {"audio-bar-volume-max",
       [](PageState& s) {
         Bar(s, 0x80);
         s.audio.m_nVolumeShown = 1;
         s.audio.m_nVolume = 40;
       }},
      {"audio-bar-mute",
       [](PageState& s) {
         Bar(s, 0xA0);
         s.audio.m_nMute = 1;
       }},
      {"audio-bar-mic-mute",
       [](PageState& s) {
         Bar(s, 0x50);
         s.audio.m_nPhoneActive = 1;
         s.audio.m_nMicMute = 1;
       }},
      {"audio-bar-am",
       [](PageState& s) {
         Bar(s, 0x01);
         s.audio.m_nBand = 1;
         s.audio.m_strFrequency = L"1611";
         s.audio.m_nPreset = 2;
       }},
      {"audio-bar-fm",
       [](PageState& s) {
         Bar(s, 0x01);
         s.audio.m_nBand = 2;
         s.audio.m_strFrequency = L"107.9";
         s.audio.m_nPreset = 3;
       }},
      {"audio-bar-fm2",
       [](PageState& s) {
         Bar(s, 0x01);
         s.audio.m_nBand = 3;
         s.audio.m_strFrequency = L"87.5";
       }},
      {"audio-bar-cd-track",
       [](PageState& s) {
         Bar(s, 0x80);
         s.audio.m_wDiscTrack = 7;
         s.audio.m_strTimeDisc = L"0312";
       }},
      {"audio-bar-disc-file",
       [](PageState& s) {
         Bar(s, 0x83);
         s.audio.m_wDiscTrack = 12;
         s.audio.m_strTimeDisc = L"0205";
         TextLines(s.audio, L"MP3 DISC", L"Track 12.mp3");
       }},
      {"audio-bar-usb-file",
       [](PageState& s) {
         Bar(s, 0xA0);
         s.audio.m_wUsbFile = 42;
         s.audio.m_strTimeUsb = L"0145";
         TextLines(s.audio, L"Music/Favourites", L"아이유 - 좋은 날");
       }},
      {"audio-bar-ipod-file",
       [](PageState& s) {
         Bar(s, 0x90);
         s.audio.m_wIpodFile = 5;
         s.audio.m_strTimeIpod = L"1059";
         TextLines(s.audio, L"Playlist", L"Yesterday");
       }},
      {"audio-bar-text",
       [](PageState& s) {
         Bar(s, 0xA2);
         TextLines(s.audio, L"The Beatles", L"Let It Be");
       }},
      {"audio-bar-aux",
       [](PageState& s) {
         Bar(s, 0x93);
         s.audio.m_nAuxConnected = 1;
       }},
      {"audio-bar-phone-incoming",
       [](PageState& s) {
         Bar(s, 0x50);
         IncomingCall(s.audio);
       }},
      {"audio-bar-phone-call",
       [](PageState& s) {
         Bar(s, 0x50);
         CallInProgress(s.audio);
       }},
      {"audio-bar-mp3-play", [](PageState& s) { Bar(s, 0x51); }},
      {"audio-bar-phone-registration",
       [](PageState& s) {
         Bar(s, 0x52);
         s.nContentMode = CONTENT_SETUP;
       }},
      {"audio-bar-setup",
       [](PageState& s) {
         Bar(s, 0x40);
         s.nContentMode = CONTENT_SETUP;
       }},

      {"setup-menu", [](PageState& s) { Setup(s, 3, 0); }},
      {"setup-menu-return", [](PageState& s) { Setup(s, 8, 0x10); }},
      {"setup-tone",
       [](PageState& s) {
         Setup(s, 1, 0x20);
         s.audio.m_nBass = 0;
         s.audio.m_nMiddle = -10;
         s.audio.m_nTreble = 7;
       }},
      {"setup-position",
       [](PageState& s) {
         Setup(s, 2, 0x10);
         s.audio.m_nFader = 3;
         s.audio.m_nBalance = -4;
       }},
      {"setup-avc",
       [](PageState& s) {
         Setup(s, 3, 0x10, 2);
         s.audio.m_nAvc = 1;
       }},
      {"setup-clock-12h",
       [](PageState& s) {
         Setup(s, 4, 0x10);
         s.audio.m_strClock = L"0905";
         s.audio.m_nClock24h = 0;
         s.audio.m_nClockEdit = 1;
       }},
      {"setup-clock-24h",
       [](PageState& s) {
         Setup(s, 4, 0x20, 2);
         s.audio.m_strClock = L"2359";
         s.audio.m_nClock24h = 1;
       }},
      {"setup-temp-unit",
       [](PageState& s) {
         Setup(s, 5, 0x10, 1);
         s.climate.m_nTempUnit = 2;
       }},
      {"setup-scroll",
       [](PageState& s) {
         Setup(s, 6, 0x10, 2);
         s.audio.m_nScroll = 1;
       }},

      {"bluetooth-menu", [](PageState& s) { Setup(s, 7, 0x20); }},
      {"bluetooth-question", [](PageState& s) { Setup(s, 7, 0x70, 1); }},
      {"bluetooth-list-connect",
       [](PageState& s) {
         Setup(s, 7, 0x20, 2);
         SixPhones(s.audio);
       }},
      {"bluetooth-list-priority",
       [](PageState& s) {
         Setup(s, 7, 0x30, 6);
         SixPhones(s.audio);
       }},
      {"bluetooth-list-delete",
       [](PageState& s) {
         Setup(s, 7, 0x60, 1);
         SixPhones(s.audio);
         s.audio.m_nListCount = 3;
       }},
      {"phone-status-incoming",
       [](PageState& s) {
         s.audio.m_nSource = 0x50;
         IncomingCall(s.audio);
       }},
      {"phone-status-call",
       [](PageState& s) {
         s.nContentMode = CONTENT_SETUP;
         s.audio.m_nSource = 0x50;
         CallInProgress(s.audio);
       }},
      {"phone-registration",
       [](PageState& s) {
         s.nContentMode = CONTENT_SETUP;
         s.audio.m_nSource = 0x52;
       }},
  };
  return fixtures;
}
