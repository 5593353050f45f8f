// The pages of the hands-free phone unit in the central panel: the BLUETOOTH
// setup page (menu, question and phone lists), the phone status and the phone
// registration with its pairing code.
#include "Screens/OrvanelDrawMainV2.h"

#include "Platform/Core/Trace.h"
#include "Screens/LayoutRects.h"
#include "Screens/PagePaint.h"

namespace {

constexpr COLORREF kPairingCodeColour = RGB(0, 240, 255);
// The list has five name slots and a RETURN button, which a selection can
// light; only the five slots take names, so that no name covers RETURN.
constexpr int kListSelections = 6;
constexpr int kListNames = 5;

bool IsListFocus(int nFocus) { return nFocus == 0x20 || nFocus == 0x30 || nFocus == 0x60; }

// A list name is the one text without a clipping rectangle: a long name runs
// on over the art to its right, and the frame clips it at its edge.
void PaintListName(CDoubleBufferDC& frame, const CString& strName, CPoint ptAnchor, COLORREF crText) {
  CDrawTextHelper text(&frame, 16, 0, 400, TA_LEFT, crText);
  text.GetDC()->ExtTextOut(ptAnchor.x, ptAnchor.y, 0, nullptr, strName, nullptr);
}

}  // namespace

const TCHAR COrvanelDrawMainV2::kDefaultPairingCode[] = L"8046";

void COrvanelDrawMainV2::SetPairingCode(const CString& strCode) { m_strPairingCode = strCode; }

void COrvanelDrawMainV2::DrawSetupBluetooth(CDoubleBufferDC& frame) {
  const int nFocus = m_pAudioData->m_nSetupFocus;
  const int nSelection = m_pAudioData->m_nSetupSelection;
  if (nFocus == 0x70 || nFocus == 0x80) {
    // The question ignores the selection.
    PaintWholePanel(frame, m_bmpBtOffQuestion);
    const int nButton = nFocus == 0x70 ? 0 : 1;
    PaintTile(frame, m_bmpBtQuestionFocus, g_rcBtQuestionButtons[nButton], nButton, PAGE_OPAQUE);
    return;
  }
  if (nSelection == 0) {
    PaintWholePanel(frame, m_bmpBtMenuPanel);
    if (nFocus >= 0x10 && nFocus <= 0x60) {
      const int r = FocusRow(nFocus);
      PaintTile(frame, m_bmpBtMenuFocus, g_rcBtMenuButtons[r], r, PAGE_OPAQUE);
    }
    return;
  }
  // Another focus with a selection leaves the setup menu art under it as it is.
  if (!IsListFocus(nFocus)) return;
  PaintWholePanel(frame, m_bmpBtListPanel);
  // The list art's own caption reads connect phone; the others are pasted over it.
  if (nFocus == 0x30) PaintTile(frame, m_bmpBtHeaderLabels, g_rcBtListCaption, 3, PAGE_OPAQUE);
  else if (nFocus == 0x60) PaintTile(frame, m_bmpBtHeaderLabels, g_rcBtListCaption, 4, PAGE_OPAQUE);
  if (nSelection < 1 || nSelection > kListSelections) return;
  const CRect& rcSource = g_rcBtListSlotSources[nSelection - 1];
  PaintBlock(frame, m_bmpBtListPanelFocus, g_rcBtListSlots[nSelection - 1], rcSource.left, rcSource.top, PAGE_OPAQUE);
  for (int r = 0; r < m_pAudioData->m_nListCount && r < kListNames; ++r) {
    const CRect& rcSlot = g_rcBtListSlots[r];
    PaintListName(frame, m_pAudioData->m_strListItems[r], CPoint(rcSlot.left + 34, rcSlot.top + 3),
                  r == nSelection - 1 ? kTextBlack : kTextWhite);
  }
}

void COrvanelDrawMainV2::DrawPhoneStatus(CDoubleBufferDC& frame) {
  ASSERT(m_pAudioData != nullptr);
  if (!m_pAudioData) return;
  PaintWholePanel(frame, m_bmpMessagePanel);
  PaintText(frame, m_pAudioData->m_strPhoneStatus, g_rcMessageLine1, 30, TA_CENTER, kTextWhite);
  PaintText(frame, m_pAudioData->m_strPhoneDetail, g_rcMessageLine2, 30, TA_CENTER, kTextWhite);
}

// The code the hands-free unit expects when a phone pairs with it; the
// record holds no field for it.
void COrvanelDrawMainV2::DrawPhoneRegistration(CDoubleBufferDC& frame) {
  PaintWholePanel(frame, m_bmpBtRegisterPanel);
  PaintText(frame, m_strPairingCode, g_rcBtPairingCode, 21, TA_LEFT, kPairingCodeColour);
}
