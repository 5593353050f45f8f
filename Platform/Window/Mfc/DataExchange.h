// Dialog data exchange: DoDataExchange moves values between a dialog's
// members and its controls, to the controls (UpdateData(FALSE), as the
// dialog initialises) or back (UpdateData(TRUE)).
#pragma once

#include "Platform/Core/CString.h"

class CWnd;

class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

// The text of control nIDC; nothing happens when the dialog has no such control.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Makes rControl the object of control nIDC (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
