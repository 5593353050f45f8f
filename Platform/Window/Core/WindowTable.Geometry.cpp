// Where the windows lie and how they show: geometry, visibility, stacking
// (a window stays below the windows it owns), enabled state and title.
#include "Platform/Window/Core/WindowTable.h"

#include <algorithm>

#include "Platform/Core/Errors.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/Core/WindowHooks.h"

using namespace window_table;

namespace {

// One rectangle of an own window, read under the table lock.
BOOL ReadOwnRect(HWND hWnd, LPRECT lpRect, CRect (*pfnRect)(const OwnWindow&)) {
  std::optional<CRect> rc = ReadOwn(hWnd, pfnRect);
  if (!rc || lpRect == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *lpRect = *rc;
  return TRUE;
}

}  // namespace

namespace window_table {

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

}  // namespace window_table

namespace {

// A topmost owner makes the windows it owns topmost too.
void SetTopmostLocked(OwnWindow& window, bool bTopmost) {
  window.bTopmost = bTopmost;
  if (!bTopmost) return;
  for (const auto& pOwned : g_windows) {
    if (pOwned->hOwner == window.hWnd) SetTopmostLocked(*pOwned, true);
  }
}

// The shown windows hOwner owns, top first: the newer above the older, each
// beneath what it owns itself.
void CollectOwnedLocked(HWND hOwner, std::vector<HWND>* pTopFirst) {
  for (auto it = g_windows.rbegin(); it != g_windows.rend(); ++it) {
    const OwnWindow& owned = **it;
    if (owned.hOwner != hOwner || !owned.bVisible || owned.bDestroying) continue;
    CollectOwnedLocked(owned.hWnd, pTopFirst);
    pTopFirst->push_back(owned.hWnd);
  }
}

// Raising a window raises what it owns above it, in one step.
void RaiseWithOwned(HWND hWnd) {
  std::vector<HWND> topFirst;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    CollectOwnedLocked(hWnd, &topFirst);
  }
  topFirst.push_back(hWnd);
  WindowBackend().RaiseNative(topFirst);
}

}  // namespace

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
  if (bShow != bWasVisible) {
    // A window comes up on top of the others, beneath what it owns.
    WindowBackend().SetNativeVisible(hWnd, bShow ? TRUE : FALSE);
    if (bShow) RaiseWithOwned(hWnd);
  }
  return bWasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd) {
  return ReadOwn(hWnd, [](const OwnWindow& window) { return window.bVisible; }).value_or(false) ? TRUE : FALSE;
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
      if (hWndInsertAfter == HWND_TOPMOST) SetTopmostLocked(*pWindow, true);
      if (hWndInsertAfter == HWND_NOTOPMOST) SetTopmostLocked(*pWindow, false);
      bRaise = hWndInsertAfter == HWND_TOPMOST || hWndInsertAfter == HWND_TOP;
    }
  }
  if (bMoved) WindowBackend().SetNativeGeometry(hWnd, rcNew);
  if ((uFlags & SWP_SHOWWINDOW) != 0) ShowWindow(hWnd, SW_SHOW);
  if ((uFlags & SWP_HIDEWINDOW) != 0) ShowWindow(hWnd, SW_HIDE);
  if (bRaise) RaiseWithOwned(hWnd);
  return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
  return SetWindowPos(hWnd, nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : SWP_NOREDRAW));
}

BOOL BringWindowToTop(HWND hWnd) {
  if (!IsOwnWindow(hWnd)) return WindowBackend().RaiseForeign(hWnd);
  RaiseWithOwned(hWnd);
  return TRUE;
}

BOOL SetForegroundWindow(HWND hWnd) { return BringWindowToTop(hWnd); }

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
  return ReadOwnRect(hWnd, lpRect, [](const OwnWindow& window) { return window.rcWindow; });
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) { return ReadOwnRect(hWnd, lpRect, ClientRectLocked); }

BOOL IsWindowTopmost(HWND hWnd) {
  return ReadOwn(hWnd, [](const OwnWindow& window) { return window.bTopmost; }).value_or(false) ? TRUE : FALSE;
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
  std::optional<CString> ownTitle = ReadOwn(hWnd, [](const OwnWindow& window) { return window.strTitle; });
  if (ownTitle) {
    strTitle = *ownTitle;
  } else if (!WindowBackend().ForeignTitle(hWnd, &strTitle)) {
    lpString[0] = L'\0';
    return 0;
  }
  int nCopy = std::min(strTitle.GetLength(), nMaxCount - 1);
  std::copy_n(static_cast<LPCTSTR>(strTitle), nCopy, lpString);
  lpString[nCopy] = L'\0';
  return nCopy;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
  HookEnableWindow(hWnd, bEnable);
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) return FALSE;
  bool bWasDisabled = !pWindow->bEnabled;
  pWindow->bEnabled = bEnable != FALSE;
  if (pWindow->hParent != nullptr && bWasDisabled == pWindow->bEnabled) InvalidateChildLocked(*pWindow);
  return bWasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd) {
  return ReadOwn(hWnd, [](const OwnWindow& window) { return window.bEnabled; }).value_or(false) ? TRUE : FALSE;
}
