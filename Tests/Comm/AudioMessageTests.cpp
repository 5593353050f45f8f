// Audio mode, disc slots, sound settings, clock, play states and tuner.
#include "Platform/Core/Trace.h"
#include "Tests/Comm/DisplayDBFixture.h"

namespace {

using Calls = std::vector<std::string>;

class AudioMessageTest : public DisplayDBTest {
 protected:
  void SetUp() override {
    DisplayDBTest::SetUp();
    Identify();
  }
  void AudioMode(int nSource, int nStatus, int nP2 = 0, int nP5 = 0, int nP6 = 0, int nP7 = 0) {
    Send(MSG_AUDIO_MODE, {nSource, 0, nP2, nStatus, 0, nP5, nP6, nP7});
  }
};

TEST_F(AudioMessageTest, DiscCodesAreStoredAsDeckCodesAndTrackTheDeckType) {
  struct Step {
    int nSource;
    int nStored, nPrev, nDeckType;
  };
  const Step steps[] = {
      {0x72, 0x82, 0x00, 1},  // a 0x7x code always counts as a change
      {0x72, 0x82, 0x82, 1},
      {0x01, 0x01, 0x82, 1},  // other codes leave the deck type
      {0x85, 0x85, 0x01, 0},
      {0x85, 0x85, 0x01, 0},  // no change: the previous source stays
      {0x75, 0x85, 0x85, 1},
      {0x70, 0x80, 0x85, 1},
      {0x76, 0x76, 0x80, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.nSource);
    AudioMode(step.nSource, 0);
    EXPECT_EQ(g_dbAudioData.m_nSource, step.nStored);
    EXPECT_EQ(g_dbAudioData.m_nPrevSource, step.nPrev);
    EXPECT_EQ(g_dbAudioData.m_nDeckType, step.nDeckType);
  }
  EXPECT_EQ(m_sink.Calls().size(), std::size(steps));
}

TEST_F(AudioMessageTest, StatusTextsFollowTheDeckTypeLeftByEarlierMessages) {
  Send(MSG_DISC_SLOTS, {3, 0, 0, 0});
  // Deck type -1: no number. The same message switches to the slotted deck,
  // but its own status text still uses the old deck type.
  AudioMode(0x81, 0x01);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"LOADING DISC");
  AudioMode(0x81, 0x01);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"LOADING DISC 3");
  EXPECT_EQ(g_dbAudioData.m_byPrevStatusCode, 0);
  AudioMode(0x81, 0x07);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"CHANGE DISC 3");
  EXPECT_EQ(g_dbAudioData.m_byPrevStatusCode, 0x01);
  AudioMode(0x71, 0x04);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"INSERT DISC 3");
  AudioMode(0x71, 0x04);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"INSERT DISC");
  AudioMode(0x71, 0x07);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"CHANGE DISC 3");
}

TEST_F(AudioMessageTest, StatusCodesGiveTheirTwoLines) {
  struct Case {
    int nCode;
    LPCWSTR pszLine1, pszLine2;
  };
  const Case cases[] = {
      {0x00, L"", L""},
      {0x05, L"WAIT", L""},
      {0x23, L"LOADING IPOD", L"FOLDER ▲▼ : MENU"},
      {0x55, L"0FF AIR", L""},
      {0x81, L"DISC ERROR", L""},
      {0xB0, L"휴대폰이 등록되었습니다.", L""},
      {0xB3, L"", L"연결 중"},
      {0xBE, L"", L"등록 해제"},
      {0xC1, L"블루투스 시스템 해제", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nCode);
    AudioMode(0x01, c.nCode);
    EXPECT_EQ(g_dbAudioData.m_strStatusLine1, c.pszLine1);
    EXPECT_EQ(g_dbAudioData.m_strStatusLine2, c.pszLine2);
  }
}

TEST_F(AudioMessageTest, PhoneNameStatusesUseTheFirstListEntryOnlyWhileTheListHasOne) {
  g_dbAudioData.m_strListItems[0] = L"Mina";
  AudioMode(0x50, 0xBD);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"");
  g_dbAudioData.m_nListCount = 1;
  AudioMode(0x50, 0xBD);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"Mina");
  EXPECT_EQ(g_dbAudioData.m_strStatusLine2, L"연결 우선 순위 변경");
}

TEST_F(AudioMessageTest, UnknownStatusCodeGivesEmptyLinesAndATraceLine) {
  CTraceCapture capture;
  AudioMode(0x01, 0x05);
  AudioMode(0x01, 0x3F);
  EXPECT_EQ(g_dbAudioData.m_strStatusLine1, L"");
  EXPECT_EQ(g_dbAudioData.m_strStatusLine2, L"");
  EXPECT_EQ(g_dbAudioData.m_byStatusCode, 0x3F);
  EXPECT_EQ(g_dbAudioData.m_byPrevStatusCode, 0x05);
  EXPECT_TRUE(capture.Contains(L"Message Display Value : 3F\r\n"));
}

TEST_F(AudioMessageTest, OverlaySetupAndAuxBytes) {
  struct Case {
    int nP2, nP5, nP6, nP7;
    int nVolumeShown, nMute, nMicMute, nAux, nItem, nFocus, nSelection;
  };
  const Case cases[] = {
      {0x10, 0x40, 0x23, 0x05, 1, 0, 0, 1, 3, 0x20, 5},
      {0x4F, 0xBF, 0xF8, 0xFF, 0, 1, 0, 0, 8, 0xF0, 15},
      {0x60, 0x00, 0x01, 0x00, 0, 0, 1, 0, 1, 0x00, 0},
      {0x5F, 0x40, 0x00, 0x10, 0, 0, 0, 1, 0, 0x00, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nP2);
    AudioMode(0x40, 0, c.nP2, c.nP5, c.nP6, c.nP7);
    const AudioData& rec = g_dbAudioData;
    EXPECT_EQ(rec.m_nVolumeShown, c.nVolumeShown);
    EXPECT_EQ(rec.m_nMute, c.nMute);
    EXPECT_EQ(rec.m_nMicMute, c.nMicMute);
    EXPECT_EQ(rec.m_nAuxConnected, c.nAux);
    EXPECT_EQ(rec.m_nSetupItem, c.nItem);
    EXPECT_EQ(rec.m_nSetupFocus, c.nFocus);
    EXPECT_EQ(rec.m_nSetupSelection, c.nSelection);
  }
}

TEST_F(AudioMessageTest, DiscSlotsTakeEveryOtherBit) {
  Send(MSG_DISC_SLOTS, {4, 0xFF, 0x45, 0xFA});
  EXPECT_EQ(m_sink.Calls(), Calls{"DiscSlot"});
  EXPECT_EQ(g_dbAudioData.m_nCurrentDisc, 4);
  const int expected[6] = {1, 1, 0, 1, 0, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g_dbAudioData.m_nDiscLoaded[i], expected[i]) << i;
  }
  Send(MSG_DISC_SLOTS, {6, 0, 0xAA, 0x05});
  const int expected2[6] = {0, 0, 0, 0, 1, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(g_dbAudioData.m_nDiscLoaded[i], expected2[i]) << i;
  }
}

TEST_F(AudioMessageTest, SoundSettingsAreOffsetFromTheModulesScale) {
  struct Case {
    std::vector<BYTE> payload;
    int nVolume, nBalance, nFader, nBass, nMiddle, nTreble, nFlags, nAvc, nScroll;
  };
  const Case cases[] = {
      {{255, 0, 0, 20, 10, 0, 0xA1, 0x01}, 63, -10, 10, 10, 0, -10, 0xA0, 1, 1},
      {{3, 20, 20, 0, 0, 20, 0x02, 0x11}, 0, 10, -10, -10, -10, 10, 0x00, 0, 1},
      {{100, 10, 10, 10, 10, 10, 0xF0, 0x02}, 25, 0, 0, 0, 0, 0, 0xF0, 0, 0},
  };
  for (const Case& c : cases) {
    Send(MSG_SOUND_SETTINGS, c.payload);
    const AudioData& rec = g_dbAudioData;
    EXPECT_EQ(rec.m_nVolume, c.nVolume);
    EXPECT_EQ(rec.m_nBalance, c.nBalance);
    EXPECT_EQ(rec.m_nFader, c.nFader);
    EXPECT_EQ(rec.m_nBass, c.nBass);
    EXPECT_EQ(rec.m_nMiddle, c.nMiddle);
    EXPECT_EQ(rec.m_nTreble, c.nTreble);
    EXPECT_EQ(rec.m_nSoundFlags, c.nFlags);
    EXPECT_EQ(rec.m_nAvc, c.nAvc);
    EXPECT_EQ(rec.m_nScroll, c.nScroll);
  }
}

TEST_F(AudioMessageTest, ClockSettingBits) {
  struct Case {
    int nP0, nP1;
    int n24h, nEdit;
    LPCWSTR pszClock;
  };
  const Case cases[] = {
      {0xB1, 0xE2, 1, 2, L"1230"},
      {0x00, 0x00, 0, 0, L"0000"},
      {0x7F, 0xF1, 0, 1, L"3163"},  // out-of-range values are shown as sent
      {0x24, 0x50, 0, 0, L"0905"},
  };
  for (const Case& c : cases) {
    Send(MSG_CLOCK, {c.nP0, c.nP1});
    EXPECT_EQ(g_dbAudioData.m_nClock24h, c.n24h);
    EXPECT_EQ(g_dbAudioData.m_nClockEdit, c.nEdit);
    EXPECT_EQ(g_dbAudioData.m_strClock, c.pszClock);
  }
  EXPECT_EQ(m_sink.Calls(), Calls(4, "Clock"));
}

TEST_F(AudioMessageTest, PlayStatesWriteTheirOwnSourceFields) {
  const std::vector<BYTE> payload = {0, 0x03, 0x3A, 0, 5, 8, 0, 200};
  Send(MSG_DISC_PLAY, payload);
  EXPECT_EQ(g_dbAudioData.m_strTimeDisc, L"033A");
  EXPECT_EQ(g_dbAudioData.m_wDiscTrack, 200);
  EXPECT_EQ(g_dbAudioData.m_nDiscPlayMode, 5);
  EXPECT_EQ(g_dbAudioData.m_strTimeUsb, L"0000");

  Send(MSG_USB_PLAY, {0, 0x12, 0x59, 0, 2, 1, 0, 17});
  EXPECT_EQ(g_dbAudioData.m_strTimeUsb, L"1259");
  EXPECT_EQ(g_dbAudioData.m_wUsbFile, 17);
  EXPECT_EQ(g_dbAudioData.m_nUsbState, 1);
  EXPECT_EQ(g_dbAudioData.m_nUsbPlayMode, 2);

  Send(MSG_IPOD_PLAY, {0, 0x99, 0x00, 0, 3, 8, 0, 255});
  EXPECT_EQ(g_dbAudioData.m_strTimeIpod, L"9900");
  EXPECT_EQ(g_dbAudioData.m_wIpodFile, 255);
  EXPECT_EQ(g_dbAudioData.m_nIpodState, 8);
  EXPECT_EQ(g_dbAudioData.m_nIpodPlayMode, 3);
  EXPECT_EQ(g_dbAudioData.m_strTimeDisc, L"033A");
  EXPECT_EQ(m_sink.Calls(), (Calls{"DiscPlay", "UsbPlay", "IpodPlay"}));
}

TEST_F(AudioMessageTest, TunerBandPresetScanAndFrequency) {
  struct Case {
    std::vector<BYTE> payload;
    int nBand, nPreset, nBsm, nStereo;
    LPCWSTR pszFrequency;
  };
  const Case cases[] = {
      {{0x31, 0x00, 0x08, 0}, 1, 8, 1, 0, L"531"},
      {{0x01, 0x00, 0x80, 1}, 1, 0, 0, 1, L"540"},
      {{0x61, 0x77, 0x70, 2}, 1, 6, 0, 2, L"2680"},
      {{0x22, 0x00, 0x00, 1}, 2, 2, 0, 1, L"87.5"},
      {{0x13, 205, 0x00, 0}, 3, 1, 0, 0, L"108.0"},
      {{0x03, 14, 0x08, 0}, 3, 8, 1, 0, L"88.9"},
      {{0x04, 14, 0x00, 0}, 4, 0, 0, 0, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszFrequency);
    Send(MSG_TUNER, c.payload);
    EXPECT_EQ(g_dbAudioData.m_nBand, c.nBand);
    EXPECT_EQ(g_dbAudioData.m_nPreset, c.nPreset);
    EXPECT_EQ(g_dbAudioData.m_nBsm, c.nBsm);
    EXPECT_EQ(g_dbAudioData.m_nStereo, c.nStereo);
    EXPECT_EQ(g_dbAudioData.m_strFrequency, c.pszFrequency);
  }
}

TEST_F(AudioMessageTest, PayloadShorterThanItsLayoutIsDroppedWhole) {
  struct Case {
    WORD wId;
    size_t nLayout;
    const char* pszCall;
  };
  const Case cases[] = {
      {MSG_AUDIO_MODE, 8, "AudioMode"},          {MSG_DISC_SLOTS, 4, "DiscSlot"},
      {MSG_SOUND_SETTINGS, 8, "SoundSetting"},   {MSG_CLOCK, 2, "Clock"},
      {MSG_PHONE_STATE, 3, "Phone"},             {MSG_IPOD_PLAY, 8, "IpodPlay"},
      {MSG_USB_PLAY, 8, "UsbPlay"},              {MSG_TUNER, 4, "Tuner"},
      {MSG_DISC_PLAY, 8, "DiscPlay"},            {MSG_SET_TEMP, 4, "ClimateStatus"},
      {MSG_CLIMATE_STATUS, 8, "ClimateStatus"},  {MSG_OUTSIDE_TEMP, 7, "ClimateTemp"},
      {MSG_CLIMATE_CLOCK, 2, "ClimateClock"},    {MSG_MODULE_STATUS, 8, "ModuleStatus"},
      {MSG_SYSTEM_EVENT, 3, "SystemEvent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszCall);
    m_sink.Clear();
    for (size_t n = 0; n < c.nLayout; ++n) {
      Send(c.wId, std::vector<BYTE>(n, 0x11));
    }
    EXPECT_TRUE(m_sink.Calls().empty());
    Send(c.wId, std::vector<BYTE>(c.nLayout, 0x11));
    EXPECT_EQ(m_sink.Calls(), Calls{c.pszCall});
  }
  // Nothing of the short messages reached the records.
  EXPECT_EQ(g_dbAudioData.m_nSource, 0x11);
  EXPECT_TRUE(m_db.IsIdentified());
}

}  // namespace
