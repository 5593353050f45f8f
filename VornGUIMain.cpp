// The program's entry: the display, the instance mutex, then the application.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/Core/CString.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/X11/X11Backend.h"
#include "VornGUI.h"

CVornGUIApp theApp;

int main() {
  // VORN_WINDOWS=headless runs the program without a display.
  const char* pszWindows = std::getenv("VORN_WINDOWS");
  if ((pszWindows == nullptr || std::strcmp(pszWindows, "headless") != 0) && !UseX11Backend()) {
    std::fprintf(stderr, "VornGUI: no X display (set DISPLAY, or VORN_WINDOWS=headless)\n");
    return 1;
  }
  // One instance per display: programs on other X displays (a test's
  // private server, for one) are not second starts of this one.
  CString strMutexName(VORN_INSTANCE_MUTEX_NAME);
  if (const char* pszDisplay = std::getenv("DISPLAY")) strMutexName += L"@" + Utf8ToWide(pszDisplay);
  int nExitCode;
  {
    CNamedMutex instanceMutex(strMutexName);
    g_pSingleInstanceMutex = &instanceMutex;
    nExitCode = AfxWinMain();
    g_pSingleInstanceMutex = nullptr;
  }
  ShutdownWindowBackend();
  return nExitCode;
}
