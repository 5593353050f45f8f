// Finding windows: by title, in enumeration, by thread, a window's parent
// and owner, and a dialog's controls by their id.
#include "Platform/Window/Core/WindowTable.h"

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/Process.h"
#include "Platform/Window/Backend.h"

using namespace window_table;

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
  // As the platform documents: FALSE when the callback stopped the enumeration.
  for (HWND hWnd : windows) {
    if (!lpEnumFunc(hWnd, lParam)) return FALSE;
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

HWND GetWindow(HWND hWnd, UINT uCmd) {
  if (uCmd != GW_OWNER) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow ? pWindow->hOwner : nullptr;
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
