// The application: single-instance start-up around the main dialog.
#pragma once

#include "Platform/Window/Mfc/WinApp.h"

// The name that only one running instance holds.
#define VORN_INSTANCE_MUTEX_NAME L"Global\\{3E69A401-2464-4d2d-AFA5-EF2DB0270FD5}"

// Owner of a named mutex; only whether it already existed matters.
class CNamedMutex {
 public:
  explicit CNamedMutex(LPCTSTR lpszName);
  ~CNamedMutex();
  CNamedMutex(const CNamedMutex&) = delete;
  CNamedMutex& operator=(const CNamedMutex&) = delete;
  BOOL AlreadyExists() const;

 private:
  DWORD m_dwCreateError;
  HANDLE m_hMutex;
};

// The program's instance mutex, made by main before the application runs
// (so that programs linking the application's code, such as tests, hold
// none); NULL counts as a first start.
extern CNamedMutex* g_pSingleInstanceMutex;

class CVornGUIApp : public CWinApp {
 public:
  CVornGUIApp();
  BOOL InitInstance() override;
  // TRUE for the first instance; a second one activates the first, FALSE.
  BOOL CheckSingleInstance();
};

// Window enumeration callback of a second start; lParam is the process id
// of the first instance.
BOOL EnumActivateProc(HWND hWnd, LPARAM lParam);
