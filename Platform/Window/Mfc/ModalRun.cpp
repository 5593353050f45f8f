#include "Platform/Window/Mfc/ModalRun.h"

#include "Platform/Window/Mfc/Wnd.h"
#include "Platform/Window/Window.h"

BOOL RunModalLoop(const std::function<bool()>& bEnded) {
  MSG msg;
  while (!bEnded()) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return FALSE;
    }
    if (!AfxPreTranslateMessage(&msg)) DispatchMessage(&msg);
  }
  return TRUE;
}

CModalDisabled::~CModalDisabled() {
  for (HWND hWnd : m_disabled) EnableWindow(hWnd, TRUE);
}

void CModalDisabled::Disable(HWND hWnd) {
  // EnableWindow answers whether the window was disabled already: then it
  // is not this run's to enable again.
  if (hWnd == nullptr || EnableWindow(hWnd, FALSE)) return;
  m_disabled.push_back(hWnd);
}
