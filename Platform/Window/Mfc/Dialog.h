// Dialogs: a window made from a dialog template, run modally (DoModal runs
// the nested modal loop, ModalRun.h, until EndDialog or until the window is
// destroyed; on one thread modal runs nest) or modeless (Create). A dialog
// is owned by its parent's top-level window, or with no parent by the
// application's main window: it stays above its owner, and while it runs
// modally its owner is disabled.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Window/Mfc/Controls.h"
#include "Platform/Window/Mfc/Wnd.h"

// One control of a dialog template: position and size in dialog units.
struct DialogControl {
  int nId;  // -1 for controls the code never names
  ControlKind kind;
  RECT rcUnits;
  LPCTSTR lpszText;
  BOOL bTabStop;
};

// What the window layer takes from a dialog template: the window's size in
// dialog units, whether it is visible when created, and its controls.
// Templates are registered by id; an unregistered id gives a visible
// window of 172 x 123 units with no controls.
struct DialogTemplate {
  int nWidth;
  int nHeight;
  BOOL bVisible;
  std::vector<DialogControl> controls;
};
// Dialog units of the dialogs' 10-point font: 4 units across are 7 pixels,
// 8 units down are 14.
CRect DialogUnitsToPixels(const RECT& rcUnits);
void RegisterDialogTemplate(UINT nIDTemplate, const DialogTemplate& dialogTemplate);

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // The end code given to EndDialog, or -1 when the window could not be made
  // or was destroyed without EndDialog.
  virtual INT_PTR DoModal();
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  // Hides the dialog and ends its modal run with nResult; the windows it
  // owns (a message box it raised) end at once (DestroyOwnedWindows).
  void EndDialog(int nResult);

  virtual BOOL OnInitDialog();
  BOOL PreTranslateMessage(MSG* pMsg) override;
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  virtual void OnOK();
  virtual void OnCancel();

  UINT m_nIDHelp;
  CWnd* m_pParentWnd;

 private:
  HWND Owner() const;
  BOOL CreateFromTemplate(HWND hOwner);
  BOOL CreateControls(const DialogTemplate& dialogTemplate);

  // The controls the template made; members bound by DDX_Control take over.
  std::vector<std::unique_ptr<CControlWnd>> m_templateControls;
  BOOL m_bEndModal = FALSE;
  int m_nModalResult = -1;
};
