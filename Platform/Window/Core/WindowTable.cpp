// The windows of this process and the message loop around them. The table
// lock guards only the table's own state: no window procedure and no
// backend call that can block runs while it is held.
#include <algorithm>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Process.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/Core/Delivery.h"
#include "Platform/Window/Core/FrameDC.h"
#include "Platform/Window/Queue/MessageQueue.h"
#include "Platform/Window/Window.h"

namespace {

// What a default erase paints: the platform's dialog face colour.
const DWORD kFaceColour = 0x00D4D0C8;

struct OwnWindow {
  HWND hWnd = nullptr;
  WindowProcedure procedure;
  std::shared_ptr<CMessageQueue> pQueue;
  DWORD dwThreadId = 0;
  CString strTitle;
  CRect rcWindow;
  bool bVisible = false;
  bool bTopmost = false;
  bool bDestroying = false;
  // A child (a dialog's control) has no window of its own on screen: it
  // lies at rcWindow in its parent's client area and draws into the
  // parent's paint through WM_PRINTCLIENT.
  HWND hParent = nullptr;
  int nId = 0;
  bool bEnabled = true;
  bool bTakesInput = false;
  std::vector<CRect> update;
  bool bErase = false;
  std::vector<DWORD> frame;
  int nFrameWidth = 0;
  int nFrameHeight = 0;
  std::vector<RECT> painting;  // the rectangles of the paint in progress
};

std::mutex g_tableMutex;
std::vector<std::shared_ptr<OwnWindow>> g_windows;  // in creation order
// Children take handles above every X window id and headless handle.
uintptr_t g_nNextChildHandle = 0x40000000u;
DWORD g_dwSendTimeoutMs = 1000;

std::shared_ptr<OwnWindow> FindOwnLocked(HWND hWnd) {
  for (const auto& pWindow : g_windows) {
    if (pWindow->hWnd == hWnd) return pWindow;
  }
  return nullptr;
}

std::shared_ptr<OwnWindow> FindOwn(HWND hWnd) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  return FindOwnLocked(hWnd);
}

CRect ClientRectLocked(const OwnWindow& window) { return CRect(0, 0, window.rcWindow.Width(), window.rcWindow.Height()); }

// One rectangle of an own window, read under the table lock.
BOOL ReadOwnRect(HWND hWnd, LPRECT lpRect, CRect (*pfnRect)(const OwnWindow&)) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow || lpRect == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(g_tableMutex);
  *lpRect = pfnRect(*pWindow);
  return TRUE;
}

// Adds a rectangle to the update region, kept as a short list of
// rectangles: one that another covers is not added twice.
void AddUpdateLocked(OwnWindow& window, const CRect& rcGiven, bool bErase) {
  CRect rc;
  CRect rcClient = ClientRectLocked(window);
  if (!rc.IntersectRect(&rcGiven, &rcClient)) return;
  for (const CRect& rcHeld : window.update) {
    CRect rcUnion;
    rcUnion.UnionRect(&rcHeld, &rc);
    if (rcUnion == rcHeld) {
      window.bErase = window.bErase || bErase;
      return;
    }
  }
  window.update.erase(std::remove_if(window.update.begin(), window.update.end(),
                                     [&](const CRect& rcHeld) {
                                       CRect rcUnion;
                                       rcUnion.UnionRect(&rcHeld, &rc);
                                       return rcUnion == rc;
                                     }),
                      window.update.end());
  window.update.push_back(rc);
  window.bErase = window.bErase || bErase;
  if (window.pQueue) window.pQueue->Notify();
}

// A child's rectangle in its parent's client area.
void InvalidateChildLocked(const OwnWindow& child) {
  std::shared_ptr<OwnWindow> pParent = FindOwnLocked(child.hParent);
  if (pParent) AddUpdateLocked(*pParent, child.rcWindow, true);
}

// The frame follows the window's size; what still fits is kept.
void ResizeFrameLocked(OwnWindow& window) {
  int nWidth = std::max(0, static_cast<int>(window.rcWindow.Width()));
  int nHeight = std::max(0, static_cast<int>(window.rcWindow.Height()));
  if (nWidth == window.nFrameWidth && nHeight == window.nFrameHeight) return;
  std::vector<DWORD> frame(static_cast<size_t>(nWidth) * static_cast<size_t>(nHeight), 0);
  int nKeepWidth = std::min(nWidth, window.nFrameWidth);
  int nKeepHeight = std::min(nHeight, window.nFrameHeight);
  for (int y = 0; y < nKeepHeight; ++y) {
    std::copy_n(window.frame.begin() + static_cast<ptrdiff_t>(y) * window.nFrameWidth, nKeepWidth,
                frame.begin() + static_cast<ptrdiff_t>(y) * nWidth);
  }
  window.frame.swap(frame);
  window.nFrameWidth = nWidth;
  window.nFrameHeight = nHeight;
}

LRESULT CallProcedure(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow || !pWindow->procedure) return DefWindowProc(hWnd, uMsg, wParam, lParam);
  // A copy: the procedure may destroy its own window while it runs.
  WindowProcedure procedure = pWindow->procedure;
  return procedure(hWnd, uMsg, wParam, lParam);
}

void Present(const std::shared_ptr<OwnWindow>& pWindow, const std::vector<RECT>& rects) {
  if (rects.empty() || !pWindow->bVisible) return;
  WindowBackend().Present(pWindow->hWnd, pWindow->frame.data(), pWindow->nFrameWidth, pWindow->nFrameHeight, rects);
}

void DispatchSent(CMessageQueue& queue) {
  CMessageQueue::SentMessage sent;
  while (queue.TakeSent(&sent)) {
    LRESULT lResult = CallProcedure(sent.msg.hwnd, sent.msg.message, sent.msg.wParam, sent.msg.lParam);
    if (sent.onDone) sent.onDone(lResult);
  }
}

BOOL TakePaint(DWORD dwThreadId, MSG* pMsg) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  for (const auto& pWindow : g_windows) {
    if (pWindow->dwThreadId == dwThreadId && pWindow->hParent == nullptr && pWindow->bVisible &&
        !pWindow->bDestroying && !pWindow->update.empty()) {
      *pMsg = MSG{pWindow->hWnd, WM_PAINT, 0, 0, GetTickCount(), POINT{0, 0}};
      return TRUE;
    }
  }
  return FALSE;
}

// One pass of the loop: sent messages are handled here, then a posted
// message, the quit request, a paint and a timer are looked for in that order.
BOOL NextMessage(LPMSG lpMsg, BOOL bWait, BOOL bRemove, BOOL* pbQuit) {
  std::shared_ptr<CMessageQueue> pQueue = CurrentThreadQueue();
  *pbQuit = FALSE;
  for (;;) {
    ULONGLONG nGeneration = pQueue->Generation();
    DispatchSent(*pQueue);
    if (pQueue->TakePosted(lpMsg, bRemove)) return TRUE;
    int nExitCode = 0;
    if (pQueue->TakeQuit(&nExitCode)) {
      *lpMsg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(nExitCode), 0, GetTickCount(), POINT{0, 0}};
      *pbQuit = TRUE;
      return TRUE;
    }
    if (TakePaint(GetCurrentThreadId(), lpMsg)) return TRUE;
    if (bRemove && pQueue->TakeTimer(lpMsg)) return TRUE;
    if (!bWait) return FALSE;
    pQueue->WaitForChange(nGeneration);
  }
}

}  // namespace

HWND CreatePlatformWindow(LPCTSTR lpszTitle, const RECT& rcWindow, DWORD dwStyle, DWORD dwExStyle,
                          WindowProcedure procedure) {
  CString strTitle(lpszTitle != nullptr ? lpszTitle : L"");
  BOOL bTopmost = (dwExStyle & WS_EX_TOPMOST) != 0;
  HWND hWnd = WindowBackend().CreateNativeWindow(strTitle, rcWindow, bTopmost);
  if (hWnd == nullptr) return nullptr;
  auto pWindow = std::make_shared<OwnWindow>();
  pWindow->hWnd = hWnd;
  pWindow->procedure = std::move(procedure);
  pWindow->pQueue = CurrentThreadQueue();
  pWindow->dwThreadId = GetCurrentThreadId();
  pWindow->strTitle = strTitle;
  pWindow->rcWindow = CRect(rcWindow);
  pWindow->bTopmost = bTopmost != FALSE;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    ResizeFrameLocked(*pWindow);
    g_windows.push_back(pWindow);
  }
  if ((dwStyle & WS_VISIBLE) != 0) ShowWindow(hWnd, SW_SHOW);
  return hWnd;
}

HWND CreateChildWindow(HWND hParent, int nId, LPCTSTR lpszText, const RECT& rcInParent, DWORD dwStyle,
                       WindowProcedure procedure) {
  auto pWindow = std::make_shared<OwnWindow>();
  pWindow->procedure = std::move(procedure);
  pWindow->pQueue = CurrentThreadQueue();
  pWindow->dwThreadId = GetCurrentThreadId();
  pWindow->strTitle = lpszText != nullptr ? lpszText : L"";
  pWindow->rcWindow = CRect(rcInParent);
  pWindow->bVisible = (dwStyle & WS_VISIBLE) != 0;
  pWindow->bEnabled = (dwStyle & WS_DISABLED) == 0;
  pWindow->bTakesInput = (dwStyle & WS_TABSTOP) != 0;
  pWindow->hParent = hParent;
  pWindow->nId = nId;
  std::lock_guard<std::mutex> lock(g_tableMutex);
  if (!FindOwnLocked(hParent)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  pWindow->hWnd = reinterpret_cast<HWND>(g_nNextChildHandle++);
  g_windows.push_back(pWindow);
  InvalidateChildLocked(*pWindow);
  return pWindow->hWnd;
}

BOOL DestroyWindow(HWND hWnd) {
  std::vector<HWND> children;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const auto& pChild : g_windows) {
      if (pChild->hParent == hWnd && hWnd != nullptr) children.push_back(pChild->hWnd);
    }
  }
  for (HWND hChild : children) DestroyWindow(hChild);
  std::shared_ptr<OwnWindow> pWindow;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    pWindow = FindOwnLocked(hWnd);
    if (!pWindow || pWindow->bDestroying) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    pWindow->bDestroying = true;
  }
  CallProcedure(hWnd, WM_DESTROY, 0, 0);
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), pWindow), g_windows.end());
  }
  pWindow->pQueue->Forget(hWnd);
  if (pWindow->hParent == nullptr) WindowBackend().DestroyNativeWindow(hWnd);
  return TRUE;
}

BOOL IsWindow(HWND hWnd) {
  if (hWnd == nullptr) return FALSE;
  if (IsOwnWindow(hWnd)) return TRUE;
  for (HWND hForeign : WindowBackend().ForeignWindows()) {
    if (hForeign == hWnd) return TRUE;
  }
  return FALSE;
}

BOOL IsOwnWindow(HWND hWnd) { return FindOwn(hWnd) != nullptr; }

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) return WindowBackend().ShowForeign(hWnd, nCmdShow);
  bool bShow = nCmdShow != SW_HIDE;
  bool bWasVisible;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    bWasVisible = pWindow->bVisible;
    pWindow->bVisible = bShow;
    if (pWindow->hParent != nullptr) {
      if (bShow != bWasVisible) InvalidateChildLocked(*pWindow);
      return bWasVisible ? TRUE : FALSE;
    }
    // A window that appears is painted whole, as after any exposure.
    if (bShow && !bWasVisible) AddUpdateLocked(*pWindow, ClientRectLocked(*pWindow), true);
  }
  if (bShow != bWasVisible) WindowBackend().SetNativeVisible(hWnd, bShow ? TRUE : FALSE);
  return bWasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow && pWindow->bVisible ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags) {
  CRect rcNew;
  bool bMoved = false;
  bool bRaise = false;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
    if (!pWindow) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    rcNew = pWindow->rcWindow;
    if ((uFlags & SWP_NOMOVE) == 0) rcNew.OffsetRect(x - rcNew.left, y - rcNew.top);
    if ((uFlags & SWP_NOSIZE) == 0) {
      rcNew.right = rcNew.left + cx;
      rcNew.bottom = rcNew.top + cy;
    }
    bMoved = rcNew != pWindow->rcWindow;
    if (pWindow->hParent != nullptr) {
      // A control moves within its parent, which repaints both places.
      InvalidateChildLocked(*pWindow);
      pWindow->rcWindow = rcNew;
      InvalidateChildLocked(*pWindow);
      return TRUE;
    }
    pWindow->rcWindow = rcNew;
    ResizeFrameLocked(*pWindow);
    if (bMoved && (uFlags & SWP_NOREDRAW) == 0 && pWindow->bVisible) {
      AddUpdateLocked(*pWindow, ClientRectLocked(*pWindow), true);
    }
    if ((uFlags & SWP_NOZORDER) == 0) {
      if (hWndInsertAfter == HWND_TOPMOST) pWindow->bTopmost = true;
      if (hWndInsertAfter == HWND_NOTOPMOST) pWindow->bTopmost = false;
      bRaise = hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_TOP;
    }
  }
  if (bMoved) WindowBackend().SetNativeGeometry(hWnd, rcNew);
  if ((uFlags & SWP_SHOWWINDOW) != 0) ShowWindow(hWnd, SW_SHOW);
  if ((uFlags & SWP_HIDEWINDOW) != 0) ShowWindow(hWnd, SW_HIDE);
  if (bRaise) WindowBackend().RaiseNative(hWnd);
  return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  return SetWindowPos(hWnd, nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hWnd) {
  if (!IsOwnWindow(hWnd)) return WindowBackend().RaiseForeign(hWnd);
  WindowBackend().RaiseNative(hWnd);
  return TRUE;
}

BOOL SetForegroundWindow(HWND hWnd) { return BringWindowToTop(hWnd); }

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
  return ReadOwnRect(hWnd, lpRect, [](const OwnWindow& window) { return window.rcWindow; });
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) { return ReadOwnRect(hWnd, lpRect, ClientRectLocked); }

BOOL IsWindowTopmost(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow && pWindow->bTopmost ? TRUE : FALSE;
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString) {
  CString strTitle(lpString != nullptr ? lpString : L"");
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
    if (!pWindow) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    pWindow->strTitle = strTitle;
    if (pWindow->hParent != nullptr) {
      InvalidateChildLocked(*pWindow);
      return TRUE;
    }
  }
  WindowBackend().SetNativeTitle(hWnd, strTitle);
  return TRUE;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount) {
  if (lpString == nullptr || nMaxCount <= 0) return 0;
  CString strTitle;
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    strTitle = pWindow->strTitle;
  } else if (!WindowBackend().ForeignTitle(hWnd, &strTitle)) {
    lpString[0] = L'\0';
    return 0;
  }
  int nCopy = std::min(strTitle.GetLength(), nMaxCount - 1);
  std::copy_n(static_cast<LPCTSTR>(strTitle), nCopy, lpString);
  lpString[nCopy] = L'\0';
  return nCopy;
}

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase) {
  CRect rc;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
    if (!pWindow) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    rc = lpRect != nullptr ? CRect(*lpRect) : ClientRectLocked(*pWindow);
    if (pWindow->hParent != nullptr) {
      InvalidateChildLocked(*pWindow);
      return TRUE;
    }
    AddUpdateLocked(*pWindow, rc, bErase != FALSE);
  }
  WindowBackend().OnInvalidate(hWnd, rc, bErase != FALSE ? TRUE : FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT lpRect) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (lpRect == nullptr) {
    pWindow->update.clear();
    pWindow->bErase = false;
    return TRUE;
  }
  // Only rectangles wholly inside the validated one are dropped.
  pWindow->update.erase(std::remove_if(pWindow->update.begin(), pWindow->update.end(),
                                       [&](const CRect& rcHeld) {
                                         CRect rcUnion;
                                         rcUnion.UnionRect(&rcHeld, lpRect);
                                         return rcUnion == *lpRect;
                                       }),
                        pWindow->update.end());
  if (pWindow->update.empty()) pWindow->bErase = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  CRect rcBounds;
  if (pWindow) {
    for (const CRect& rc : pWindow->update) rcBounds.UnionRect(&rcBounds, &rc);
  }
  if (lpRect != nullptr) *lpRect = rcBounds;
  return rcBounds.IsRectEmpty() ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (pWindow->dwThreadId != GetCurrentThreadId()) {
    pWindow->pQueue->Notify();
    return TRUE;
  }
  bool bDue;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    bDue = pWindow->bVisible && !pWindow->update.empty();
  }
  if (bDue) CallProcedure(hWnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow || lpPaint == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  bool bErase;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    pWindow->painting.assign(pWindow->update.begin(), pWindow->update.end());
    bErase = pWindow->bErase;
    pWindow->update.clear();
    pWindow->bErase = false;
  }
  CRect rcBounds;
  for (const RECT& rc : pWindow->painting) rcBounds.UnionRect(&rcBounds, &rc);
  lpPaint->rcPaint = rcBounds;
  lpPaint->hdc = CreateFrameDC(pWindow->frame.data(), pWindow->nFrameWidth, pWindow->nFrameHeight, pWindow->painting);
  // The erase message comes back as "not erased" when its handler declined.
  lpPaint->fErase = bErase ? TRUE : FALSE;
  if (bErase && CallProcedure(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(lpPaint->hdc), 0) != 0) {
    lpPaint->fErase = FALSE;
  }
  return lpPaint->hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (lpPaint != nullptr && lpPaint->hdc != nullptr) DeleteFrameDC(lpPaint->hdc);
  if (!pWindow) return FALSE;
  std::vector<RECT> painted;
  painted.swap(pWindow->painting);
  Present(pWindow, painted);
  return TRUE;
}

HDC GetDC(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!WindowBackend().CanGetDC(hWnd)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return CreateFrameDC(pWindow->frame.data(), pWindow->nFrameWidth, pWindow->nFrameHeight, {});
}

int ReleaseDC(HWND hWnd, HDC hDC) {
  if (hDC == nullptr) return 0;
  DeleteFrameDC(hDC);
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) Present(pWindow, {RECT{0, 0, pWindow->nFrameWidth, pWindow->nFrameHeight}});
  return 1;
}

BOOL GetWindowFrame(HWND hWnd, std::vector<DWORD>* pPixels, int* pnWidth, int* pnHeight) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) return FALSE;
  if (pPixels != nullptr) *pPixels = pWindow->frame;
  if (pnWidth != nullptr) *pnWidth = pWindow->nFrameWidth;
  if (pnHeight != nullptr) *pnHeight = pWindow->nFrameHeight;
  return TRUE;
}

BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  MSG msg{hWnd, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}};
  if (hWnd == nullptr) {
    CurrentThreadQueue()->Post(msg);
    return TRUE;
  }
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) {
    pWindow->pQueue->Post(msg);
    return TRUE;
  }
  return WindowBackend().PostForeign(hWnd, uMsg, wParam, lParam, nullptr);
}

LRESULT SendMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) {
    if (pWindow->dwThreadId == GetCurrentThreadId()) return CallProcedure(hWnd, uMsg, wParam, lParam);
    auto pAnswer = std::make_shared<std::promise<LRESULT>>();
    std::future<LRESULT> answer = pAnswer->get_future();
    pWindow->pQueue->Send(CMessageQueue::SentMessage{
        MSG{hWnd, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}},
        [pAnswer](LRESULT lResult) { pAnswer->set_value(lResult); }, nullptr});
    return answer.get();
  }
  if (uMsg != WM_COPYDATA || lParam == 0) {
    // Pointers of other messages mean nothing in another program.
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  LRESULT lResult = 0;
  const auto* pData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  HWND hFrom = reinterpret_cast<HWND>(wParam);
  if (!WindowBackend().SendCopyDataForeign(hWnd, IsOwnWindow(hFrom) ? hFrom : nullptr, wParam, *pData,
                                           g_dwSendTimeoutMs, &lResult)) {
    return 0;
  }
  return lResult;
}

BOOL DeliverSentMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, std::function<void(LRESULT)> onDone,
                        std::shared_ptr<void> pKeepAlive) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) return FALSE;
  pWindow->pQueue->Send(CMessageQueue::SentMessage{MSG{hWnd, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}},
                                                   std::move(onDone), std::move(pKeepAlive)});
  return TRUE;
}

DWORD SendMessageTimeoutMs() { return g_dwSendTimeoutMs; }

void SetSendMessageTimeoutMs(DWORD dwMilliseconds) { g_dwSendTimeoutMs = dwMilliseconds; }

void PostQuitMessage(int nExitCode) { CurrentThreadQueue()->PostQuit(nExitCode); }

BOOL GetMessage(LPMSG lpMsg, HWND, UINT, UINT) {
  BOOL bQuit = FALSE;
  NextMessage(lpMsg, TRUE, TRUE, &bQuit);
  return bQuit ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND, UINT, UINT, UINT wRemoveMsg) {
  BOOL bQuit = FALSE;
  return NextMessage(lpMsg, FALSE, (wRemoveMsg & PM_REMOVE) != 0 ? TRUE : FALSE, &bQuit);
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessage(const MSG* lpMsg) {
  if (lpMsg == nullptr || lpMsg->hwnd == nullptr) return 0;
  if (lpMsg->message == WM_LBUTTONDOWN || lpMsg->message == WM_LBUTTONUP) {
    // A touch goes to the control under it that takes input (a disabled
    // one swallows it); labels and frames let it through to the parent.
    POINT pt{GET_X_LPARAM(lpMsg->lParam), GET_Y_LPARAM(lpMsg->lParam)};
    std::shared_ptr<OwnWindow> pTarget;
    {
      std::lock_guard<std::mutex> lock(g_tableMutex);
      for (const auto& pChild : g_windows) {
        if (pChild->hParent == lpMsg->hwnd && pChild->bVisible && pChild->bTakesInput && pChild->rcWindow.PtInRect(pt)) {
          pTarget = pChild;
        }
      }
    }
    if (pTarget) {
      if (!pTarget->bEnabled) return 0;
      LPARAM lChild = MAKELPARAM(pt.x - pTarget->rcWindow.left, pt.y - pTarget->rcWindow.top);
      return CallProcedure(pTarget->hWnd, lpMsg->message, lpMsg->wParam, lChild);
    }
  }
  return CallProcedure(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

LRESULT DefWindowProc(HWND hWnd, UINT uMsg, WPARAM, LPARAM) {
  switch (uMsg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hDC = BeginPaint(hWnd, &ps);
      std::vector<HWND> children;
      {
        std::lock_guard<std::mutex> lock(g_tableMutex);
        for (const auto& pChild : g_windows) {
          if (pChild->hParent == hWnd && pChild->bVisible) children.push_back(pChild->hWnd);
        }
      }
      if (hDC != nullptr) {
        for (HWND hChild : children) CallProcedure(hChild, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), 0);
      }
      EndPaint(hWnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
      if (!pWindow) return 0;
      for (const RECT& rc : pWindow->painting) {
        for (LONG y = rc.top; y < rc.bottom; ++y) {
          std::fill_n(pWindow->frame.begin() + static_cast<ptrdiff_t>(y) * pWindow->nFrameWidth + rc.left,
                      rc.right - rc.left, kFaceColour);
        }
      }
      return 1;
    }
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    default:
      return 0;
  }
}

UINT RegisterWindowMessage(LPCTSTR lpString) {
  static std::mutex mutex;
  static std::map<CString, UINT> ids;
  if (lpString == nullptr || *lpString == L'\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  CString strKey(lpString);
  strKey.MakeLower();
  std::lock_guard<std::mutex> lock(mutex);
  auto it = ids.find(strKey);
  if (it != ids.end()) return it->second;
  UINT nId = REGISTERED_MESSAGE_FIRST + static_cast<UINT>(ids.size());
  ids.emplace(strKey, nId);
  return nId;
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, void*) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow || nIDEvent == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  pWindow->pQueue->SetTimer(hWnd, nIDEvent, uElapse);
  return nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return pWindow->pQueue->KillTimer(hWnd, uIDEvent);
}

BOOL IsTimerRunning(HWND hWnd, UINT_PTR uIDEvent) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow ? pWindow->pQueue->IsTimerRunning(hWnd, uIDEvent) : FALSE;
}

HWND FindWindow(LPCTSTR, LPCTSTR lpWindowName) {
  if (lpWindowName == nullptr) return nullptr;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const auto& pWindow : g_windows) {
      if (!pWindow->bDestroying && pWindow->hParent == nullptr && pWindow->strTitle == lpWindowName) return pWindow->hWnd;
    }
  }
  IWindowBackend& backend = WindowBackend();
  for (HWND hForeign : backend.ForeignWindows()) {
    CString strTitle;
    if (backend.ForeignTitle(hForeign, &strTitle) && strTitle == lpWindowName) return hForeign;
  }
  return nullptr;
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
  if (lpEnumFunc == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<HWND> windows;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const auto& pWindow : g_windows) {
      if (!pWindow->bDestroying && pWindow->hParent == nullptr) windows.push_back(pWindow->hWnd);
    }
  }
  for (HWND hForeign : WindowBackend().ForeignWindows()) windows.push_back(hForeign);
  for (HWND hWnd : windows) {
    if (!lpEnumFunc(hWnd, lParam)) break;
  }
  return TRUE;
}

DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) {
    if (lpdwProcessId != nullptr) *lpdwProcessId = GetCurrentProcessId();
    return pWindow->dwThreadId;
  }
  DWORD dwProcessId = 0;
  if (!WindowBackend().ForeignProcessId(hWnd, &dwProcessId)) dwProcessId = 0;
  if (lpdwProcessId != nullptr) *lpdwProcessId = dwProcessId;
  return 0;
}

HWND GetParent(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow ? pWindow->hParent : nullptr;
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  for (const auto& pChild : g_windows) {
    if (pChild->hParent == hDlg && hDlg != nullptr && pChild->nId == nIDDlgItem && !pChild->bDestroying) {
      return pChild->hWnd;
    }
  }
  return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow ? pWindow->nId : 0;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) return FALSE;
  bool bWasDisabled = !pWindow->bEnabled;
  pWindow->bEnabled = bEnable != FALSE;
  if (pWindow->hParent != nullptr && bWasDisabled == pWindow->bEnabled) InvalidateChildLocked(*pWindow);
  return bWasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow && pWindow->bEnabled ? TRUE : FALSE;
}

BOOL SetWindowProcedure(HWND hWnd, WindowProcedure procedure) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) return FALSE;
  pWindow->procedure = std::move(procedure);
  return TRUE;
}
