// The audio part of the full screen: the page choice, the elements common
// to every page (clocks, auto-return button, disc slots, source title,
// connection icons and media labels) and the body of each source page with
// the panels and popups that stand in for it.
#include "Platform/Core/Trace.h"
#include "Screens/AudioSources.h"
#include "Screens/LayoutRects.h"
#include "Screens/OrvanelDrawMainV2.h"
#include "Screens/PagePaint.h"

namespace {

constexpr int kColonGlyph = 10;
constexpr COLORREF kVolumeTextColor = RGB(0, 234, 255);
constexpr int kVolumeMax = 35;

// The clock in 12-hour form whatever the 24-hour setting says: glyphs of
// "%02d:%02d" into cells 0-4, AM or PM into cell 5.
void PaintClock(CDoubleBufferDC& frame, CBitmap& bmpDigits, CBitmap& bmpAmPm, const CRect* cells, const CTime& time) {
  int nHour = time.GetHour();
  const bool bPm = nHour >= 12;
  if (nHour > 12) nHour -= 12;
  if (nHour == 0) nHour = 12;
  CString str;
  str.Format(L"%02d:%02d", nHour, time.GetMinute());
  const int w = cells[0].Width();
  for (int i = 0; i < 5 && i < str.GetLength(); ++i)
    PaintGlyph(frame, bmpDigits, cells[i], w, i == 2 ? kColonGlyph : DigitGlyph(str[i]), PAGE_KEYED);
  PaintBlock(frame, bmpAmPm, cells[5], bPm ? cells[5].Width() : 0, 0, PAGE_OPAQUE);
}

bool IsSetupPageOpen(const AudioData& audio) {
  return audio.m_nSetupFocus != 0 && audio.m_nSetupItem >= 1 && audio.m_nSetupItem <= 7;
}

// The play-mode label's tile for a module's play-mode code.
int PlayModeTile(int nCode, bool bPortablePlayer) {
  switch (nCode) {
    case 1: return 9;
    case 2: return 10;
    case 3: return 5;
    case 4: return 6;
    case 5: return 8;
    case 6: return 13;
    case 7: return 14;
    case 8: return 1;
    case 14: return bPortablePlayer ? 12 : 0;
    default: return 0;
  }
}

// The media file page's counter, empty for none.
CString FileCounterText(const AudioSource& source, const AudioData& audio) {
  CString str;
  if (source.pCounter == nullptr) return str;
  const WORD wCounter = audio.*source.pCounter;
  switch (source.counter) {
    case SourceCounter::Track: str.Format(L"Track : %03d", wCounter); break;
    case SourceCounter::File: str.Format(L"File : %03d", wCounter); break;
    case SourceCounter::FileOfTotal: str.Format(L"File : %03d / %03d", wCounter, audio.m_nTextInfoValue); break;
    case SourceCounter::None: break;
  }
  return str;
}

// "mmss" shown as "mm:ss", from the nCount characters after the first two.
// The module always sends four characters; from a shorter text only the
// characters it has are shown.
void PaintPlayTime(CDoubleBufferDC& frame, const CString& strTime, int nCount) {
  PaintText(frame, strTime.Left(2) + L":" + strTime.Mid(2, nCount), g_rcPlayTime, 29, TA_RIGHT, kTextBlack);
}

}  // namespace

void COrvanelDrawMainV2::DrawAudioFull(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  const AudioData& a = *m_pAudioData;
  if (a.m_nSource == kSourceOff) {
    if (a.m_byStatusCode != 0) DrawPopupMessage(frame);
    else DrawAudioOff(frame);
    return;
  }
  DrawAutoReturnButton(frame);
  DrawSmallClock(frame);
  DrawDiscSlots(frame);
  DrawSourceTitle(frame);
  DrawBluetoothIcon(frame);
  DrawPhoneIcon(frame);
  DrawAuxLabel(frame);
  DrawUsbLabel(frame);
  DrawIpodLabel(frame);
  if (a.m_nMute == 1) {
    DrawMute(frame);
    return;
  }
  if (a.m_nMicMute == 1) {
    DrawMicMute(frame);
    return;
  }
  if (m_nContentMode == CONTENT_AUDIO) DrawAudioPage(frame);
  else if (m_nContentMode == CONTENT_SETUP) DrawSetupContent(frame);
  if (a.m_nVolumeShown == 1) DrawVolumePopup(frame);
}

void COrvanelDrawMainV2::DrawAudioPage(CDoubleBufferDC& frame) {
  const AudioData& a = *m_pAudioData;
  if (a.m_byStatusCode != 0) {
    DrawPopupMessage(frame);
    return;
  }
  switch (AudioSourceOf(a.m_nSource).fullPage) {
    case SourcePage::Radio:
      if (a.m_nBand == 1) DrawRadioAM(frame);
      else if (a.m_nBand == 2 || a.m_nBand == 3) DrawRadioFM(frame);
      break;
    case SourcePage::CdTrack: DrawCdTrackPage(frame); break;
    case SourcePage::MediaFile: DrawMediaFilePage(frame); break;
    case SourcePage::MediaText: DrawMediaTextPage(frame); break;
    case SourcePage::AuxConnected: DrawAuxConnected(frame); break;
    case SourcePage::PhoneStatus: DrawPhoneStatus(frame); break;
    case SourcePage::Mp3Play: DrawMp3Play(frame); break;
    case SourcePage::None: break;
  }
}

void COrvanelDrawMainV2::DrawSetupContent(CDoubleBufferDC& frame) {
  const AudioData& a = *m_pAudioData;
  if (a.m_byStatusCode != 0) {
    DrawPopupMessage(frame);
    return;
  }
  DrawSetupBackground(frame);
  switch (AudioSourceOf(a.m_nSource).setupPage) {
    case SetupPage::SetupPages:
      if (!IsSetupPageOpen(a)) {
        DrawSetupMenu(frame);
        break;
      }
      switch (a.m_nSetupItem) {
        case 1: DrawSetupTone(frame); break;
        case 2: DrawSetupPosition(frame); break;
        case 3: DrawSetupAvc(frame); break;
        case 4: DrawSetupClock(frame); break;
        case 5: DrawSetupTempUnit(frame); break;
        case 6: DrawSetupScroll(frame); break;
        default: DrawSetupBluetooth(frame); break;
      }
      break;
    case SetupPage::PhoneRegistration: DrawPhoneRegistration(frame); break;
    case SetupPage::PhoneStatus: DrawPhoneStatus(frame); break;
    case SetupPage::None: break;
  }
}

void COrvanelDrawMainV2::DrawAudioOff(CDoubleBufferDC& frame) {
  const CRect& rc = g_rcAudioOffArea;
  PaintBlock(frame, m_bmpAudioOffBackground, rc, rc.left, rc.top, PAGE_OPAQUE);
  DrawBigClock(frame);
  DrawAutoReturnButton(frame);
}

void COrvanelDrawMainV2::DrawBigClock(CDoubleBufferDC& frame) {
  PaintClock(frame, m_bmpBigDigits, m_bmpBigAmPm, g_rcBigClock, m_timeClock);
}

void COrvanelDrawMainV2::DrawSmallClock(CDoubleBufferDC& frame) {
  PaintClock(frame, m_bmpSmallDigits, m_bmpSmallAmPm, g_rcSmallClock, m_timeClock);
}

void COrvanelDrawMainV2::DrawAutoReturnButton(CDoubleBufferDC& frame) {
  if (m_nAutoReturnIndex >= 0 && m_nAutoReturnIndex <= 3)
    PaintTile(frame, m_bmpAutoReturn, g_rcAutoReturnButton, m_nAutoReturnIndex, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawDiscSlots(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData || m_pAudioData->m_nDeckType == 1) return;
  const AudioData& a = *m_pAudioData;
  for (int i = 0; i < AudioData::kDiscSlotCount; ++i) {
    int nTile = i;
    if (a.m_nDiscLoaded[i] == 1) nTile = i == a.m_nCurrentDisc - 1 ? 12 + i : 6 + i;
    PaintTile(frame, m_bmpDiscSlots, g_rcDiscSlots[i], nTile, PAGE_OPAQUE);
  }
}

void COrvanelDrawMainV2::DrawSourceTitle(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  const AudioData& a = *m_pAudioData;
  // The title place is wider than the sheet; the copy is clipped to the
  // sheet, so the background shows right of the tile.
  const int nTile = AudioSourceOf(a.m_nSource).TitleTile(a.m_nBand);
  if (nTile >= 0) PaintTile(frame, m_bmpSourceTitles, g_rcSourceTitle, nTile, PAGE_OPAQUE);
  if (a.m_nSource == kSourceSetup && IsSetupPageOpen(a))
    PaintTile(frame, m_bmpSetupPageLabels, g_rcSetupLabel, a.m_nSetupItem - 1, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawBluetoothIcon(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nBtConnected == 1) PaintTile(frame, m_bmpConnIcons, g_rcBluetoothIcon, 1, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawPhoneIcon(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nPhoneActive == 1) PaintTile(frame, m_bmpConnIcons, g_rcPhoneIcon, 0, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawAuxLabel(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nAuxConnected == 1) PaintTile(frame, m_bmpMediaLabels, g_rcAuxLabel, 2, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawUsbLabel(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nUsbState == 1) PaintTile(frame, m_bmpMediaLabels, g_rcUsbLabel, 0, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawIpodLabel(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nIpodState == 8) PaintTile(frame, m_bmpMediaLabels, g_rcIpodLabel, 1, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawRadioAM(CDoubleBufferDC& frame) { DrawRadioPage(frame, L"%s kHz"); }
void COrvanelDrawMainV2::DrawRadioFM(CDoubleBufferDC& frame) { DrawRadioPage(frame, L"%s MHz"); }

void COrvanelDrawMainV2::DrawRadioPage(CDoubleBufferDC& frame, LPCTSTR pszFrequencyFormat) {
  const AudioData& a = *m_pAudioData;
  DrawBsmLabel(frame);
  DrawStereoLabel(frame);
  CString str;
  str.Format(pszFrequencyFormat, static_cast<LPCTSTR>(a.m_strFrequency));
  PaintText(frame, str, g_rcFrequency, 40, TA_CENTER, kTextBlack);
  if (a.m_nPreset >= 1 && a.m_nPreset <= 6) {
    str.Format(L"CH%d", a.m_nPreset);
    PaintText(frame, str, g_rcPreset, 29, TA_LEFT, kTextWhite);
  }
}

void COrvanelDrawMainV2::DrawBsmLabel(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nBsm != 0) PaintTile(frame, m_bmpBsm, g_rcBsm, 1, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawStereoLabel(CDoubleBufferDC& frame) {
  const int nStereo = m_pAudioData->m_nStereo;
  if (nStereo != 0) PaintTile(frame, m_bmpStereo, g_rcStereo, nStereo == 1 ? 1 : 0, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawPlayMode(CDoubleBufferDC& frame) {
  const AudioData& a = *m_pAudioData;
  const AudioSource& source = AudioSourceOf(a.m_nSource);
  const bool bPortablePlayer = source.family == SourceFamily::PortablePlayer;
  PaintTile(frame, m_bmpPlayModes, g_rcPlayMode, PlayModeTile(a.*source.PlayModeField(), bPortablePlayer), PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawCdTrackPage(CDoubleBufferDC& frame) {
  const AudioData& a = *m_pAudioData;
  DrawPlayMode(frame);
  CString str;
  str.Format(L"TRACK %02d", a.m_wDiscTrack);
  PaintText(frame, str, g_rcTrackText, 29, TA_LEFT, kTextBlack);
  PaintPlayTime(frame, a.m_strTimeDisc, a.m_strTimeDisc.GetLength());
}

void COrvanelDrawMainV2::DrawMediaTextLines(CDoubleBufferDC& frame) {
  const AudioData& a = *m_pAudioData;
  if (a.m_nTextInfoLevel < 2) return;
  PaintText(frame, a.m_strTextLines[0], g_rcMediaLine1, 21, TA_LEFT, kTextBlack);
  PaintText(frame, a.m_strTextLines[1], g_rcMediaLine2, 29, TA_LEFT, kTextBlack);
}

void COrvanelDrawMainV2::DrawMediaTextPage(CDoubleBufferDC& frame) {
  DrawPlayMode(frame);
  DrawMediaTextLines(frame);
}

void COrvanelDrawMainV2::DrawMediaFilePage(CDoubleBufferDC& frame) {
  const AudioData& a = *m_pAudioData;
  const AudioSource& source = AudioSourceOf(a.m_nSource);
  DrawPlayMode(frame);
  if (source.nKindIcon >= 0) PaintTile(frame, m_bmpMediaKindIcons, g_rcMediaKindIcon, source.nKindIcon, PAGE_OPAQUE);
  DrawMediaTextLines(frame);
  const CString strCounter = FileCounterText(source, a);
  if (!strCounter.IsEmpty()) PaintText(frame, strCounter, g_rcFileCounter, 16, TA_RIGHT, kTextWhite);
  if (source.pTime != nullptr && source.IsTimeShown()) PaintPlayTime(frame, a.*source.pTime, 2);
}

void COrvanelDrawMainV2::DrawPopupMessage(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  PaintTile(frame, m_bmpMessagePanel, g_rcPanel, 0, PAGE_OPAQUE);
  PaintText(frame, m_pAudioData->m_strStatusLine1, g_rcMessageLine1, 30, TA_CENTER, kTextWhite);
  PaintText(frame, m_pAudioData->m_strStatusLine2, g_rcMessageLine2, 30, TA_CENTER, kTextWhite);
}

void COrvanelDrawMainV2::DrawPanelText(CDoubleBufferDC& frame, LPCTSTR pszText) {
  PaintTile(frame, m_bmpMessagePanel, g_rcPanel, 0, PAGE_OPAQUE);
  PaintText(frame, pszText, g_rcPanelText, 30, TA_CENTER, kTextWhite);
}

void COrvanelDrawMainV2::DrawAuxConnected(CDoubleBufferDC& frame) { DrawPanelText(frame, L"Connected"); }
void COrvanelDrawMainV2::DrawMute(CDoubleBufferDC& frame) { DrawPanelText(frame, L"MUTE"); }
void COrvanelDrawMainV2::DrawMicMute(CDoubleBufferDC& frame) { DrawPanelText(frame, L"MIC MUTE"); }
void COrvanelDrawMainV2::DrawMp3Play(CDoubleBufferDC& frame) { DrawPanelText(frame, L"MP3 Play"); }

void COrvanelDrawMainV2::DrawVolumePopup(CDoubleBufferDC& frame) {
  PaintTile(frame, m_bmpVolumePopup, g_rcVolumePopup, 0, PAGE_KEYED);
  CString str = L"MAX";
  if (m_pAudioData->m_nVolume < kVolumeMax) str.Format(L"%d", m_pAudioData->m_nVolume);
  PaintText(frame, str, g_rcVolumeText, 45, TA_CENTER, kVolumeTextColor);
}
