#include "Platform/Window/Mfc/ModalRun.h"

CModalDisabled::~CModalDisabled() {
  for (HWND hWnd : m_disabled) EnableWindow(hWnd, TRUE);
}

void CModalDisabled::Disable(HWND hWnd) {
  if (hWnd == nullptr || !IsWindowEnabled(hWnd)) return;
  EnableWindow(hWnd, FALSE);
  m_disabled.push_back(hWnd);
}

std::vector<HWND> OwnTopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        if (IsOwnWindow(hWnd)) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}
