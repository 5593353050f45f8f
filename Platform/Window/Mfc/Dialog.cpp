#include "Platform/Window/Mfc/Dialog.h"

#include <map>
#include <mutex>

namespace {
std::mutex g_templateMutex;
std::map<UINT, DialogTemplate> g_templates;

DialogTemplate TemplateOf(UINT nIDTemplate) {
  std::lock_guard<std::mutex> lock(g_templateMutex);
  auto it = g_templates.find(nIDTemplate);
  return it != g_templates.end() ? it->second : DialogTemplate{300, 200, TRUE};
}
}  // namespace

void RegisterDialogTemplate(UINT nIDTemplate, const DialogTemplate& dialogTemplate) {
  std::lock_guard<std::mutex> lock(g_templateMutex);
  g_templates[nIDTemplate] = dialogTemplate;
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

BOOL CDialog::CreateFromTemplate() {
  DialogTemplate dialogTemplate = TemplateOf(m_nIDHelp);
  m_bEndModal = FALSE;
  m_nModalResult = -1;
  m_bShowStateSet = FALSE;
  if (!CreatePlatform(L"", CRect(0, 0, dialogTemplate.nWidth, dialogTemplate.nHeight), WS_POPUP, 0)) return FALSE;
  OnInitDialog();
  // A template's visibility applies unless the initialisation chose itself.
  if (m_hWnd != nullptr && dialogTemplate.bVisible && !m_bShowStateSet) ShowWindow(SW_SHOW);
  return m_hWnd != nullptr;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_nIDHelp = nIDTemplate;
  m_pParentWnd = pParentWnd;
  return CreateFromTemplate();
}

INT_PTR CDialog::DoModal() {
  if (!CreateFromTemplate()) return -1;
  MSG msg;
  while (!m_bEndModal && m_hWnd != nullptr) {
    if (!GetMessage(&msg, nullptr, 0, 0)) {
      // The quit request belongs to the outer loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!AfxPreTranslateMessage(&msg)) DispatchMessage(&msg);
  }
  if (m_hWnd != nullptr) DestroyWindow();
  return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  m_bEndModal = TRUE;
  if (m_hWnd != nullptr) ::ShowWindow(m_hWnd, SW_HIDE);
}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::DoDataExchange(void*) {}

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
  if (message == WM_CLOSE) {
    OnCancel();
    return 0;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
