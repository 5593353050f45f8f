// The display database's callbacks on the main window: each record handed
// over from the link thread against the main window's previous record, in
// a display mode, gives its ordered invalidations, its display switch, its
// posts to the navigation program and its settings file.
#include <thread>

#include "DialogFixture.h"
#include "Platform/Core/Trace.h"

namespace {

using D = COrvanelDrawMainV2;
using AudioSlot = int (IDisplayDBSink::*)(AudioData*);
using AudioEdit = void (*)(AudioData&);
using ClimateSlot = int (IDisplayDBSink::*)(ClimateData*);
using ClimateEdit = void (*)(ClimateData&);
using ModuleEdit = void (*)(ModuleInfo&);

void Unchanged(AudioData&) {}

class CallbackTest : public DialogFixture {
 protected:
  // Calls a slot as the display database does, from another thread, and
  // lets the GUI thread apply it.
  template <typename Record>
  void Deliver(int (IDisplayDBSink::*pfnSlot)(Record*), Record record) {
    IDisplayDBSink* pSink = m_pDlg.get();
    std::thread link([&] { (pSink->*pfnSlot)(&record); });
    link.join();
    AfxPumpWaitingMessages();
  }
};

struct AudioCase {
  const char* pszName;
  int nMode;
  int nLastMediaSource;
  AudioEdit previous;
  AudioSlot slot;
  AudioEdit change;
  std::vector<Inv> invalidations;
  int nModeAfter;
  Messages manager;
  int nLastMediaSourceAfter;
};

const AudioSlot kSound = &IDisplayDBSink::OnSoundSettingData;
const AudioSlot kMode = &IDisplayDBSink::OnAudioModeData;
const AudioSlot kDisc = &IDisplayDBSink::OnDiscPlayData;
const AudioSlot kText = &IDisplayDBSink::OnTextInfoData;
const AudioSlot kUsb = &IDisplayDBSink::OnUsbPlayData;
const AudioSlot kSlots = &IDisplayDBSink::OnDiscSlotData;
const AudioSlot kTuner = &IDisplayDBSink::OnTunerData;
const AudioSlot kIpod = &IDisplayDBSink::OnIpodPlayData;
const AudioSlot kClock = &IDisplayDBSink::OnClockData;
const AudioSlot kPhone = &IDisplayDBSink::OnPhoneData;

const int H = LAYOUT_HIDDEN;
const int F = LAYOUT_FULL;
const int A = LAYOUT_AUDIO_BAR;
const int C = LAYOUT_CLIMATE_BAR;

const std::vector<AudioCase>& AudioCases() {
  static const std::vector<AudioCase> cases = {
      {"volume level while hidden", H, 0, Unchanged, kSound, [](AudioData& a) { a.m_nVolume = 5; },
       {&D::InvalidateVolumeLevel, &D::InvalidateBarVolumeLevel, BarErased()}, A, {"1437 0 1"}, 0},
      {"volume level while full screen", F, 0, Unchanged, kSound, [](AudioData& a) { a.m_nVolume = 5; },
       {&D::InvalidateVolumeLevel, &D::InvalidateBarVolumeLevel, FullRedrawn()}, F, {}, 0},
      {"balance and treble each redraw the panel", H, 0, Unchanged, kSound,
       [](AudioData& a) {
         a.m_nBalance = 2;
         a.m_nTreble = 3;
       },
       {&D::InvalidatePanel, &D::InvalidatePanel, BarErased()}, A, {"1437 0 1"}, 0},
      {"sound flags set: a command, no bring-up", H, 0, Unchanged, kSound, [](AudioData& a) { a.m_nSoundFlags = 0x10; },
       {}, H, {"1440 126 0"}, 0},
      {"sound flags cleared", H, 0, [](AudioData& a) { a.m_nSoundFlags = 0x10; }, kSound,
       [](AudioData& a) { a.m_nSoundFlags = 0; }, {}, H, {"1440 125 0"}, 0},
      {"sound flags with a volume change: the command before the bring-up", H, 0, Unchanged, kSound,
       [](AudioData& a) {
         a.m_nVolume = 5;
         a.m_nSoundFlags = 0x10;
       },
       {&D::InvalidateVolumeLevel, &D::InvalidateBarVolumeLevel, BarErased()}, A, {"1440 126 0", "1437 0 1"}, 0},

      {"radio to disc while hidden", H, 0x01, [](AudioData& a) { a.m_nSource = 0x01; }, kMode,
       [](AudioData& a) { a.m_nSource = 0x80; },
       {&D::SetContentAudio, &D::SetBarContentAudio, &D::InvalidateDiscSlots, &D::InvalidateSourceTitle,
        &D::InvalidateBarSource, BarErased()},
       A, {"1437 0 1", "1440 139 0", "1440 139 0"}, 0x80},
      {"radio to the auxiliary input", H, 0x01, [](AudioData& a) { a.m_nSource = 0x01; }, kMode,
       [](AudioData& a) { a.m_nSource = 0x93; },
       {&D::SetContentAudio, &D::SetBarContentAudio, &D::InvalidateDiscSlots, &D::InvalidateSourceTitle,
        &D::InvalidateBarSource, BarErased()},
       A, {"1437 0 1", "1440 140 0", "1440 140 0"}, 0x93},
      {"auxiliary input to no source", H, 0x93, [](AudioData& a) { a.m_nSource = 0x93; }, kMode,
       [](AudioData& a) { a.m_nSource = 0x00; },
       {&D::SetContentOff, &D::SetBarContentOff, &D::InvalidateDiscSlots, &D::InvalidateSourceTitle,
        &D::InvalidateBarSource, BarErased()},
       A, {"1437 0 1", "1440 139 0"}, 0},
      {"disc to no source", H, 0x80, [](AudioData& a) { a.m_nSource = 0x80; }, kMode,
       [](AudioData& a) { a.m_nSource = 0x00; },
       {&D::SetContentOff, &D::SetBarContentOff, &D::InvalidateDiscSlots, &D::InvalidateSourceTitle,
        &D::InvalidateBarSource, BarErased()},
       A, {"1437 0 1", "1440 139 0"}, 0x80},
      {"setup from the audio bar after the auxiliary input", A, 0x93, [](AudioData& a) { a.m_nSource = 0x93; }, kMode,
       [](AudioData& a) { a.m_nSource = 0x40; },
       {&D::SetContentSetup, &D::InvalidateDiscSlots, &D::InvalidateSourceTitle, &D::InvalidateBarSource, FullErased(),
        FullRedrawn()},
       F, {"1437 1 -1", "1440 140 0"}, 0x93},
      {"phone registration while hidden", H, 0x01, [](AudioData& a) { a.m_nSource = 0x01; }, kMode,
       [](AudioData& a) { a.m_nSource = 0x52; },
       {&D::SetContentSetup, &D::InvalidateDiscSlots, &D::InvalidateSourceTitle, &D::InvalidateBarSource, FullErased(),
        FullRedrawn()},
       F, {"1437 1 -1", "1440 139 0"}, 0x01},
      {"phone status from no source", H, 0, Unchanged, kMode, [](AudioData& a) { a.m_nSource = 0x50; },
       {&D::SetContentAudio, &D::SetBarContentAudio, &D::InvalidateMessage, &D::InvalidateBarText,
        &D::InvalidateDiscSlots, &D::InvalidateSourceTitle, &D::InvalidateBarSource, BarErased()},
       A, {"1437 0 1", "1440 139 0"}, 0},
      {"disc to radio: no source title", H, 0x80, [](AudioData& a) { a.m_nSource = 0x80; }, kMode,
       [](AudioData& a) { a.m_nSource = 0x01; },
       {&D::SetContentAudio, &D::SetBarContentAudio, &D::InvalidateDiscSlots, BarErased()}, A,
       {"1437 0 1", "1440 139 0", "1440 139 0"}, 0x01},
      {"status message while the audio was off", H, 0, Unchanged, kMode,
       [](AudioData& a) {
         a.m_nSource = 0x80;
         a.m_byStatusCode = 2;
         a.m_strStatusLine1 = L"Loading";
       },
       {&D::SetContentAudio, &D::SetBarContentAudio, &D::InvalidateMessage, &D::InvalidateBarText, BarErased()}, A,
       {"1437 0 1", "1440 139 0", "1440 139 0"}, 0x80},
      {"the same status message again", H, 0x80,
       [](AudioData& a) {
         a.m_nSource = 0x80;
         a.m_byStatusCode = 2;
         a.m_strStatusLine1 = L"Loading";
       },
       kMode, Unchanged, {}, H, {}, 0x80},
      {"another status message while the disc plays", H, 0x80,
       [](AudioData& a) {
         a.m_nSource = 0x80;
         a.m_byStatusCode = 2;
         a.m_strStatusLine1 = L"Loading";
       },
       kMode, [](AudioData& a) { a.m_strStatusLine2 = L"Disc 2"; },
       {&D::InvalidateMessage, &D::InvalidateBarText, BarErased()}, A, {"1437 0 1"}, 0x80},
      {"a status message ends", H, 0x80,
       [](AudioData& a) {
         a.m_nSource = 0x80;
         a.m_byStatusCode = 2;
         a.m_strStatusLine1 = L"Loading";
       },
       kMode,
       [](AudioData& a) {
         a.m_byStatusCode = 0;
         a.m_byPrevStatusCode = 2;
         a.m_strStatusLine1 = L"";
       },
       {&D::SetContentAudio, &D::SetBarContentAudio, &D::InvalidateDiscSlots, BarErased()}, A, {"1437 0 1"}, 0x80},
      {"setup item and focus move", H, 0, [](AudioData& a) { a.m_nSource = 0x40; }, kMode,
       [](AudioData& a) {
         a.m_nSetupItem = 2;
         a.m_nSetupFocus = 0x10;
       },
       {&D::InvalidatePanel, &D::InvalidatePanel, FullErased(), FullRedrawn()}, F, {"1437 1 -1"}, 0},
      {"setup item on the phone registration page", H, 0, [](AudioData& a) { a.m_nSource = 0x52; }, kMode,
       [](AudioData& a) { a.m_nSetupItem = 2; }, {}, H, {}, 0},
      {"mute while the volume popup is up", H, 0, [](AudioData& a) { a.m_nVolumeShown = 1; }, kMode,
       [](AudioData& a) { a.m_nMute = 1; }, {&D::InvalidateMute, &D::InvalidateBarMute}, H, {}, 0},
      {"the volume popup closes", H, 0, [](AudioData& a) { a.m_nVolumeShown = 1; }, kMode,
       [](AudioData& a) { a.m_nVolumeShown = 0; }, {&D::InvalidateVolume, &D::InvalidateBarVolume}, H, {}, 0},
      {"the volume popup opens", H, 0, Unchanged, kMode, [](AudioData& a) { a.m_nVolumeShown = 1; },
       {&D::InvalidateVolume, &D::InvalidateBarVolume, BarErased()}, A, {"1437 0 1"}, 0},
      {"microphone mute", H, 0, Unchanged, kMode, [](AudioData& a) { a.m_nMicMute = 1; },
       {&D::InvalidateMute, &D::InvalidateBarMute, BarErased()}, A, {"1437 0 1"}, 0},
      {"auxiliary input plugged in", H, 0x01, [](AudioData& a) { a.m_nSource = 0x01; }, kMode,
       [](AudioData& a) { a.m_nAuxConnected = 1; }, {&D::InvalidateAuxLabel, BarErased()}, A, {"1437 0 1"}, 0x01},

      {"disc play time", H, 0, [](AudioData& a) { a.m_nSource = 0x80; }, kDisc,
       [](AudioData& a) { a.m_strTimeDisc = L"0105"; }, {&D::InvalidatePlayTime, &D::InvalidateBarPlayTime}, H, {}, 0},
      {"USB play time while the disc plays", H, 0, [](AudioData& a) { a.m_nSource = 0x80; }, kDisc,
       [](AudioData& a) { a.m_strTimeUsb = L"0105"; }, {}, H, {}, 0},
      {"disc track", H, 0, [](AudioData& a) { a.m_nSource = 0x80; }, kDisc, [](AudioData& a) { a.m_wDiscTrack = 3; },
       {&D::InvalidateTrackNumber, &D::InvalidateBarTrackNumber}, H, {}, 0},
      {"disc track of another disc page", H, 0, [](AudioData& a) { a.m_nSource = 0x81; }, kDisc,
       [](AudioData& a) { a.m_wDiscTrack = 3; }, {}, H, {}, 0},
      {"play mode", H, 0, [](AudioData& a) { a.m_nSource = 0x80; }, kDisc, [](AudioData& a) { a.m_nDiscPlayMode = 1; },
       {&D::InvalidatePlayMode, BarErased()}, A, {"1437 0 1"}, 0},
      {"play time after the phone status", H, 0,
       [](AudioData& a) {
         a.m_nSource = 0x80;
         a.m_nPrevSource = 0x50;
       },
       kDisc, [](AudioData& a) { a.m_strTimeDisc = L"0105"; },
       {&D::InvalidatePlayTime, &D::InvalidateBarPlayTime, &D::SetContentAudio}, H, {}, 0},
      {"text on the disc", H, 0, [](AudioData& a) { a.m_nSource = 0x80; }, kText, Unchanged,
       {&D::InvalidateMediaText, &D::InvalidateBarMediaText}, H, {}, 0},
      {"text on a disc list", H, 0, [](AudioData& a) { a.m_nSource = 0x81; }, kText, Unchanged,
       {&D::InvalidateMediaTextAlt, &D::InvalidateBarMediaTextAlt, BarErased()}, A, {"1437 0 1"}, 0},
      {"text on the radio", H, 0, [](AudioData& a) { a.m_nSource = 0x01; }, kText, Unchanged, {}, H, {}, 0},
      {"USB state", H, 0, [](AudioData& a) { a.m_nSource = 0xA0; }, kUsb, [](AudioData& a) { a.m_nUsbState = 1; },
       {&D::InvalidateUsbLabel, BarErased()}, A, {"1437 0 1"}, 0},
      {"USB state and play time", H, 0, [](AudioData& a) { a.m_nSource = 0xA0; }, kUsb,
       [](AudioData& a) {
         a.m_nUsbState = 1;
         a.m_strTimeUsb = L"0001";
       },
       {&D::InvalidateUsbLabel, &D::InvalidatePlayTime, &D::InvalidateBarPlayTime, BarErased()}, A, {"1437 0 1"}, 0},
      {"portable player state", H, 0, [](AudioData& a) { a.m_nSource = 0x90; }, kIpod,
       [](AudioData& a) { a.m_nIpodState = 8; }, {&D::InvalidateIpodLabel, BarErased()}, A, {"1437 0 1"}, 0},
      {"a disc loaded", H, 0, [](AudioData& a) { a.m_nSource = 0x80; }, kSlots,
       [](AudioData& a) { a.m_nDiscLoaded[2] = 1; }, {&D::InvalidateDiscSlots, BarErased()}, A, {"1437 0 1"}, 0},
      {"band", H, 0, [](AudioData& a) { a.m_nSource = 0x01; }, kTuner, [](AudioData& a) { a.m_nBand = 2; },
       {&D::InvalidateBand, &D::InvalidateSourceTitle, &D::InvalidateBarBand, &D::InvalidateBarSource, BarErased()}, A,
       {"1437 0 1"}, 0},
      {"stereo: redrawn, no bring-up", H, 0, [](AudioData& a) { a.m_nSource = 0x01; }, kTuner,
       [](AudioData& a) { a.m_nStereo = 1; }, {&D::InvalidateStereo}, H, {}, 0},
      {"preset", H, 0, [](AudioData& a) { a.m_nSource = 0x01; }, kTuner, [](AudioData& a) { a.m_nPreset = 3; },
       {&D::InvalidateBsm, &D::InvalidatePreset, &D::InvalidateBarPreset, BarErased()}, A, {"1437 0 1"}, 0},
      {"preset scan and frequency", H, 0, [](AudioData& a) { a.m_nSource = 0x01; }, kTuner,
       [](AudioData& a) {
         a.m_nBsm = 1;
         a.m_strFrequency = L"89.1";
       },
       {&D::InvalidateBsm, &D::InvalidateFrequency, &D::InvalidateBarFrequency, BarErased()}, A, {"1437 0 1"}, 0},
      {"clock setting", H, 0, Unchanged, kClock, [](AudioData& a) { a.m_strClock = L"0931"; },
       {&D::InvalidatePanel, BarErased()}, A, {"1437 0 1"}, 0},
      {"Bluetooth connected", H, 0, Unchanged, kPhone, [](AudioData& a) { a.m_nBtConnected = 1; },
       {&D::InvalidateBluetoothIcon, &D::InvalidateBarBluetoothIcon, BarErased()}, A, {"1437 0 1"}, 0},
      {"phone active", H, 0, Unchanged, kPhone, [](AudioData& a) { a.m_nPhoneActive = 1; },
       {&D::InvalidatePhoneIcon, &D::InvalidateBarPhoneIcon, BarErased()}, A, {"1437 0 1"}, 0},
      {"phone text while the phone is idle", H, 0, Unchanged, kPhone,
       [](AudioData& a) { a.m_strPhoneStatus = L"Mina"; }, {}, H, {}, 0},
      {"phone text in a call", H, 0, Unchanged, kPhone,
       [](AudioData& a) {
         a.m_nPhoneIdle = 0;
         a.m_strPhoneDetail = L"Mina";
       },
       {&D::InvalidateMessage, &D::InvalidateBarText, BarErased()}, A, {"1437 0 1"}, 0},
  };
  return cases;
}

TEST_F(CallbackTest, EachAudioChangeRedrawsSwitchesAndPostsAsItShould) {
  Start();
  for (const AudioCase& test : AudioCases()) {
    SCOPED_TRACE(test.pszName);
    SetMode(test.nMode);
    AudioData previous;
    test.previous(previous);
    g_guiAudioData = previous;
    m_pDlg->m_nLastMediaSource = test.nLastMediaSource;
    // Both drawing objects start from one content mode, so that a setter
    // swapped for another (they redraw the same places) still shows.
    m_pDlg->m_drawMain.SetContentOff();
    m_reference.SetContentOff();
    HeadlessClearInvalidations(m_referenceWnd.m_hWnd);
    ForgetAll();
    AudioData record = previous;
    test.change(record);
    Deliver(test.slot, record);
    EXPECT_EQ(TakeInvalidations(), Expand(test.invalidations));
    EXPECT_EQ(m_pDlg->m_drawMain.GetContentMode(), m_reference.GetContentMode());
    EXPECT_EQ(m_pDlg->GetDisplayMode(), test.nModeAfter);
    EXPECT_EQ(TakeManagerMessages(), test.manager);
    EXPECT_EQ(m_pDlg->m_nLastMediaSource, test.nLastMediaSourceAfter);
  }
}

TEST_F(CallbackTest, UnknownSourcesAreDroppedButClockAndPhoneStillCopy) {
  Start();
  g_guiAudioData.m_nSource = 0x01;
  ForgetAll();
  AudioData record;
  record.m_nSource = 0x60;
  record.m_nVolume = 9;
  record.m_nSoundFlags = 0x20;
  for (AudioSlot slot : {kSound, kMode, kDisc, kText, kSlots, kTuner}) Deliver(slot, record);
  EXPECT_EQ(g_guiAudioData.m_nSource, 0x01);
  EXPECT_EQ(g_guiAudioData.m_nVolume, 0);
  EXPECT_TRUE(TakeInvalidations().empty());
  EXPECT_TRUE(TakeManagerMessages().empty());
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);

  record.m_strClock = L"1200";
  Deliver(kClock, record);
  EXPECT_EQ(g_guiAudioData.m_strClock, CString(L"1200"));
  EXPECT_EQ(g_guiAudioData.m_nVolume, 9);
  record.m_nBtConnected = 1;
  Deliver(kPhone, record);
  EXPECT_EQ(g_guiAudioData.m_nBtConnected, 1);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_AUDIO_BAR);
}

TEST_F(CallbackTest, WithDisplayUpdatesOffChangesAreCopiedAndComparedLater) {
  Start();
  g_guiAudioData.m_nSource = 0x01;
  Request(12, 0);
  ForgetAll();
  AudioData record = g_guiAudioData;
  record.m_nSource = 0xA0;
  Deliver(kMode, record);
  EXPECT_EQ(g_guiAudioData.m_nSource, 0xA0);
  EXPECT_TRUE(TakeInvalidations().empty());
  EXPECT_TRUE(TakeManagerMessages().empty());
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);

  // The USB label is redrawn and brings the window up all the same.
  record.m_nUsbState = 1;
  Deliver(kUsb, record);
  EXPECT_EQ(TakeInvalidations(), Expand({&D::InvalidateUsbLabel, BarErased()}));
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_AUDIO_BAR);

  // The clock, phone, module-status and key callbacks act all the same.
  ForgetAll();
  record.m_strClock = L"0931";
  Deliver(kClock, record);
  record.m_nBtConnected = 1;
  Deliver(kPhone, record);
  ModuleInfo module;
  module.m_nIllumination = 1;
  Deliver(&IDisplayDBSink::OnModuleStatusData, module);
  SystemEventData event;
  event.m_byKey = 3;
  event.m_nAction = 2;
  Deliver(&IDisplayDBSink::OnSystemEventData, event);
  EXPECT_EQ(TakeInvalidations(), Expand({&D::InvalidatePanel, &D::InvalidateBluetoothIcon,
                                         &D::InvalidateBarBluetoothIcon, FullRedrawn()}));
  EXPECT_EQ(TakeManagerMessages(), Messages({"1441 255 1"}));

  // Back on, the source is compared with what was copied meanwhile.
  Request(12, 1);
  ForgetAll();
  record.m_nVolumeShown = 1;
  Deliver(kMode, record);
  EXPECT_EQ(TakeInvalidations(), Expand({&D::InvalidateVolume, &D::InvalidateBarVolume}));
  EXPECT_TRUE(TakeManagerMessages().empty());
}

TEST_F(CallbackTest, DeckTypeIsSavedWhenItChangesAndKeptWhileUnknown) {
  m_program.Write("AppTest.cfg", "2\r\n0\r\n");
  Start();
  AudioData record = g_guiAudioData;
  record.m_nDeckType = 1;
  Deliver(kMode, record);
  EXPECT_EQ(m_program.Read("AppTest.cfg"), "2\r\n1\r\n");

  // The same deck type again, or none reported, writes nothing.
  std::remove(m_program.Path("AppTest.cfg").c_str());
  Deliver(kMode, record);
  record.m_nDeckType = -1;
  Deliver(kMode, record);
  EXPECT_FALSE(m_program.Exists("AppTest.cfg"));
  EXPECT_EQ(g_guiAudioData.m_nDeckType, 1);
}

struct ClimateCase {
  const char* pszName;
  int nMode;
  ClimateEdit previous;
  ClimateSlot slot;
  ClimateEdit change;
  std::vector<Inv> invalidations;
  int nModeAfter;
  Messages manager;
  bool bTrace;
};

const ClimateSlot kTemp = &IDisplayDBSink::OnClimateTempData;
const ClimateSlot kStatus = &IDisplayDBSink::OnClimateStatusData;
const ClimateSlot kModuleClock = &IDisplayDBSink::OnClimateClockData;

void AutoOn(ClimateData& c) { c.m_nAuto = 1; }
void Manual(ClimateData&) {}

const std::vector<ClimateCase>& ClimateCases() {
  static const std::vector<ClimateCase> cases = {
      {"fan with AUTO on while hidden", H, AutoOn, kStatus, [](ClimateData& c) { c.m_nFanLevel = 4; },
       {&D::InvalidateFanLevel, &D::InvalidateBarFanLevel}, H, {}, false},
      {"airflow with AUTO on while hidden", H, AutoOn, kStatus, [](ClimateData& c) { c.m_nAirflow = 2; },
       {&D::InvalidateAirflow, &D::InvalidateBarAirflow}, H, {}, false},
      {"fan with AUTO off while hidden", H, Manual, kStatus, [](ClimateData& c) { c.m_nFanLevel = 4; },
       {&D::InvalidateFanLevel, &D::InvalidateBarFanLevel, BarErased(), &D::InvalidateBarAll}, C, {"1437 0 0"}, false},
      {"A/C with AUTO off", H, Manual, kStatus, [](ClimateData& c) { c.m_nAc = 1; },
       {&D::InvalidateAutoAC, &D::InvalidateClimate, &D::InvalidateBarAutoAC, &D::InvalidateBarClimate, BarErased(),
        &D::InvalidateBarAll},
       C, {"1437 0 0"}, false},
      {"set temperature while the audio bar is up", A, AutoOn, kStatus, [](ClimateData& c) { c.m_dSetTemp = 22.5; },
       {&D::InvalidateSetTemp, &D::InvalidateBarSetTemp, BarErased()}, C, {}, true},
      {"AUTO switched on", H, Manual, kStatus, AutoOn,
       {&D::InvalidateAutoAC, &D::InvalidateClimate, &D::InvalidateBarAutoAC, &D::InvalidateBarClimate, BarErased()}, C,
       {"1437 0 0"}, false},
      {"display state", H, Manual, kStatus, [](ClimateData& c) { c.m_nDisplayState = 4; },
       {&D::InvalidateSetTemp, &D::InvalidateFanLevel, &D::InvalidateOutsideTemp, &D::InvalidateAirflow,
        &D::InvalidateAutoAC, &D::InvalidateClimate, &D::InvalidateBarSetTemp, &D::InvalidateBarFanLevel,
        &D::InvalidateBarOutsideTemp, &D::InvalidateBarAirflow, &D::InvalidateBarAutoAC, &D::InvalidateBarClimate,
        BarErased(), &D::InvalidateBarAll},
       C, {"1437 0 0"}, false},
      {"fan while full screen", F, Manual, kStatus, [](ClimateData& c) { c.m_nFanLevel = 2; },
       {&D::InvalidateFanLevel, &D::InvalidateBarFanLevel, &D::InvalidateBarAll}, F, {}, false},
      {"fan while the climate bar is up", C, Manual, kStatus, [](ClimateData& c) { c.m_nFanLevel = 2; },
       {&D::InvalidateFanLevel, &D::InvalidateBarFanLevel, &D::InvalidateBarAll}, C, {}, true},
      {"outside temperature: redrawn, never shown", H, Manual, kTemp, [](ClimateData& c) { c.m_nOutsideTemp = 12; },
       {&D::InvalidateOutsideTemp, &D::InvalidateBarOutsideTemp}, H, {}, false},
      {"temperature unit", H, Manual, kTemp, [](ClimateData& c) { c.m_nTempUnit = 2; },
       {&D::InvalidateOutsideTemp, &D::InvalidateSetTemp, &D::InvalidateBarOutsideTemp, &D::InvalidateBarSetTemp}, H,
       {}, false},
      {"module clock: copied only", H, Manual, kModuleClock, [](ClimateData& c) { c.m_strClock = L"09:31"; }, {}, H, {},
       false},
  };
  return cases;
}

TEST_F(CallbackTest, EachClimateChangeRedrawsAndShowsTheClimateBarAsItShould) {
  Start();
  for (const ClimateCase& test : ClimateCases()) {
    SCOPED_TRACE(test.pszName);
    SetMode(test.nMode);
    ClimateData previous;
    test.previous(previous);
    g_guiClimateData = previous;
    ForgetAll();
    ClimateData record = previous;
    test.change(record);
    CTraceCapture trace;
    Deliver(test.slot, record);
    EXPECT_EQ(TakeInvalidations(), Expand(test.invalidations));
    EXPECT_EQ(m_pDlg->GetDisplayMode(), test.nModeAfter);
    EXPECT_EQ(TakeManagerMessages(), test.manager);
    EXPECT_EQ(trace.Contains(L"----2----\r\n") != FALSE, test.bTrace);
    EXPECT_EQ(g_guiClimateData.m_strClock, record.m_strClock);
  }
}

TEST_F(CallbackTest, ClimateIsCopiedButNotDrawnWhileTheSetupButtonIsHeldOrUpdatesAreOff) {
  Start();
  ClimateData record;
  for (int nCase = 0; nCase < 2; ++nCase) {
    SCOPED_TRACE(nCase == 0 ? "setup button held" : "display updates off");
    m_pDlg->m_bLongPress = nCase == 0;
    Request(12, nCase == 0 ? 1 : 0);
    ForgetAll();
    record.m_nFanLevel = 3 + nCase;
    record.m_nOutsideTemp = 20 + nCase;
    Deliver(kStatus, record);
    Deliver(kTemp, record);
    EXPECT_EQ(g_guiClimateData.m_nFanLevel, record.m_nFanLevel);
    EXPECT_EQ(g_guiClimateData.m_nOutsideTemp, record.m_nOutsideTemp);
    EXPECT_TRUE(TakeInvalidations().empty());
    EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
  }
}

struct ModuleCase {
  const char* pszName;
  ModuleEdit previous;
  ModuleEdit change;
  std::vector<Inv> invalidations;
  Messages manager;
};

TEST_F(CallbackTest, ModuleStatusRedrawsTheVoltageAndTellsTheLampState) {
  const ModuleCase cases[] = {
      {"voltage 12.3 to 12.4", [](ModuleInfo& m) { m.m_dVoltage = 12.3; }, [](ModuleInfo& m) { m.m_dVoltage = 12.4; },
       {&D::InvalidateVoltage}, {}},
      {"lamps on", [](ModuleInfo&) {}, [](ModuleInfo& m) { m.m_nIllumination = 1; }, {}, {"1441 255 1"}},
      {"dimmer while the lamps stay on",
       [](ModuleInfo& m) {
         m.m_nIllumination = 1;
         m.m_nDimmerLevel = 800;
       },
       [](ModuleInfo& m) { m.m_nDimmerLevel = 900; }, {}, {"1441 255 1"}},
      {"lamps off", [](ModuleInfo& m) { m.m_nIllumination = 1; }, [](ModuleInfo& m) { m.m_nIllumination = 0; }, {},
       {"1441 0 0"}},
      {"nothing changed", [](ModuleInfo& m) { m.m_dVoltage = 12.6; }, [](ModuleInfo&) {}, {}, {}},
  };
  Start();
  for (const ModuleCase& test : cases) {
    SCOPED_TRACE(test.pszName);
    ModuleInfo previous;
    test.previous(previous);
    g_guiModuleInfo = previous;
    ForgetAll();
    ModuleInfo record = previous;
    test.change(record);
    Deliver(&IDisplayDBSink::OnModuleStatusData, record);
    EXPECT_EQ(TakeInvalidations(), Expand(test.invalidations));
    EXPECT_EQ(TakeManagerMessages(), test.manager);
    EXPECT_EQ(g_guiModuleInfo.m_dVoltage, record.m_dVoltage);
    EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
  }
}

struct KeyCase {
  const char* pszName;
  int nSource;
  int nMode;
  BYTE byKey;
  int nAction;
  int nConsumed;
  std::vector<Inv> invalidations;
  int nModeAfter;
  Messages manager;
  bool bPinned;
};

TEST_F(CallbackTest, KeyEventsSwitchTheWindowOrCommandTheNavigationProgram) {
  const KeyCase cases[] = {
      {"held key 2 with no source while hidden pins the full screen", 0x00, H, 2, 3, 0,
       {FullErased(), FullRedrawn()}, F, {"1437 1 -1"}, true},
      {"held key 2 with no source while up hides", 0x00, F, 2, 3, 0, {}, H, {"1438 0 -1"}, false},
      {"key 2 pressed with no source", 0x00, H, 2, 2, 0, {BarErased(), FullRedrawn()}, A, {"1437 0 1"}, false},
      {"key 7 with no source", 0x00, H, 7, 3, 0, {BarErased(), FullRedrawn()}, A, {"1437 0 1"}, false},
      {"key 0 with no source", 0x00, H, 0, 2, 0, {}, H, {"1440 119 0"}, false},
      {"key 1 with no source", 0x00, H, 1, 2, 0, {}, H, {"1440 118 0"}, false},
      {"key 4 with no source", 0x00, H, 4, 2, 0, {}, H, {"1440 120 0"}, false},
      {"key 5 with no source", 0x00, H, 5, 2, 0, {}, H, {"1440 121 0"}, false},
      {"key 0 held with no source", 0x00, H, 0, 3, 0, {}, H, {}, false},
      {"an unknown key with no source", 0x00, H, 9, 2, 0, {}, H, {}, false},
      {"key 0 on the auxiliary input", 0x93, H, 0, 2, 0, {}, H, {"1440 119 0"}, false},
      {"key 1 on the auxiliary input", 0x93, H, 1, 2, 0, {}, H, {"1440 118 0"}, false},
      {"key 5 on the auxiliary input", 0x93, H, 5, 2, 0, {BarErased(), FullRedrawn()}, A, {"1437 0 1"}, false},
      {"key 7 held on the auxiliary input: no full redraw", 0x93, H, 7, 3, 0, {BarErased()}, A, {"1437 0 1"}, false},
      {"key 7 released on the auxiliary input", 0x93, H, 7, 1, 0, {BarErased()}, A, {"1437 0 1"}, false},
      {"held key 2 on the auxiliary input", 0x93, H, 2, 3, 0, {FullErased(), FullRedrawn()}, F, {"1437 1 -1"}, true},
      {"key 4 on the radio: no command", 0x01, H, 4, 2, 0, {BarErased(), FullRedrawn()}, A, {"1437 0 1"}, false},
      {"held key 2 on the radio in the audio bar", 0x01, A, 2, 3, 0, {}, H, {"1438 0 -1"}, false},
      {"a key on the setup page", 0x40, H, 3, 1, 0, {FullErased(), FullRedrawn()}, F, {"1437 1 -1"}, false},
      {"a consumed event", 0x00, H, 2, 3, 1, {}, H, {}, false},
      {"a consumed event on the setup page still stops the auto-return", 0x40, F, 3, 2, 1, {}, F, {}, false},
  };
  Start();
  for (const KeyCase& test : cases) {
    SCOPED_TRACE(test.pszName);
    // Shown from hidden (not pinned) with no source, the window has its
    // auto-return running.
    g_guiAudioData.m_nSource = 0x00;
    SetMode(H);
    SetMode(test.nMode);
    ASSERT_EQ(m_pDlg->GetAutoReturnTimer() != 0u, test.nMode != H);
    g_guiAudioData.m_nSource = test.nSource;
    ForgetAll();
    SystemEventData event;
    event.m_byKey = test.byKey;
    event.m_nAction = test.nAction;
    event.m_nConsumed = test.nConsumed;
    Deliver(&IDisplayDBSink::OnSystemEventData, event);
    EXPECT_EQ(TakeInvalidations(), Expand(test.invalidations));
    EXPECT_EQ(m_pDlg->GetDisplayMode(), test.nModeAfter);
    EXPECT_EQ(TakeManagerMessages(), test.manager);
    EXPECT_EQ(m_pDlg->IsPinned() != FALSE, test.bPinned);
    // A pinned full screen, and the setup page, stay until something hides them.
    if (test.bPinned || test.nSource == 0x40) {
      EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);
    }
  }
  EXPECT_EQ(g_guiSystemEventData.m_byKey, 0);
}

}  // namespace
