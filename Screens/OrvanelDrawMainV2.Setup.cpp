// The setup menu and its pages in the central panel of the full screen. The
// module runs the menu; every picture follows from the record at the paint.
#include "Screens/OrvanelDrawMainV2.h"

#include <cwchar>
#include <cstdlib>

#include "Platform/Core/Trace.h"
#include "Screens/LayoutRects.h"
#include "Screens/PagePaint.h"

namespace {

constexpr COLORREF kGridLine = RGB(0, 108, 145);
constexpr int kKnobStep = 13;
constexpr int kGridStepX = 8;
constexpr int kGridStepY = 4;
const CSize kPositionDotSize(13, 13);

// "000" at 0, else the letter of the side and the distance from the centre.
CString PositionText(int nValue, TCHAR chPositive, TCHAR chNegative) {
  if (nValue == 0) return L"000";
  CString str;
  str.Format(L"%c%02d", nValue > 0 ? chPositive : chNegative, std::abs(nValue));
  return str;
}

// The lit copy of a button: the block at rcSource of a highlight art.
void PaintHighlight(CDoubleBufferDC& frame, CBitmap& highlight, const CRect& rcSource, const CRect& rcDest) {
  PaintBlock(frame, highlight, rcDest, rcSource.left, rcSource.top, PAGE_OPAQUE);
}

}  // namespace

void COrvanelDrawMainV2::DrawSetupBackground(CDoubleBufferDC& frame) { PaintWholePanel(frame, m_bmpSetupMenu); }

void COrvanelDrawMainV2::DrawSetupMenu(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  const int nItem = m_pAudioData->m_nSetupItem;
  if (nItem >= 1 && nItem <= 8)
    PaintTile(frame, m_bmpSetupMenuFocus, g_rcSetupMenuButtons[nItem - 1], nItem - 1, PAGE_OPAQUE);
}

void COrvanelDrawMainV2::DrawSetupTone(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  const AudioData& audio = *m_pAudioData;
  const int nFocus = audio.m_nSetupFocus;
  PaintWholePanel(frame, m_bmpTonePanel);
  if (nFocus >= 0x10 && nFocus <= 0x30) {
    const int r = FocusRow(nFocus);
    PaintTile(frame, m_bmpToneRowFocus, g_rcToneRows[r], r, PAGE_OPAQUE);
  }
  const int nValues[3] = {audio.m_nBass, audio.m_nMiddle, audio.m_nTreble};
  // Values are shown as they are: one off its range moves the knob off the
  // track, and the frame clips it.
  for (int r = 0; r < 3; ++r) {
    CRect rcKnob = g_rcToneKnobs[r];
    rcKnob.OffsetRect((nValues[r] + 10) * kKnobStep, 0);
    PaintBlock(frame, m_bmpSliderKnob, rcKnob, 0, 0, PAGE_KEYED);
  }
  for (int r = 0; r < 3; ++r) {
    CString strValue;
    strValue.Format(L"%+2d", nValues[r]);
    PaintText(frame, strValue, g_rcToneValues[r], 17, TA_RIGHT, nFocus == 0x10 * (r + 1) ? kTextBlack : kTextWhite);
  }
}

void COrvanelDrawMainV2::DrawSetupPosition(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  const AudioData& audio = *m_pAudioData;
  const int nFocus = audio.m_nSetupFocus;
  PaintWholePanel(frame, m_bmpPositionPanel);
  if (nFocus >= 0x10 && nFocus <= 0x20) {
    const int r = FocusRow(nFocus);
    PaintTile(frame, m_bmpPositionRowFocus, g_rcPositionRows[r], r, PAGE_OPAQUE);
  }
  // Fader positive is the front, balance positive the right.
  PaintText(frame, PositionText(audio.m_nFader, L'F', L'R'), g_rcPositionValues[0], 14, TA_RIGHT,
            nFocus == 0x10 ? kTextBlack : kTextWhite);
  PaintText(frame, PositionText(audio.m_nBalance, L'R', L'L'), g_rcPositionValues[1], 14, TA_RIGHT,
            nFocus == 0x20 ? kTextBlack : kTextWhite);

  const CRect& rcGrid = g_rcPositionGrid;
  const int x = rcGrid.left + (audio.m_nBalance + 10) * kGridStepX + 2;
  const int y = rcGrid.top + (10 - audio.m_nFader) * kGridStepY + 2;
  DrawLine(frame, PS_DOT, CPoint(rcGrid.left, y + 5), CPoint(rcGrid.right, y + 5), 1);
  DrawLine(frame, PS_DOT, CPoint(x + 5, rcGrid.top), CPoint(x + 5, rcGrid.bottom), 1);
  // Centred on (x + 6, y + 5): on the horizontal line, a pixel right of the vertical one.
  const CPoint ptDot(x + 6 - kPositionDotSize.cx / 2, y + 5 - kPositionDotSize.cy / 2);
  PaintBlock(frame, m_bmpPositionDot, CRect(ptDot, kPositionDotSize), 0, 0, PAGE_KEYED);
}

void COrvanelDrawMainV2::DrawLine(CDoubleBufferDC& frame, int nPenStyle, CPoint ptFrom, CPoint ptTo, int nWidth) {
  CPen pen(nPenStyle, nWidth, kGridLine);
  const HDC hdc = frame.GetSafeHdc();
  const HGDIOBJ hOldPen = ::SelectObject(hdc, pen.GetSafeHandle());
  ::MoveToEx(hdc, ptFrom.x, ptFrom.y, nullptr);
  ::LineTo(hdc, ptTo.x, ptTo.y);
  if (hOldPen) ::SelectObject(hdc, hOldPen);
}

// The lit option is the module's selection, the dot the value in force; the
// two are independent.
void COrvanelDrawMainV2::DrawSetupOptionPage(CDoubleBufferDC& frame, CBitmap& page, CBitmap& optionTiles,
                                             int nState, const CRect (&rcOptions)[2], const CRect (&rcDots)[2]) {
  PaintWholePanel(frame, page);
  const int nSelection = m_pAudioData->m_nSetupSelection;
  if (nSelection == 1 || nSelection == 2)
    PaintTile(frame, optionTiles, rcOptions[nSelection - 1], nSelection - 1, PAGE_OPAQUE);
  PaintBlock(frame, m_bmpRadioDot, rcDots[nState == 1 ? 0 : 1], 0, 0, PAGE_KEYED);
}

void COrvanelDrawMainV2::DrawSetupAvc(CDoubleBufferDC& frame) {
  DrawSetupOptionPage(frame, m_bmpAvcPanel, m_bmpAvcOptionFocus, m_pAudioData->m_nAvc, g_rcAvcOptions, g_rcAvcDots);
}

void COrvanelDrawMainV2::DrawSetupTempUnit(CDoubleBufferDC& frame) {
  DrawSetupOptionPage(frame, m_bmpTempUnitPanel, m_bmpTempUnitOptionFocus, m_pClimateData->m_nTempUnit,
                      g_rcTempUnitOptions, g_rcTempUnitDots);
}

void COrvanelDrawMainV2::DrawSetupScroll(CDoubleBufferDC& frame) {
  DrawSetupOptionPage(frame, m_bmpScrollPanel, m_bmpScrollOptionFocus, m_pAudioData->m_nScroll, g_rcScrollOptions,
                      g_rcScrollDots);
}

void COrvanelDrawMainV2::DrawSetupClock(CDoubleBufferDC& frame) {
  const AudioData& audio = *m_pAudioData;
  const int nFocus = audio.m_nSetupFocus;
  PaintWholePanel(frame, m_bmpClockPanel);
  // Every focus code but TIME FORMAT and RETURN lights CLOCK SET.
  const int nRow = nFocus == 0x20 ? 1 : nFocus == 0x30 ? 2 : 0;
  PaintHighlight(frame, m_bmpClockPanelFocus, g_rcClockRowSources[nRow], g_rcClockRows[nRow]);

  const bool b24h = audio.m_nClock24h != 0;
  const CString strHour24 = audio.m_strClock.Left(2);
  const int nHour24 = static_cast<int>(std::wcstol(strHour24, nullptr, 10));
  const CString strMinute = audio.m_strClock.Mid(2, 2);
  CString strHour = strHour24;
  if (!b24h) strHour.Format(L"%d", nHour24 > 12 ? nHour24 - 12 : nHour24 == 0 ? 12 : nHour24);

  bool bTexts = true;
  bool bHourBlack = false;
  bool bMinuteBlack = false;
  if (nFocus == 0x10) {
    if (audio.m_nClockEdit == 1 || audio.m_nClockEdit == 2) {
      const int nBox = audio.m_nClockEdit - 1;
      PaintHighlight(frame, m_bmpClockPanelFocus, g_rcClockSetBoxSources[nBox], g_rcClockSetBoxes[nBox]);
      bHourBlack = nBox == 0;
      bMinuteBlack = nBox == 1;
    } else if (audio.m_nClockEdit != 0) {
      bTexts = false;
    }
  } else if (nFocus != 0x20 && nFocus != 0x30) {
    bTexts = false;
  }
  if (bTexts) {
    PaintText(frame, strHour, g_rcClockDigits[0], 18, TA_CENTER, bHourBlack ? kTextBlack : kTextWhite);
    PaintText(frame, strMinute, g_rcClockDigits[1], 18, TA_CENTER, bMinuteBlack ? kTextBlack : kTextWhite);
  }
  const int nSelection = audio.m_nSetupSelection;
  if (nFocus == 0x20 && (nSelection == 1 || nSelection == 2))
    PaintHighlight(frame, m_bmpClockPanelFocus, g_rcClockFormatBoxSources[nSelection - 1],
                   g_rcClockFormatBoxes[nSelection - 1]);

  if (!b24h) PaintTile(frame, m_bmpClockAmPm, g_rcClockAmPm, nHour24 < 12 ? 0 : 1, PAGE_OPAQUE);
  PaintBlock(frame, m_bmpRadioDot, g_rcClockFormatDots[b24h ? 1 : 0], 0, 0, PAGE_KEYED);
}
