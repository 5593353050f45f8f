#include "VornGUI.h"

#include <cstdio>

#include "DecimalLine.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Kernel/Process.h"
#include "Platform/System/System.h"
#include "Platform/Window/Window.h"
#include "ProgramFiles.h"
#include "ProgramMessages.h"
#include "VornGUIDlg.h"

CNamedMutex* g_pSingleInstanceMutex = nullptr;

CNamedMutex::CNamedMutex(LPCTSTR lpszName)
    : m_dwCreateError(ERROR_SUCCESS), m_hMutex(CreateMutex(nullptr, FALSE, lpszName)) {
  m_dwCreateError = GetLastError();
}

CNamedMutex::~CNamedMutex() {
  if (m_hMutex != nullptr) {
    CloseHandle(m_hMutex);
    m_hMutex = nullptr;
  }
}

BOOL CNamedMutex::AlreadyExists() const { return m_dwCreateError == ERROR_ALREADY_EXISTS ? TRUE : FALSE; }

CVornGUIApp::CVornGUIApp() : CWinApp(nullptr) {}

BOOL EnumActivateProc(HWND hWnd, LPARAM lParam) {
  DWORD dwProcessId = 0;
  GetWindowThreadProcessId(hWnd, &dwProcessId);
  if (static_cast<LPARAM>(dwProcessId) != lParam) return TRUE;
  // A process-id file left by an earlier run may name an unrelated program
  // now: only our own window is brought forward.
  TCHAR szTitle[16] = {0};
  GetWindowText(hWnd, szTitle, static_cast<int>(_countof(szTitle)));
  if (CString(szTitle) != L"VORN") return TRUE;
  ShowWindow(hWnd, SW_SHOW);
  BringWindowToTop(hWnd);
  PostMessage(hWnd, WM_VORN_ACTIVATE, 0, 0);
  return FALSE;
}

namespace {

// A second start says in one line what it found: without it, a forgotten
// instance makes every later start look as if it did nothing.
void ReportSecondStart(const CString& strPidPath, BOOL bRead, int nProcessId, BOOL bBroughtForward) {
  if (!bRead) {
    std::fprintf(stderr, "VornGUI: already running, but %s cannot be read; nothing was brought forward\n",
                 WideToUtf8(strPidPath).c_str());
  } else if (bBroughtForward) {
    std::fprintf(stderr, "VornGUI: already running as process %d; brought it forward\n", nProcessId);
  } else if (nProcessId > 0) {
    std::fprintf(stderr,
                 "VornGUI: already running, but process %d, named in %s, has no window titled VORN; "
                 "nothing was brought forward\n",
                 nProcessId, WideToUtf8(strPidPath).c_str());
  } else {
    std::fprintf(stderr, "VornGUI: already running, but %s names no process; nothing was brought forward\n",
                 WideToUtf8(strPidPath).c_str());
  }
}

}  // namespace

BOOL CVornGUIApp::CheckSingleInstance() {
  CString strPidPath = GetProgramFilePath(L".proc");
  if (g_pSingleInstanceMutex != nullptr && g_pSingleInstanceMutex->AlreadyExists()) {
    int nProcessId = -1;
    BOOL bBroughtForward = FALSE;
    FILE* pFile = _wfopen(strPidPath, L"rt");
    const BOOL bRead = pFile != nullptr;
    if (bRead) {
      ReadDecimalLine(pFile, &nProcessId);
      std::fclose(pFile);
      // The enumeration stops at the window it brought forward.
      bBroughtForward = !EnumWindows(EnumActivateProc, nProcessId);
    }
    ReportSecondStart(strPidPath, bRead, nProcessId, bBroughtForward);
    return FALSE;
  }
  FILE* pFile = _wfopen(strPidPath, L"wt");
  if (pFile != nullptr) {
    std::fprintf(pFile, "%d\r\n", static_cast<int>(GetCurrentProcessId()));
    std::fclose(pFile);
  }
  return TRUE;
}

BOOL CVornGUIApp::InitInstance() {
  if (!CheckSingleInstance()) return FALSE;
  SetRegistryKey(L"Tessu's relam");
  CVornGUIDlg dlg(nullptr);
  m_pMainWnd = &dlg;
  dlg.DoModal();
  m_pMainWnd = nullptr;
  return FALSE;
}
