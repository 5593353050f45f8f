// The controls a dialog template makes: labels, push buttons, group boxes
// and the progress bar. A control is a child window of its dialog that
// draws itself into the dialog's paint; a push button sends WM_COMMAND
// (its id, BN_CLICKED) to the dialog when a touch on it ends on it.
#pragma once

#include "Platform/Window/Mfc/Wnd.h"

enum class ControlKind { Label, SunkenLabel, PushButton, GroupBox, ProgressBar };

// Base of the controls: creation and drawing on WM_PRINTCLIENT.
class CControlWnd : public CWnd {
 public:
  BOOL CreateControl(CWnd* pParent, int nId, LPCTSTR lpszText, const RECT& rcInParent, DWORD dwStyle);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // rc: the control's rectangle in the parent's coordinates of dc.
  virtual void Draw(CDC& dc, const CRect& rc) = 0;
  CString Text() const;
};

class CLabelCtrl : public CControlWnd {
 public:
  explicit CLabelCtrl(BOOL bSunken) : m_bSunken(bSunken) {}

 protected:
  void Draw(CDC& dc, const CRect& rc) override;

 private:
  BOOL m_bSunken;
};

class CPushButtonCtrl : public CControlWnd {
 public:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void Draw(CDC& dc, const CRect& rc) override;

 private:
  BOOL m_bPressed = FALSE;
};

class CGroupBoxCtrl : public CControlWnd {
 protected:
  void Draw(CDC& dc, const CRect& rc) override;
};

class CProgressCtrl : public CControlWnd {
 public:
  void SetRange(short nLower, short nUpper);
  void SetRange32(int nLower, int nUpper);
  void GetRange(int& nLower, int& nUpper) const;
  // The position is kept within the range; returns the previous one.
  int SetPos(int nPos);
  int GetPos() const { return m_nPos; }

 protected:
  void Draw(CDC& dc, const CRect& rc) override;

 private:
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
};
