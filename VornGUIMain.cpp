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
    // A display that is set but does not open is named: it is most often
    // one that has ended, or a typing error.
    const char* pszDisplay = std::getenv("DISPLAY");
    if (pszDisplay == nullptr || *pszDisplay == '\0') {
      std::fprintf(stderr, "VornGUI: no X display (set DISPLAY, or VORN_WINDOWS=headless)\n");
    } else {
      std::fprintf(stderr, "VornGUI: cannot open the X display \"%s\" (DISPLAY); start it, or set VORN_WINDOWS=headless\n",
                   pszDisplay);
    }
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
