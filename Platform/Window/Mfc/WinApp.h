// The application object: one per program, found with AfxGetApp. Its name
// is the program file's name without extension unless one is given.
#pragma once

#include "Platform/Core/CString.h"
#include "Platform/Window/Mfc/Wnd.h"

class CWinApp {
 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance();
  // The application's own message loop, until WM_QUIT.
  virtual int Run();
  virtual int ExitInstance();

  // Nothing is stored under the key; the name is only kept.
  void SetRegistryKey(LPCTSTR lpszRegistryKey);
  // Icons are not drawn by this platform: the handle stands for the id.
  HICON LoadIcon(UINT nIDResource) const;

  LPCTSTR m_pszAppName;
  LPCTSTR m_pszRegistryKey = nullptr;
  // The window layer's main window (AfxMainWndSlot), which the application
  // sets; a new application object starts with none.
  CWnd*& m_pMainWnd;

 private:
  CString m_strAppName;
  CString m_strRegistryKey;
};

CWinApp* AfxGetApp();
// InitInstance, then Run when it returned TRUE, then ExitInstance; the
// result is the process's exit code.
int AfxWinMain();
