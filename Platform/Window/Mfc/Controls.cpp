#include "Platform/Window/Mfc/Controls.h"

#include <algorithm>

#include "Platform/Gdi/Gdi.h"

namespace {

const COLORREF kFace = RGB(0xD4, 0xD0, 0xC8);
const COLORREF kText = RGB(0, 0, 0);
const COLORREF kDisabledText = RGB(0x80, 0x80, 0x80);
const COLORREF kShadow = RGB(0x80, 0x80, 0x80);
const COLORREF kLight = RGB(0xFF, 0xFF, 0xFF);
const COLORREF kBar = RGB(0x00, 0x50, 0xC0);
const int kTextHeight = 13;

// The controls' text: a Hangul-capable face, selected for one drawing.
class CControlFont {
 public:
  explicit CControlFont(CDC& dc) : m_dc(dc) {
    m_hFont = CreateFont(kTextHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"NanumGothic");
    m_hOld = SelectObject(m_dc.GetSafeHdc(), m_hFont);
    m_dc.SetBkMode(TRANSPARENT);
  }
  ~CControlFont() {
    SelectObject(m_dc.GetSafeHdc(), m_hOld);
    DeleteObject(m_hFont);
  }
  CControlFont(const CControlFont&) = delete;
  CControlFont& operator=(const CControlFont&) = delete;

 private:
  CDC& m_dc;
  HFONT m_hFont;
  HGDIOBJ m_hOld;
};

void Frame(CDC& dc, const CRect& rc, COLORREF clrTopLeft, COLORREF clrBottomRight) {
  dc.FillSolidRect(rc.left, rc.top, rc.Width(), 1, clrTopLeft);
  dc.FillSolidRect(rc.left, rc.top, 1, rc.Height(), clrTopLeft);
  dc.FillSolidRect(rc.left, rc.bottom - 1, rc.Width(), 1, clrBottomRight);
  dc.FillSolidRect(rc.right - 1, rc.top, 1, rc.Height(), clrBottomRight);
}

}  // namespace

BOOL CControlWnd::CreateControl(CWnd* pParent, int nId, LPCTSTR lpszText, const RECT& rcInParent, DWORD dwStyle) {
  HWND hWnd = CreateChildWindow(pParent->GetSafeHwnd(), nId, lpszText, rcInParent, dwStyle, nullptr);
  return hWnd != nullptr && AttachToWindow(hWnd);
}

LRESULT CControlWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PRINTCLIENT) {
    CRect rc;
    ::GetWindowRect(m_hWnd, &rc);
    CDC* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    if (pDC != nullptr) Draw(*pDC, rc);
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

CString CControlWnd::Text() const {
  CString strText;
  GetWindowText(strText);
  return strText;
}

void CLabelCtrl::Draw(CDC& dc, const CRect& rc) {
  CControlFont font(dc);
  if (m_bSunken) Frame(dc, rc, kShadow, kLight);
  dc.SetTextColor(IsWindowEnabled() ? kText : kDisabledText);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  CString strText = Text();
  dc.ExtTextOut(rc.left + (m_bSunken ? 2 : 0), rc.top, ETO_CLIPPED, &rc, strText, nullptr);
}

LRESULT CPushButtonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) {
    m_bPressed = TRUE;
    return 0;
  }
  if (message == WM_LBUTTONUP) {
    BOOL bClicked = m_bPressed;
    m_bPressed = FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (bClicked && rcClient.PtInRect(CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)))) {
      HWND hParent = ::GetParent(m_hWnd);
      ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(m_hWnd), BN_CLICKED), reinterpret_cast<LPARAM>(m_hWnd));
    }
    return 0;
  }
  return CControlWnd::WindowProc(message, wParam, lParam);
}

void CPushButtonCtrl::Draw(CDC& dc, const CRect& rc) {
  CControlFont font(dc);
  dc.FillSolidRect(&rc, kFace);
  Frame(dc, rc, kLight, kShadow);
  dc.SetTextColor(IsWindowEnabled() ? kText : kDisabledText);
  dc.SetTextAlign(TA_CENTER | TA_TOP);
  CString strText = Text();
  dc.ExtTextOut(rc.left + rc.Width() / 2, rc.top + (rc.Height() - kTextHeight) / 2, ETO_CLIPPED, &rc, strText, nullptr);
}

void CGroupBoxCtrl::Draw(CDC& dc, const CRect& rc) {
  CControlFont font(dc);
  CRect rcFrame(rc.left, rc.top + kTextHeight / 2, rc.right, rc.bottom);
  Frame(dc, rcFrame, kShadow, kShadow);
  CString strText = Text();
  CSize size = dc.GetTextExtent(strText);
  dc.FillSolidRect(rc.left + 6, rc.top, size.cx + 4, kTextHeight, kFace);
  dc.SetTextColor(kText);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.ExtTextOut(rc.left + 8, rc.top, ETO_CLIPPED, &rc, strText, nullptr);
}

void CProgressCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
  m_nLower = nLower;
  m_nUpper = nUpper;
  m_nPos = std::clamp(m_nPos, std::min(nLower, nUpper), std::max(nLower, nUpper));
  if (m_hWnd != nullptr) Invalidate(FALSE);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
  nLower = m_nLower;
  nUpper = m_nUpper;
}

int CProgressCtrl::SetPos(int nPos) {
  int nPrevious = m_nPos;
  m_nPos = std::clamp(nPos, std::min(m_nLower, m_nUpper), std::max(m_nLower, m_nUpper));
  if (m_hWnd != nullptr && m_nPos != nPrevious) Invalidate(FALSE);
  return nPrevious;
}

void CProgressCtrl::Draw(CDC& dc, const CRect& rc) {
  dc.FillSolidRect(&rc, kLight);
  Frame(dc, rc, kShadow, kLight);
  int nSpan = m_nUpper - m_nLower;
  if (nSpan == 0) return;
  int nFill = static_cast<int>(static_cast<long long>(rc.Width() - 4) * (m_nPos - m_nLower) / nSpan);
  if (nFill > 0) dc.FillSolidRect(rc.left + 2, rc.top + 2, nFill, rc.Height() - 4, kBar);
}
