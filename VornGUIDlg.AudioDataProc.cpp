// The audio callbacks of the display database (slots 0 to 9). On the link
// thread each one copies the record and hands the copy to the GUI thread,
// which compares it with the main window's audio record, copies it in,
// redraws what changed, brings the window up and tells the navigation
// program of source and sound changes.
#include "Comm/Orvanel/AudioSources.h"
#include "ConfigFile.h"
#include "Screens/LayoutRects.h"
#include "VornGUIDlg.h"

namespace {

BOOL CStringDiffers(const CString& strOld, const CString& strNew) { return strOld != strNew ? TRUE : FALSE; }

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
  BOOL bVisible = FALSE;
  if (data.m_nVolume != old.m_nVolume) {
    m_drawMain.InvalidateVolumeLevel();
    m_drawMain.InvalidateBarVolumeLevel();
    bVisible = TRUE;
  }
  const int AudioData::*const tones[] = {&AudioData::m_nBalance, &AudioData::m_nFader, &AudioData::m_nBass,
                                         &AudioData::m_nMiddle,  &AudioData::m_nTreble, &AudioData::m_nAvc};
  for (const int AudioData::*pnTone : tones) {
    if (data.*pnTone != old.*pnTone) {
      m_drawMain.InvalidatePanel();
      bVisible = TRUE;
    }
  }
  if (data.m_nSoundFlags != old.m_nSoundFlags)
    PostNaviCommand(data.m_nSoundFlags == 0 ? NAVI_COMMAND_SOUND_FLAGS_CLEARED : NAVI_COMMAND_SOUND_FLAGS_SET);
  if (bVisible) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyAudioModeData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  const int nSource = data.m_nSource;
  const AudioSource& source = AudioSourceOf(nSource);
  const BOOL bSourceChanged = nSource != old.m_nSource;
  BOOL bVisible = FALSE;

  if (data.m_nDeckType != -1 && data.m_nDeckType != old.m_nDeckType) {
    CConfigFile config;
    config.Load();
    config.SetDeckType(data.m_nDeckType);
    config.Save();
  }

  if (data.m_byStatusCode != 0) {
    if (CStringDiffers(old.m_strStatusLine1, data.m_strStatusLine1) ||
        CStringDiffers(old.m_strStatusLine2, data.m_strStatusLine2)) {
      bVisible = TRUE;
      if (old.m_nSource == kSourceOff) {
        m_drawMain.SetContentAudio();
        m_drawMain.SetBarContentAudio();
      }
      m_drawMain.InvalidateMessage();
      m_drawMain.InvalidateBarText();
    }
  } else {
    if (bSourceChanged || data.m_byPrevStatusCode != 0) {
      switch (source.content) {
        case SourceContent::Off:
          m_drawMain.SetContentOff();
          m_drawMain.SetBarContentOff();
          bVisible = TRUE;
          break;
        case SourceContent::Setup:
          m_drawMain.SetContentSetup();
          bVisible = TRUE;
          break;
        case SourceContent::PhoneStatus:
          if (old.m_nSource == kSourceOff) {
            m_drawMain.SetContentAudio();
            m_drawMain.SetBarContentAudio();
          }
          m_drawMain.InvalidateMessage();
          m_drawMain.InvalidateBarText();
          bVisible = TRUE;
          break;
        case SourceContent::Audio:
          m_drawMain.SetContentAudio();
          m_drawMain.SetBarContentAudio();
          bVisible = TRUE;
          break;
        case SourceContent::Kept:
          break;
      }
      m_drawMain.InvalidateDiscSlots();
    }
    if (bSourceChanged && nSource != kSourceRadio) {
      bVisible = TRUE;
      m_drawMain.InvalidateSourceTitle();
      m_drawMain.InvalidateBarSource();
    }
    if (nSource == kSourceSetup) {
      const int AudioData::*const setup[] = {&AudioData::m_nSetupItem, &AudioData::m_nSetupFocus,
                                             &AudioData::m_nSetupSelection};
      for (const int AudioData::*pnSetup : setup) {
        if (data.*pnSetup != old.*pnSetup) {
          bVisible = TRUE;
          m_drawMain.InvalidatePanel();
        }
      }
    }
  }

  if (data.m_nVolumeShown != old.m_nVolumeShown) {
    m_drawMain.InvalidateVolume();
    m_drawMain.InvalidateBarVolume();
    bVisible = TRUE;
  }
  if (data.m_nMute != old.m_nMute) {
    m_drawMain.InvalidateMute();
    m_drawMain.InvalidateBarMute();
    bVisible = TRUE;
  }
  if (data.m_nMicMute != old.m_nMicMute) {
    m_drawMain.InvalidateMute();
    m_drawMain.InvalidateBarMute();
    bVisible = TRUE;
  }
  if (data.m_nAuxConnected != old.m_nAuxConnected) {
    m_drawMain.InvalidateAuxLabel();
    bVisible = TRUE;
  }
  // While the volume popup was up, this message does not bring the window up.
  if (old.m_nVolumeShown == 1) bVisible = FALSE;
  if (bVisible) UpdateAudioScreen(&data);

  if (source.IsMedia()) m_nLastMediaSource = nSource;
  if (bSourceChanged) {
    if (nSource == kSourceAux) {
      PostNaviCommand(NAVI_COMMAND_AUX_SOURCE_CHANGED);
    } else if (source.IsMedia()) {
      PostNaviCommand(NAVI_COMMAND_SOURCE_CHANGED);
    }
    if (m_nLastMediaSource == kSourceAux && nSource == kSourceOff) {
      m_nLastMediaSource = 0;
      PostNaviCommand(NAVI_COMMAND_SOURCE_CHANGED);
    } else {
      PostNaviCommand(m_nLastMediaSource == kSourceAux ? NAVI_COMMAND_AUX_SOURCE_CHANGED
                                                      : NAVI_COMMAND_SOURCE_CHANGED);
    }
  }
}

void CVornGUIDlg::ApplyDiscPlayData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  const AudioSource& source = AudioSourceOf(data.m_nSource);
  BOOL bVisible = FALSE;
  // Only the source's own play time and, on the track page, its track.
  if (source.pTime != nullptr && CStringDiffers(old.*source.pTime, data.*source.pTime)) {
    m_drawMain.InvalidatePlayTime();
    m_drawMain.InvalidateBarPlayTime();
  }
  if (source.fullPage == SourcePage::CdTrack && data.m_wDiscTrack != old.m_wDiscTrack) {
    m_drawMain.InvalidateTrackNumber();
    m_drawMain.InvalidateBarTrackNumber();
  }
  if (data.m_nDiscPlayMode != old.m_nDiscPlayMode || data.m_nUsbPlayMode != old.m_nUsbPlayMode ||
      data.m_nIpodPlayMode != old.m_nIpodPlayMode) {
    m_drawMain.InvalidatePlayMode();
    bVisible = TRUE;
  }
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
  BOOL bChanged = data.m_nCurrentDisc != old.m_nCurrentDisc;
  for (int i = 0; i < AudioData::kDiscSlotCount; ++i) bChanged = bChanged || data.m_nDiscLoaded[i] != old.m_nDiscLoaded[i];
  if (bChanged) {
    m_drawMain.InvalidateDiscSlots();
    UpdateAudioScreen(&data);
  }
}

void CVornGUIDlg::ApplyTunerData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  if (!TakeAudioRecord(data)) return;
  BOOL bVisible = FALSE;
  if (data.m_nBand != old.m_nBand) {
    m_drawMain.InvalidateBand();
    m_drawMain.InvalidateSourceTitle();
    m_drawMain.InvalidateBarBand();
    m_drawMain.InvalidateBarSource();
    bVisible = TRUE;
  }
  if (data.m_nStereo != old.m_nStereo) m_drawMain.InvalidateStereo();
  if (data.m_nBsm != old.m_nBsm) {
    m_drawMain.InvalidateBsm();
    bVisible = TRUE;
  }
  if (data.m_nPreset != old.m_nPreset) {
    m_drawMain.InvalidateBsm();
    m_drawMain.InvalidatePreset();
    m_drawMain.InvalidateBarPreset();
    bVisible = TRUE;
  }
  if (CStringDiffers(old.m_strFrequency, data.m_strFrequency)) {
    m_drawMain.InvalidateFrequency();
    m_drawMain.InvalidateBarFrequency();
    bVisible = TRUE;
  }
  if (bVisible) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyClockData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  g_guiAudioData = data;
  BOOL bVisible = FALSE;
  const BOOL changes[] = {data.m_nClock24h != old.m_nClock24h, CStringDiffers(old.m_strClock, data.m_strClock),
                          data.m_nClockEdit != old.m_nClockEdit};
  for (BOOL bChanged : changes) {
    if (bChanged) {
      m_drawMain.InvalidatePanel();
      bVisible = TRUE;
    }
  }
  if (bVisible) UpdateAudioScreen(&data);
}

void CVornGUIDlg::ApplyPhoneData(const AudioData& data) {
  const AudioData old = g_guiAudioData;
  g_guiAudioData = data;
  BOOL bVisible = FALSE;
  if (data.m_nBtConnected != old.m_nBtConnected) {
    m_drawMain.InvalidateBluetoothIcon();
    m_drawMain.InvalidateBarBluetoothIcon();
    bVisible = TRUE;
  }
  if (data.m_nPhoneActive != old.m_nPhoneActive) {
    m_drawMain.InvalidatePhoneIcon();
    m_drawMain.InvalidateBarPhoneIcon();
    bVisible = TRUE;
  }
  if (data.m_nPhoneIdle == 0 && (CStringDiffers(old.m_strPhoneStatus, data.m_strPhoneStatus) ||
                                 CStringDiffers(old.m_strPhoneDetail, data.m_strPhoneDetail))) {
    m_drawMain.InvalidateMessage();
    m_drawMain.InvalidateBarText();
    bVisible = TRUE;
  }
  if (bVisible) UpdateAudioScreen(&data);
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
