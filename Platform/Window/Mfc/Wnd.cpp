#include "Platform/Window/Mfc/Wnd.h"

#include <map>
#include <mutex>

namespace {
std::mutex g_mapMutex;
std::map<HWND, CWnd*> g_permanent;
}  // namespace

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (m_hWnd != nullptr && m_hWnd != HWND_TOPMOST && m_hWnd != HWND_NOTOPMOST && IsOwnWindow(m_hWnd)) {
    DestroyWindow();
  }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
  std::lock_guard<std::mutex> lock(g_mapMutex);
  auto it = g_permanent.find(hWnd);
  return it != g_permanent.end() ? it->second : nullptr;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd*& AfxMainWndSlot() {
  static CWnd* pMainWnd = nullptr;
  return pMainWnd;
}

HWND CWnd::GetSafeOwner(HWND hParent) {
  HWND hOwner = IsOwnWindow(hParent) ? hParent : nullptr;
  if (hOwner == nullptr && AfxMainWndSlot() != nullptr) hOwner = AfxMainWndSlot()->GetSafeHwnd();
  while (hOwner != nullptr && ::GetParent(hOwner) != nullptr) hOwner = ::GetParent(hOwner);
  return hOwner;
}

BOOL CWnd::CreatePlatform(LPCTSTR lpszTitle, const RECT& rect, DWORD dwStyle, DWORD dwExStyle, HWND hOwner) {
  HWND hWnd = CreateOwnedWindow(hOwner, lpszTitle, rect, dwStyle & ~WS_VISIBLE, dwExStyle,
                                [this](HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
                                  return Route(h, message, wParam, lParam);
                                });
  if (hWnd == nullptr) return FALSE;
  m_hWnd = hWnd;
  {
    std::lock_guard<std::mutex> lock(g_mapMutex);
    g_permanent[hWnd] = this;
  }
  if ((dwStyle & WS_VISIBLE) != 0) ::ShowWindow(hWnd, SW_SHOW);
  return TRUE;
}

BOOL CWnd::AttachToWindow(HWND hWnd) {
  if (hWnd == nullptr) return FALSE;
  CWnd* pPrevious = FromHandlePermanent(hWnd);
  if (pPrevious == this) return TRUE;
  if (pPrevious != nullptr) pPrevious->m_hWnd = nullptr;
  if (!SetWindowProcedure(hWnd, [this](HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
        return Route(h, message, wParam, lParam);
      })) {
    return FALSE;
  }
  m_hWnd = hWnd;
  std::lock_guard<std::mutex> lock(g_mapMutex);
  g_permanent[hWnd] = this;
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd*, UINT) {
  return CreatePlatform(lpszWindowName, rect, dwStyle, dwExStyle);
}

LRESULT CWnd::Route(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT lResult = WindowProc(message, wParam, lParam);
  if (message == WM_DESTROY) {
    {
      std::lock_guard<std::mutex> lock(g_mapMutex);
      g_permanent.erase(hWnd);
    }
    m_hWnd = nullptr;
    PostNcDestroy();
  }
  return lResult;
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  MSG saved = m_currentMsg;
  m_currentMsg = MSG{m_hWnd, message, wParam, lParam, 0, POINT{0, 0}};
  LRESULT lResult = 0;
  bool bHandled = false;
  for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr && !bHandled;
       pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* pEntry = pMap->lpEntries; pEntry->pfnHandler != nullptr; ++pEntry) {
      if (pEntry->nMessage != message) continue;
      if (message == WM_COMMAND && pEntry->nId != LOWORD(wParam)) continue;
      lResult = pEntry->pfnHandler(this, wParam, lParam);
      bHandled = true;
      break;
    }
  }
  if (!bHandled) lResult = DefWindowProc(message, wParam, lParam);
  m_currentMsg = saved;
  return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() { return DefWindowProc(m_currentMsg.message, m_currentMsg.wParam, m_currentMsg.lParam); }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }

BOOL CWnd::ShowWindow(int nCmdShow) {
  m_bShowStateSet = TRUE;
  return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  if ((nFlags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) != 0) m_bShowStateSet = TRUE;
  return ::SetWindowPos(m_hWnd, pWndInsertAfter != nullptr ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowText(m_hWnd, lpszString); }

void CWnd::GetWindowText(CString& rString) const {
  TCHAR szTitle[512];
  ::GetWindowText(m_hWnd, szTitle, static_cast<int>(_countof(szTitle)));
  rString = szTitle;
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
  HICON& hHeld = bBigIcon ? m_hIconBig : m_hIconSmall;
  HICON hPrevious = hHeld;
  hHeld = hIcon;
  return hPrevious;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const { return bBigIcon ? m_hIconBig : m_hIconSmall; }

BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }

BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }

void CWnd::CenterWindow() {
  CRect rc;
  GetWindowRect(&rc);
  MoveWindow((800 - rc.Width()) / 2, (480 - rc.Height()) / 2, rc.Width(), rc.Height(), TRUE);
}

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandlePermanent(::GetDlgItem(m_hWnd, nID)); }

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetWindowText(::GetDlgItem(m_hWnd, nID), lpszString); }

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  TCHAR szText[1024] = {0};
  int nLength = ::GetWindowText(::GetDlgItem(m_hWnd, nID), szText, static_cast<int>(_countof(szText)));
  rString = szText;
  return nLength;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  return pParent != nullptr && AttachToWindow(::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)));
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  HWND hControl = ::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), nIDC);
  if (hControl == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    pDX->m_pDlgWnd->GetDlgItemText(nIDC, value);
  } else {
    ::SetWindowText(hControl, value);
  }
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  if (rControl.GetSafeHwnd() == nullptr) rControl.SubclassDlgItem(static_cast<UINT>(nIDC), pDX->m_pDlgWnd);
}

void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
BOOL CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { return ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

CDC* CWnd::GetDC() {
  HDC hDC = ::GetDC(m_hWnd);
  if (hDC == nullptr) return nullptr;
  CDC* pDC = new CDC;
  pDC->Attach(hDC);
  return pDC;
}

int CWnd::ReleaseDC(CDC* pDC) {
  if (pDC == nullptr) return 0;
  int nResult = ::ReleaseDC(m_hWnd, pDC->Detach());
  delete pDC;
  return nResult;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void* lpfnTimer) {
  return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
  return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

BOOL AfxPreTranslateMessage(MSG* pMsg) {
  CWnd* pWnd = CWnd::FromHandlePermanent(pMsg->hwnd);
  return pWnd != nullptr && pWnd->PreTranslateMessage(pMsg);
}

int AfxPumpWaitingMessages() {
  int nDispatched = 0;
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!AfxPreTranslateMessage(&msg)) DispatchMessage(&msg);
    ++nDispatched;
  }
  return nDispatched;
}
