#include "Platform/Window/Mfc/Dialog.h"

#include <map>
#include <mutex>

#include "Platform/Window/Mfc/ModalRun.h"

namespace {
std::mutex g_templateMutex;
std::map<UINT, DialogTemplate> g_templates;

DialogTemplate TemplateOf(UINT nIDTemplate) {
  std::lock_guard<std::mutex> lock(g_templateMutex);
  auto it = g_templates.find(nIDTemplate);
  return it != g_templates.end() ? it->second : DialogTemplate{172, 123, TRUE, {}};
}

std::unique_ptr<CControlWnd> MakeControl(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
      return std::make_unique<CLabelCtrl>(FALSE);
    case ControlKind::SunkenLabel:
      return std::make_unique<CLabelCtrl>(TRUE);
    case ControlKind::PushButton:
      return std::make_unique<CPushButtonCtrl>();
    case ControlKind::GroupBox:
      return std::make_unique<CGroupBoxCtrl>();
    case ControlKind::ProgressBar:
      return std::make_unique<CProgressCtrl>();
  }
  return nullptr;
}
}  // namespace

CRect DialogUnitsToPixels(const RECT& rcUnits) {
  return CRect(rcUnits.left * 7 / 4, rcUnits.top * 14 / 8, rcUnits.right * 7 / 4, rcUnits.bottom * 14 / 8);
}

void RegisterDialogTemplate(UINT nIDTemplate, const DialogTemplate& dialogTemplate) {
  std::lock_guard<std::mutex> lock(g_templateMutex);
  g_templates[nIDTemplate] = dialogTemplate;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

HWND CDialog::Owner() const { return GetSafeOwner(m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr); }

BOOL CDialog::CreateFromTemplate(HWND hOwner) {
  DialogTemplate dialogTemplate = TemplateOf(m_nIDHelp);
  m_bEndModal = FALSE;
  m_nModalResult = -1;
  m_bShowStateSet = FALSE;
  CRect rcWindow = DialogUnitsToPixels(CRect(0, 0, dialogTemplate.nWidth, dialogTemplate.nHeight));
  if (!CreatePlatform(L"", rcWindow, WS_POPUP, 0, hOwner)) return FALSE;
  if (!CreateControls(dialogTemplate)) {
    DestroyWindow();
    return FALSE;
  }
  OnInitDialog();
  // A template's visibility applies unless the initialisation chose itself.
  if (m_hWnd != nullptr && dialogTemplate.bVisible && !m_bShowStateSet) ShowWindow(SW_SHOW);
  return m_hWnd != nullptr;
}

BOOL CDialog::CreateControls(const DialogTemplate& dialogTemplate) {
  m_templateControls.clear();
  for (const DialogControl& control : dialogTemplate.controls) {
    std::unique_ptr<CControlWnd> pControl = MakeControl(control.kind);
    DWORD dwStyle = WS_CHILD | WS_VISIBLE | (control.bTabStop ? WS_TABSTOP : 0u);
    if (!pControl || !pControl->CreateControl(this, control.nId, control.lpszText, DialogUnitsToPixels(control.rcUnits),
                                              dwStyle)) {
      return FALSE;
    }
    m_templateControls.push_back(std::move(pControl));
  }
  return TRUE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDHelp = nIDTemplate;
  m_pParentWnd = pParentWnd;
  return CreateFromTemplate(Owner());
}

INT_PTR CDialog::DoModal() {
  HWND hOwner = Owner();
  {
    // The owner takes no input while the dialog runs.
    CModalDisabled disabled;
    disabled.Disable(hOwner);
    if (!CreateFromTemplate(hOwner)) return -1;
    RunModalLoop([this] { return m_bEndModal || m_hWnd == nullptr; });
  }
  if (m_hWnd != nullptr) DestroyWindow();
  return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  m_bEndModal = TRUE;
  if (m_hWnd == nullptr) return;
  ::ShowWindow(m_hWnd, SW_HIDE);
  // What the dialog owns ends with it now, so that a message box it raised
  // cannot hold its modal run: the box answers as if its last button were
  // pressed.
  DestroyOwnedWindows(m_hWnd);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
  // The dialog's keyboard handling: Enter is OK, Escape is Cancel.
  if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
    if (pMsg->wParam == VK_RETURN) {
      OnOK();
    } else {
      OnCancel();
    }
    return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) {
    OnCancel();
    return 0;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
    OnOK();
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
