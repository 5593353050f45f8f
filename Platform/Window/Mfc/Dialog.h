// Dialogs: a window made from a dialog template, run modally (DoModal runs
// its own message loop until EndDialog or until the window is destroyed;
// modal runs nest) or modeless (Create).
#pragma once

#include "Platform/Window/Mfc/Wnd.h"

// What the window layer takes from a dialog template: the window's initial
// size in pixels and whether it is visible when created. Templates are
// registered by id; an unregistered id gives a visible 300 x 200 window.
struct DialogTemplate {
  int nWidth;
  int nHeight;
  BOOL bVisible;
};
void RegisterDialogTemplate(UINT nIDTemplate, const DialogTemplate& dialogTemplate);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // The end code given to EndDialog, or -1 when the window could not be made
  // or was destroyed without EndDialog.
  virtual INT_PTR DoModal();
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  virtual void DoDataExchange(void* pDX);
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_nIDHelp;
  CWnd* m_pParentWnd;

 private:
  BOOL CreateFromTemplate();

  BOOL m_bEndModal = FALSE;
  int m_nModalResult = -1;
};
