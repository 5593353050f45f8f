// The DCs of a window: CPaintDC for WM_PAINT (begins and ends the paint,
// clipped to the update region), CClientDC for drawing outside a paint.
#pragma once

#include "Platform/Gdi/Mfc/DC.h"
#include "Platform/Window/Mfc/Wnd.h"

class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;

  PAINTSTRUCT m_ps{};

 protected:
  HWND m_hWnd;
};

class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};
