#include "Platform/Window/Mfc/WinApp.h"

#include "Platform/Core/Module.h"

namespace {
CWinApp* g_pApp = nullptr;

CString ProgramName() {
  TCHAR szPath[1024];
  DWORD dwLength = GetModuleFileName(nullptr, szPath, static_cast<DWORD>(_countof(szPath)));
  CString strPath(szPath, static_cast<int>(dwLength));
  CString strName = strPath.Mid(strPath.ReverseFind(L'/') + 1);
  int nDot = strName.ReverseFind(L'.');
  return nDot > 0 ? strName.Left(nDot) : strName;
}
}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pMainWnd(AfxMainWndSlot()), m_strAppName(lpszAppName != nullptr ? CString(lpszAppName) : ProgramName()) {
  m_pszAppName = m_strAppName;
  m_pMainWnd = nullptr;
  g_pApp = this;
}

CWinApp::~CWinApp() {
  if (g_pApp != this) return;
  g_pApp = nullptr;
  m_pMainWnd = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    if (!AfxPreTranslateMessage(&msg)) DispatchMessage(&msg);
  }
  return ExitInstance();
}

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
  m_strRegistryKey = lpszRegistryKey != nullptr ? lpszRegistryKey : L"";
  m_pszRegistryKey = m_strRegistryKey;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const { return reinterpret_cast<HICON>(static_cast<uintptr_t>(nIDResource)); }

CWinApp* AfxGetApp() { return g_pApp; }

int AfxWinMain() {
  CWinApp* pApp = AfxGetApp();
  if (pApp == nullptr) return 1;
  if (!pApp->InitInstance()) return pApp->ExitInstance();
  return pApp->Run();
}
