// What a modal run (a dialog's DoModal, a message box) does to the windows
// beside it: it disables them for its life and then enables again only those
// it disabled, so that runs inside runs give back what they found.
#pragma once

#include <vector>

#include "Platform/Window/Window.h"

class CModalDisabled {
 public:
  CModalDisabled() = default;
  ~CModalDisabled();
  CModalDisabled(const CModalDisabled&) = delete;
  CModalDisabled& operator=(const CModalDisabled&) = delete;

  void Disable(HWND hWnd);

 private:
  std::vector<HWND> m_disabled;
};
