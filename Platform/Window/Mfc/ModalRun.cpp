#include "Platform/Window/Mfc/ModalRun.h"

CModalDisabled::~CModalDisabled() {
  for (HWND hWnd : m_disabled) EnableWindow(hWnd, TRUE);
}

void CModalDisabled::Disable(HWND hWnd) {
  // EnableWindow answers whether the window was disabled already: then it
  // is not this run's to enable again.
  if (hWnd == nullptr || EnableWindow(hWnd, FALSE)) return;
  m_disabled.push_back(hWnd);
}
