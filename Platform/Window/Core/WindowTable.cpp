// The window table and the windows' lifetime: creation, destruction and
// the procedure each window's messages go to.
#include "Platform/Window/Core/WindowTable.h"

#include <algorithm>

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/Window/Backend.h"

namespace window_table {

std::mutex g_tableMutex;
std::vector<std::shared_ptr<OwnWindow>> g_windows;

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

LRESULT CallProcedure(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // A copy: the procedure may destroy its own window while it runs.
  WindowProcedure procedure =
      ReadOwn(hWnd, [](const OwnWindow& window) { return window.procedure; }).value_or(WindowProcedure());
  if (!procedure) return DefWindowProc(hWnd, uMsg, wParam, lParam);
  return procedure(hWnd, uMsg, wParam, lParam);
}

}  // namespace window_table

using namespace window_table;

namespace {
// Children take handles above every X window id and headless handle.
uintptr_t g_nNextChildHandle = 0x40000000u;
}  // namespace

HWND CreatePlatformWindow(LPCTSTR lpszTitle, const RECT& rcWindow, DWORD dwStyle, DWORD dwExStyle,
                          WindowProcedure procedure) {
  return CreateOwnedWindow(nullptr, lpszTitle, rcWindow, dwStyle, dwExStyle, std::move(procedure));
}

HWND CreateOwnedWindow(HWND hOwner, LPCTSTR lpszTitle, const RECT& rcWindow, DWORD dwStyle, DWORD dwExStyle,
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
  bool bOwnerFound = true;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    if (hOwner != nullptr) {
      // A control stands for its dialog; a window being destroyed owns nothing more.
      std::shared_ptr<OwnWindow> pOwner = FindOwnLocked(hOwner);
      if (pOwner && pOwner->hParent != nullptr) pOwner = FindOwnLocked(pOwner->hParent);
      bOwnerFound = pOwner && !pOwner->bDestroying;
      if (bOwnerFound) pWindow->hOwner = pOwner->hWnd;
    }
    if (bOwnerFound) {
      ResizeFrameLocked(*pWindow);
      g_windows.push_back(pWindow);
    }
  }
  if (!bOwnerFound) {
    WindowBackend().DestroyNativeWindow(hWnd);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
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

void DestroyOwnedWindows(HWND hOwner) {
  std::vector<std::shared_ptr<OwnWindow>> owned;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const auto& pOther : g_windows) {
      if (hOwner != nullptr && pOther->hOwner == hOwner && !pOther->bDestroying) owned.push_back(pOther);
    }
  }
  // A window is destroyed by its own thread: one of another thread is asked
  // to close through its queue itself, since it may be gone by then and
  // PostMessage would take its handle for another program's window.
  for (const auto& pOwned : owned) {
    if (pOwned->dwThreadId == GetCurrentThreadId()) {
      DestroyWindow(pOwned->hWnd);
    } else {
      pOwned->pQueue->Post(MSG{pOwned->hWnd, WM_CLOSE, 0, 0, GetTickCount(), POINT{0, 0}});
    }
  }
}

BOOL DestroyWindow(HWND hWnd) {
  // Children first, then the windows it owns.
  std::vector<HWND> children;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const auto& pOther : g_windows) {
      if (hWnd != nullptr && pOther->hParent == hWnd) children.push_back(pOther->hWnd);
    }
  }
  for (HWND hChild : children) DestroyWindow(hChild);
  DestroyOwnedWindows(hWnd);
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

BOOL SetWindowProcedure(HWND hWnd, WindowProcedure procedure) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) return FALSE;
  pWindow->procedure = std::move(procedure);
  return TRUE;
}
