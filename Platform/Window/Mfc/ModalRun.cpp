#include "Platform/Window/Mfc/ModalRun.h"

CModalDisabled::~CModalDisabled() {
  for (HWND hWnd : m_disabled) EnableWindow(hWnd, TRUE);
}

void CModalDisabled::Disable(HWND hWnd) {
  // EnableWindow tells whether the window was disabled already: then
  // another run holds it, and gives it back itself.
  if (hWnd == nullptr || EnableWindow(hWnd, FALSE)) return;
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
