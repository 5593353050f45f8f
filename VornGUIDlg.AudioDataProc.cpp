// The audio callbacks of the display database (slots 0 to 9). On the link
// thread each one copies the record and hands the copy to the GUI thread,
// which compares it with the main window's audio record, copies it in,
// redraws what changed, brings the window up and tells the navigation
// program of source and sound changes.
#include "ConfigFile.h"
#include "RedrawRows.h"
#include "Screens/AudioSources.h"
#include "Screens/LayoutRects.h"
#include "VornGUIDlg.h"

namespace {

using D = COrvanelDrawMainV2;
using AudioRow = RedrawRow<AudioData>;

BOOL CStringDiffers(const CString& strOld, const CString& strNew) { return strOld != strNew ? TRUE : FALSE; }

const AudioRow kSoundRows[] = {
    {&FieldDiffers<&AudioData::m_nVolume>, {&D::InvalidateVolumeLevel, &D::InvalidateBarVolumeLevel}, TRUE},
    {&FieldDiffers<&AudioData::m_nBalance>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nFader>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nBass>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nMiddle>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nTreble>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nAvc>, {&D::InvalidatePanel}, TRUE},
};

// The setup page's rows, compared while the setup source stays.
const AudioRow kSetupRows[] = {
    {&FieldDiffers<&AudioData::m_nSetupItem>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nSetupFocus>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nSetupSelection>, {&D::InvalidatePanel}, TRUE},
};

// The popups and labels of the audio mode, with or without a status message.
const AudioRow kAudioModeRows[] = {
    {&FieldDiffers<&AudioData::m_nVolumeShown>, {&D::InvalidateVolume, &D::InvalidateBarVolume}, TRUE},
    {&FieldDiffers<&AudioData::m_nMute>, {&D::InvalidateMute, &D::InvalidateBarMute}, TRUE},
    {&FieldDiffers<&AudioData::m_nMicMute>, {&D::InvalidateMute, &D::InvalidateBarMute}, TRUE},
    {&FieldDiffers<&AudioData::m_nAuxConnected>, {&D::InvalidateAuxLabel}, TRUE},
};

// Only the new source's own play time counts, and its track only on the
// track page.
bool PlayTimeDiffers(const AudioData& old, const AudioData& now) {
  CString AudioData::*pTime = AudioSourceOf(now.m_nSource).pTime;
  return pTime != nullptr && CStringDiffers(old.*pTime, now.*pTime);
}
bool TrackDiffers(const AudioData& old, const AudioData& now) {
  return AudioSourceOf(now.m_nSource).fullPage == SourcePage::CdTrack && old.m_wDiscTrack != now.m_wDiscTrack;
}
bool PlayModeDiffers(const AudioData& old, const AudioData& now) {
  return old.m_nDiscPlayMode != now.m_nDiscPlayMode || old.m_nUsbPlayMode != now.m_nUsbPlayMode ||
         old.m_nIpodPlayMode != now.m_nIpodPlayMode;
}

const AudioRow kPlayRows[] = {
    {&PlayTimeDiffers, {&D::InvalidatePlayTime, &D::InvalidateBarPlayTime}, FALSE},
    {&TrackDiffers, {&D::InvalidateTrackNumber, &D::InvalidateBarTrackNumber}, FALSE},
    {&PlayModeDiffers, {&D::InvalidatePlayMode}, TRUE},
};

bool DiscSlotsDiffer(const AudioData& old, const AudioData& now) {
  bool bChanged = old.m_nCurrentDisc != now.m_nCurrentDisc;
  for (int i = 0; i < AudioData::kDiscSlotCount; ++i) {
    bChanged = bChanged || old.m_nDiscLoaded[i] != now.m_nDiscLoaded[i];
  }
  return bChanged;
}

const AudioRow kDiscSlotRows[] = {{&DiscSlotsDiffer, {&D::InvalidateDiscSlots}, TRUE}};

const AudioRow kTunerRows[] = {
    {&FieldDiffers<&AudioData::m_nBand>,
     {&D::InvalidateBand, &D::InvalidateSourceTitle, &D::InvalidateBarBand, &D::InvalidateBarSource},
     TRUE},
    {&FieldDiffers<&AudioData::m_nStereo>, {&D::InvalidateStereo}, FALSE},
    {&FieldDiffers<&AudioData::m_nBsm>, {&D::InvalidateBsm}, TRUE},
    {&FieldDiffers<&AudioData::m_nPreset>, {&D::InvalidateBsm, &D::InvalidatePreset, &D::InvalidateBarPreset}, TRUE},
    {&FieldDiffers<&AudioData::m_strFrequency>, {&D::InvalidateFrequency, &D::InvalidateBarFrequency}, TRUE},
};

const AudioRow kClockRows[] = {
    {&FieldDiffers<&AudioData::m_nClock24h>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_strClock>, {&D::InvalidatePanel}, TRUE},
    {&FieldDiffers<&AudioData::m_nClockEdit>, {&D::InvalidatePanel}, TRUE},
};

// The phone's texts count only while it is not idle.
bool PhoneTextsDiffer(const AudioData& old, const AudioData& now) {
  return now.m_nPhoneIdle == 0 && (CStringDiffers(old.m_strPhoneStatus, now.m_strPhoneStatus) ||
                                   CStringDiffers(old.m_strPhoneDetail, now.m_strPhoneDetail));
}

const AudioRow kPhoneRows[] = {
    {&FieldDiffers<&AudioData::m_nBtConnected>, {&D::InvalidateBluetoothIcon, &D::InvalidateBarBluetoothIcon}, TRUE},
    {&FieldDiffers<&AudioData::m_nPhoneActive>, {&D::InvalidatePhoneIcon, &D::InvalidateBarPhoneIcon}, TRUE},
    {&PhoneTextsDiffer, {&D::InvalidateMessage, &D::InvalidateBarText}, TRUE},
};

// A deck type newly reported is remembered in the settings file.
void SaveDeckType(const AudioData& old, const AudioData& data) {
  if (data.m_nDeckType == -1 || data.m_nDeckType == old.m_nDeckType) return;
  CConfigFile config;
  config.Load();
  config.SetDeckType(data.m_nDeckType);
  config.Save();
}

// A message over the pages: the audio content comes up when the audio was
// off.
void RedrawMessage(COrvanelDrawMainV2& draw, int nOldSource) {
  if (nOldSource == kSourceOff) {
    draw.SetContentAudio();
    draw.SetBarContentAudio();
  }
  draw.InvalidateMessage();
  draw.InvalidateBarText();
}

// A status message is redrawn when one of its lines changed; TRUE then.
BOOL RedrawStatusMessage(COrvanelDrawMainV2& draw, const AudioData& old, const AudioData& data) {
  if (!CStringDiffers(old.m_strStatusLine1, data.m_strStatusLine1) &&
      !CStringDiffers(old.m_strStatusLine2, data.m_strStatusLine2)) {
    return FALSE;
  }
  RedrawMessage(draw, old.m_nSource);
  return TRUE;
}

// Without a status message: the content of a new source, or of the source
// again once a message has ended; its title; and the setup page's rows.
// TRUE when the window is to come up.
BOOL RedrawSource(COrvanelDrawMainV2& draw, const AudioData& old, const AudioData& data) {
  const BOOL bSourceChanged = data.m_nSource != old.m_nSource;
  BOOL bVisible = FALSE;
  if (bSourceChanged || data.m_byPrevStatusCode != 0) {
    switch (AudioSourceOf(data.m_nSource).content) {
      case SourceContent::Off:
        draw.SetContentOff();
        draw.SetBarContentOff();
        bVisible = TRUE;
        break;
      case SourceContent::Setup:
        draw.SetContentSetup();
        bVisible = TRUE;
        break;
      case SourceContent::PhoneStatus:
        RedrawMessage(draw, old.m_nSource);
        bVisible = TRUE;
        break;
      case SourceContent::Audio:
        draw.SetContentAudio();
        draw.SetBarContentAudio();
        bVisible = TRUE;
        break;
      case SourceContent::Kept:
        break;
    }
    draw.InvalidateDiscSlots();
  }
  // The radio's title follows its band.
  if (bSourceChanged && data.m_nSource != kSourceRadio) {
    bVisible = TRUE;
    draw.InvalidateSourceTitle();
    draw.InvalidateBarSource();
  }
  if (data.m_nSource == kSourceSetup && RedrawChanged(draw, old, data, kSetupRows)) bVisible = TRUE;
  return bVisible;
}

}  // namespace

BOOL CVornGUIDlg::IsKnownAudioSource(int nSource) { return IsKnownSource(nSource) ? TRUE : FALSE; }

BOOL CVornGUIDlg::TakeAudioRecord(const AudioData& data) {
  if (!IsKnownAudioSource(data.m_nSource)) return FALSE;
  g_guiAudioData = data;
  return m_bDisplayEnabled ? TRUE : FALSE;
}

void CVornGUIDlg::UpdateAudioScreen(const AudioData* pData) {
  RestartAutoReturnTimer(m_nAutoReturnIndex);
  if (m_nDisplayMode == LAYOUT_FULL || AudioSourceOf(g_guiAudioData.m_nSource).IsFullScreenOnly()) {
    ShowFullScreen(TRUE);
    InvalidateRect(&g_rcScreen, FALSE);
  } else {
    ShowAudioBar();
  }
  KillAutoReturnIfBusy(pData->m_nSource);
}

void CVornGUIDlg::ApplySoundSettingData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  const BOOL bVisible = RedrawChanged(m_drawMain, old, data, kSoundRows);
  if (data.m_nSoundFlags != old.m_nSoundFlags)
    PostNaviCommand(data.m_nSoundFlags == 0 ? NAVI_COMMAND_SOUND_FLAGS_CLEARED : NAVI_COMMAND_SOUND_FLAGS_SET);
  if (bVisible) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyAudioModeData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  SaveDeckType(old, data);
  BOOL bVisible = data.m_byStatusCode != 0 ? RedrawStatusMessage(m_drawMain, old, data)
                                           : RedrawSource(m_drawMain, old, data);
  if (RedrawChanged(m_drawMain, old, data, kAudioModeRows)) bVisible = TRUE;
  // While the volume popup was up, this message does not bring the window up.
  if (old.m_nVolumeShown == 1) bVisible = FALSE;
  if (bVisible) UpdateAudioScreen(&data);
  PostSourceCommands(old.m_nSource, data.m_nSource);
}

// The last media source is kept whether or not the source changed. A change
// posts one command for the new source when it is a media source, and one
// for the last media source; no source after the auxiliary input forgets it.
void CVornGUIDlg::PostSourceCommands(int nOldSource, int nSource) {
  const AudioSource& source = AudioSourceOf(nSource);
  if (source.IsMedia()) m_nLastMediaSource = nSource;
  if (nSource == nOldSource) return;
  if (nSource == kSourceAux) {
    PostNaviCommand(NAVI_COMMAND_AUX_SOURCE_CHANGED);
  } else if (source.IsMedia()) {
    PostNaviCommand(NAVI_COMMAND_SOURCE_CHANGED);
  }
  if (m_nLastMediaSource == kSourceAux && nSource == kSourceOff) {
    m_nLastMediaSource = 0;
    PostNaviCommand(NAVI_COMMAND_SOURCE_CHANGED);
  } else {
    PostNaviCommand(m_nLastMediaSource == kSourceAux ? NAVI_COMMAND_AUX_SOURCE_CHANGED : NAVI_COMMAND_SOURCE_CHANGED);
  }
}

void CVornGUIDlg::ApplyDiscPlayData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  const BOOL bVisible = RedrawChanged(m_drawMain, old, data, kPlayRows);
  // Back from the phone status, the pages show the audio again.
  if (g_guiAudioData.m_nPrevSource == kSourcePhoneStatus) m_drawMain.SetContentAudio();
  if (bVisible) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyTextInfoData(const AudioData& data) {
  if (!TakeAudioRecord(data)) return;
  switch (AudioSourceOf(data.m_nSource).text) {
    case SourceText::MediaText:
      m_drawMain.InvalidateMediaText();
      m_drawMain.InvalidateBarMediaText();
      break;
    case SourceText::MediaTextAlt:
      m_drawMain.InvalidateMediaTextAlt();
      m_drawMain.InvalidateBarMediaTextAlt();
      UpdateAudioScreen(&data);
      break;
    case SourceText::None:
      break;
  }
}

// The state labels are redrawn and bring the window up whatever the source
// and the display-updates state; the play state goes through slot 2.
void CVornGUIDlg::ApplyUsbPlayData(const AudioData& data) {
  const BOOL bStateChanged = data.m_nUsbState != g_guiAudioData.m_nUsbState;
  if (bStateChanged) m_drawMain.InvalidateUsbLabel();
  ApplyDiscPlayData(data);
  if (bStateChanged) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyIpodPlayData(const AudioData& data) {
  const BOOL bStateChanged = data.m_nIpodState != g_guiAudioData.m_nIpodState;
  if (bStateChanged) m_drawMain.InvalidateIpodLabel();
  ApplyDiscPlayData(data);
  if (bStateChanged) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyDiscSlotData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  if (RedrawChanged(m_drawMain, old, data, kDiscSlotRows)) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyTunerData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  if (RedrawChanged(m_drawMain, old, data, kTunerRows)) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyClockData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  g_guiAudioData = data;
  if (RedrawChanged(m_drawMain, old, data, kClockRows)) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyPhoneData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  g_guiAudioData = data;
  if (RedrawChanged(m_drawMain, old, data, kPhoneRows)) UpdateAudioScreen(&data);
}

int CVornGUIDlg::OnSoundSettingData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplySoundSettingData); }
int CVornGUIDlg::OnAudioModeData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioModeData); }
int CVornGUIDlg::OnDiscPlayData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyDiscPlayData); }
int CVornGUIDlg::OnTextInfoData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyTextInfoData); }
int CVornGUIDlg::OnUsbPlayData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyUsbPlayData); }
int CVornGUIDlg::OnDiscSlotData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyDiscSlotData); }
int CVornGUIDlg::OnTunerData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyTunerData); }
int CVornGUIDlg::OnIpodPlayData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyIpodPlayData); }
int CVornGUIDlg::OnClockData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyClockData); }
int CVornGUIDlg::OnPhoneData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyPhoneData); }
