// The 800 x 48 audio bar: a source plate at the left, one central element
// and the lit Bluetooth and phone icons at the right, over the cached bar
// background.
#include "Screens/OrvanelDrawMainV2.h"

#include "Platform/Core/Trace.h"
#include "Screens/AudioSources.h"
#include "Screens/LayoutRects.h"
#include "Screens/PagePaint.h"

namespace {

constexpr int kBarTextHeight = 18;
constexpr int kBarCounterHeight = 14;
// The frequency, track and volume digits share one sheet; the time has its own.
constexpr int kDigitWidth = 12;
constexpr int kTimeDigitWidth = 9;
constexpr int kSeparator = 10;

// The decimal value of one character: anything but a digit shows the '0' glyph.
int DigitValue(TCHAR ch) { return ch >= L'0' && ch <= L'9' ? ch - L'0' : 0; }

void PaintBarText(CDoubleBufferDC& frame, const CString& strText) {
  PaintText(frame, strText, g_rcBarText, kBarTextHeight, TA_CENTER, kTextBlack);
}

CString Joined(LPCTSTR pszFormat, const CString& strFirst, const CString& strSecond) {
  CString str;
  str.Format(pszFormat, static_cast<LPCTSTR>(strFirst), static_cast<LPCTSTR>(strSecond));
  str.Trim();
  return str;
}

// One character of a text as the glyph of its digit value.
void PaintDigitOf(CDoubleBufferDC& frame, CBitmap& sheet, int nDigitWidth, const CRect& rcCell, TCHAR ch) {
  PaintGlyph(frame, sheet, rcCell, nDigitWidth, DigitValue(ch), PAGE_KEYED);
}

// The character at nIndex, or '0' where the text is too short.
TCHAR CharAt(const CString& str, int nIndex) { return nIndex < str.GetLength() ? str[nIndex] : L'0'; }

}  // namespace

void COrvanelDrawMainV2::DrawAudioSmall(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  const AudioData& audio = *m_pAudioData;
  if (audio.m_nSource == kSourceOff) {
    if (audio.m_byStatusCode != 0) DrawBarPopup(frame);
    else DrawBarAudioOff(frame);
    return;
  }
  DrawBarSourcePlate(frame);
  DrawBarBluetoothIcon(frame);
  DrawBarPhoneIcon(frame);

  if (audio.m_nVolumeShown == 1) {
    DrawBarVolume(frame);
  } else if (audio.m_nMute == 1) {
    DrawBarMute(frame);
  } else if (audio.m_nMicMute == 1) {
    DrawBarMicMute(frame);
  } else if (m_nContentMode == CONTENT_AUDIO) {
    if (audio.m_byStatusCode != 0) DrawBarPopup(frame);
    else DrawBarSourceElement(frame);
  } else if (m_nContentMode == CONTENT_SETUP) {
    if (audio.m_byStatusCode != 0) DrawBarPopup(frame);
  }
}

void COrvanelDrawMainV2::DrawBarSourceElement(CDoubleBufferDC& frame) {
  switch (AudioSourceOf(m_pAudioData->m_nSource).barPage) {
    case SourcePage::Radio:
      if (m_pAudioData->m_nBand == 1) DrawBarRadioAM(frame);
      else if (m_pAudioData->m_nBand == 2 || m_pAudioData->m_nBand == 3) DrawBarRadioFM(frame);
      break;
    case SourcePage::CdTrack:
      DrawBarCdTrack(frame);
      break;
    case SourcePage::MediaFile:
      DrawBarMediaFile(frame);
      break;
    case SourcePage::MediaText:
      DrawBarMediaText(frame);
      break;
    case SourcePage::AuxConnected:
      DrawBarAuxConnected(frame);
      break;
    case SourcePage::PhoneStatus:
      DrawBarPhoneText(frame);
      break;
    case SourcePage::Mp3Play:
      DrawBarMp3Play(frame);
      break;
    case SourcePage::None:
      break;
  }
}

void COrvanelDrawMainV2::DrawBarAudioOff(CDoubleBufferDC& frame) { PaintBarText(frame, L"AUDIO OFF"); }

void COrvanelDrawMainV2::DrawBarPopup(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  PaintBarText(frame, Joined(L"%s %s", m_pAudioData->m_strStatusLine1, m_pAudioData->m_strStatusLine2));
}

void COrvanelDrawMainV2::DrawBarPhoneText(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  PaintBarText(frame, Joined(L"%s %s", m_pAudioData->m_strPhoneStatus, m_pAudioData->m_strPhoneDetail));
}

void COrvanelDrawMainV2::DrawBarAuxConnected(CDoubleBufferDC& frame) { PaintBarText(frame, L"Connected"); }
void COrvanelDrawMainV2::DrawBarMute(CDoubleBufferDC& frame) { PaintBarText(frame, L"MUTE"); }
void COrvanelDrawMainV2::DrawBarMicMute(CDoubleBufferDC& frame) { PaintBarText(frame, L"MIC MUTE"); }
void COrvanelDrawMainV2::DrawBarMp3Play(CDoubleBufferDC& frame) { PaintBarText(frame, L"MP3 Play"); }

void COrvanelDrawMainV2::DrawBarSourcePlate(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  const int nTile = AudioSourceOf(m_pAudioData->m_nSource).PlateTile(m_pAudioData->m_nBand);
  if (nTile >= 0) PaintTile(frame, m_bmpBarSourcePlates, g_rcBarSourcePlate, nTile, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawBarBluetoothIcon(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nBtConnected == 1) PaintTile(frame, m_bmpBarConnIcons, g_rcBarBluetoothIcon, 1, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawBarPhoneIcon(CDoubleBufferDC& frame) {
  if (m_pAudioData->m_nPhoneActive == 1) PaintTile(frame, m_bmpBarConnIcons, g_rcBarPhoneIcon, 0, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawBarRadioAM(CDoubleBufferDC& frame) {
  PaintTile(frame, m_bmpBarUnits, g_rcBarBandUnit, 1, PAGE_OPAQUE);
  DrawBarFrequencyDigits(frame, g_rcBarAmDigits, -1);
  DrawBarPreset(frame);
}

void COrvanelDrawMainV2::DrawBarRadioFM(CDoubleBufferDC& frame) {
  PaintTile(frame, m_bmpBarUnits, g_rcBarBandUnit, 0, PAGE_OPAQUE);
  DrawBarFrequencyDigits(frame, g_rcBarFmDigits, 1);
  DrawBarPreset(frame);
}

// From the last character backwards, one per cell; a text longer than the
// cells shows only its last characters, as many as there are cells.
template <size_t N>
void COrvanelDrawMainV2::DrawBarFrequencyDigits(CDoubleBufferDC& frame, const CRect (&rcCells)[N], int nPointCell) {
  const CString& strFrequency = m_pAudioData->m_strFrequency;
  const int nLength = strFrequency.GetLength();
  for (int nCell = 0; nCell < static_cast<int>(N) && nCell < nLength; ++nCell) {
    if (nCell == nPointCell)
      PaintGlyph(frame, m_bmpBarFreqDigits, rcCells[nCell], kDigitWidth, kSeparator, PAGE_KEYED);
    else
      PaintDigitOf(frame, m_bmpBarFreqDigits, kDigitWidth, rcCells[nCell], strFrequency[nLength - 1 - nCell]);
  }
}

void COrvanelDrawMainV2::DrawBarPreset(CDoubleBufferDC& frame) {
  const int nPreset = m_pAudioData->m_nPreset;
  if (nPreset >= 1 && nPreset <= 6) PaintTile(frame, m_bmpBarPresets, g_rcBarPreset, nPreset - 1, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawBarCdTrack(CDoubleBufferDC& frame) {
  PaintBlock(frame, m_bmpBarTrackLabel, g_rcBarTrackLabel, 0, 0, PAGE_OPAQUE);
  // The bar has two cells: the last two digits of the track number.
  CString strTrack;
  strTrack.Format(L"%03d", m_pAudioData->m_wDiscTrack);
  const int nLength = strTrack.GetLength();
  PaintDigitOf(frame, m_bmpBarTrackDigits, kDigitWidth, g_rcBarTrackDigits[0], strTrack[nLength - 1]);
  PaintDigitOf(frame, m_bmpBarTrackDigits, kDigitWidth, g_rcBarTrackDigits[1], strTrack[nLength - 2]);
  DrawBarPlayTime(frame, m_pAudioData->m_strTimeDisc);
}

// mmss as mm:ss; a missing character shows '0'.
void COrvanelDrawMainV2::DrawBarPlayTime(CDoubleBufferDC& frame, const CString& strTime) {
  PaintDigitOf(frame, m_bmpBarTimeDigits, kTimeDigitWidth, g_rcBarTimeDigits[4], CharAt(strTime, 0));
  PaintDigitOf(frame, m_bmpBarTimeDigits, kTimeDigitWidth, g_rcBarTimeDigits[3], CharAt(strTime, 1));
  PaintGlyph(frame, m_bmpBarTimeDigits, g_rcBarTimeDigits[2], kTimeDigitWidth, kSeparator, PAGE_KEYED);
  PaintDigitOf(frame, m_bmpBarTimeDigits, kTimeDigitWidth, g_rcBarTimeDigits[1], CharAt(strTime, 2));
  PaintDigitOf(frame, m_bmpBarTimeDigits, kTimeDigitWidth, g_rcBarTimeDigits[0], CharAt(strTime, 3));
}

void COrvanelDrawMainV2::DrawBarMediaFile(CDoubleBufferDC& frame) {
  const AudioData& audio = *m_pAudioData;
  if (audio.m_nTextInfoLevel >= 2)
    PaintText(frame, audio.m_strTextLines[1], g_rcBarMediaText, kBarTextHeight, TA_LEFT, kTextBlack);

  const AudioSource& source = AudioSourceOf(audio.m_nSource);
  if (source.pCounter != nullptr) {
    CString strCounter;
    strCounter.Format(L"%04d", audio.*source.pCounter);
    PaintText(frame, strCounter, g_rcBarFileNumber, kBarCounterHeight, TA_LEFT, kTextBlack);
  }
  if (source.pTime != nullptr && source.IsTimeShown()) DrawBarPlayTime(frame, audio.*source.pTime);
}

void COrvanelDrawMainV2::DrawBarMediaText(CDoubleBufferDC& frame) {
  const AudioData& audio = *m_pAudioData;
  if (audio.m_nTextInfoLevel < 2) return;
  PaintText(frame, Joined(L"%s : %s", audio.m_strTextLines[0], audio.m_strTextLines[1]), g_rcBarMediaText,
            kBarTextHeight, TA_LEFT, kTextBlack);
}

void COrvanelDrawMainV2::DrawBarVolume(CDoubleBufferDC& frame) {
  PaintBlock(frame, m_bmpBarVolumeLabel, g_rcBarVolumeLabel, 0, 0, PAGE_OPAQUE);
  const int nVolume = m_pAudioData->m_nVolume;
  if (nVolume < 0) return;
  if (nVolume <= 9) {
    PaintGlyph(frame, m_bmpBarVolumeDigits, g_rcBarVolumeDigits[0], kDigitWidth, nVolume, PAGE_KEYED);
  } else if (nVolume <= 34) {
    PaintGlyph(frame, m_bmpBarVolumeDigits, g_rcBarVolumeDigits[0], kDigitWidth, nVolume / 10, PAGE_KEYED);
    PaintGlyph(frame, m_bmpBarVolumeDigits, g_rcBarVolumeDigits[1], kDigitWidth, nVolume % 10, PAGE_KEYED);
  } else {
    PaintBlock(frame, m_bmpBarMaxLabel, g_rcBarMaxLabel, 0, 0, PAGE_OPAQUE);
  }
}
