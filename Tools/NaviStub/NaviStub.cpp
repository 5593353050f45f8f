// The navigation program's stand-in, on the X11 display of DISPLAY.
//
//   NaviStub [--no-answer]
//       Owns two windows titled "TavProcMgr" and "Pamu", prints "ready" once
//       they exist, then one line per message they receive:
//           <title> <id> <wParam> <lParam>
//       (signed decimals; for a sent WM_COPYDATA, id 74, the last field is
//       dwData; a posted 74 is printed as it came)
//       and answers WM_COPYDATA with 1; with --no-answer it hangs in its
//       first WM_COPYDATA instead (a program that stopped answering). Reads
//       commands from standard input, one a line:
//           post ID WPARAM LPARAM [TITLE]   post to TITLE (default "VORN")
//           request WPARAM LPARAM           post 1439 to "VORN"
//           quit                            post 1775 to "VORN"
//           exit                            end NaviStub
//       Ends on "exit", SIGINT or SIGTERM; the end of input does not end it.
//   NaviStub post ID WPARAM LPARAM [TITLE]
//       Posts one message and ends: 0 when the window was found, else 1.
//   NaviStub shot FILE.png
//       Saves the whole screen as a PNG.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Gdi/Png/PngFile.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/Window.h"
#include "Platform/Window/X11/X11Backend.h"

namespace {

const UINT kRequest = 1439;
const UINT kQuit = 1775;

std::mutex g_outputMutex;
bool g_bAnswerCopyData = true;
HWND g_hManager = nullptr;

void PrintLine(const std::string& strLine) {
  std::lock_guard<std::mutex> lock(g_outputMutex);
  std::fputs(strLine.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void PrintMessage(const char* pszTitle, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  PrintLine(std::string(pszTitle) + " " + std::to_string(uMsg) + " " + std::to_string(static_cast<int32_t>(wParam)) +
            " " + std::to_string(static_cast<int32_t>(lParam)));
}

LRESULT Procedure(const char* pszTitle, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_COPYDATA) {
    const auto* pData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    PrintLine(std::string(pszTitle) + " " + std::to_string(uMsg) + " " +
              std::to_string(static_cast<int32_t>(wParam)) + " " + std::to_string(pData->dwData));
    if (!g_bAnswerCopyData) {
      for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    return 1;
  }
  if (uMsg >= WM_USER && uMsg < REGISTERED_MESSAGE_FIRST) {
    PrintMessage(pszTitle, uMsg, wParam, lParam);
    return 0;
  }
  if (uMsg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProc(hWnd, uMsg, wParam, lParam);
}

BOOL PostTo(const std::string& strTitle, UINT uMsg, long nWParam, long nLParam) {
  CString strWide = Utf8ToWide(strTitle.c_str());
  HWND hTarget = FindWindow(nullptr, strWide);
  if (hTarget == nullptr) {
    PrintLine("no window \"" + strTitle + "\"");
    return FALSE;
  }
  return PostMessage(hTarget, uMsg, static_cast<WPARAM>(nWParam), static_cast<LPARAM>(nLParam));
}

// One command line of standard input; FALSE ends NaviStub.
bool RunCommand(const std::string& strLine) {
  std::istringstream words(strLine);
  std::string strCommand;
  if (!(words >> strCommand)) return true;
  long nId = 0;
  long nWParam = 0;
  long nLParam = 0;
  std::string strTitle = "VORN";
  if (strCommand == "post" && (words >> nId >> nWParam >> nLParam)) {
    words >> strTitle;
    PostTo(strTitle, static_cast<UINT>(nId), nWParam, nLParam);
  } else if (strCommand == "request" && (words >> nWParam >> nLParam)) {
    PostTo(strTitle, kRequest, nWParam, nLParam);
  } else if (strCommand == "quit") {
    PostTo(strTitle, kQuit, 0, 0);
  } else if (strCommand == "exit") {
    return false;
  } else {
    PrintLine("unknown command: " + strLine);
  }
  return true;
}

int Serve() {
  // Signals are taken by one thread, which asks the window thread to end.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  RECT rcHidden{0, 0, 1, 1};
  g_hManager = CreatePlatformWindow(L"TavProcMgr", rcHidden, 0, 0, [](HWND h, UINT m, WPARAM w, LPARAM l) {
    return Procedure("TavProcMgr", h, m, w, l);
  });
  HWND hMain = CreatePlatformWindow(L"Pamu", rcHidden, 0, 0, [](HWND h, UINT m, WPARAM w, LPARAM l) {
    return Procedure("Pamu", h, m, w, l);
  });
  if (g_hManager == nullptr || hMain == nullptr) {
    std::fprintf(stderr, "NaviStub: cannot create its windows\n");
    return 1;
  }
  PrintLine("ready");

  std::thread([signals] {
    int nSignal = 0;
    sigwait(&signals, &nSignal);
    PostMessage(g_hManager, WM_CLOSE, 0, 0);
  }).detach();
  std::thread([] {
    std::string strLine;
    while (std::getline(std::cin, strLine)) {
      if (!RunCommand(strLine)) {
        PostMessage(g_hManager, WM_CLOSE, 0, 0);
        return;
      }
    }
  }).detach();

  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    // Only a sent WM_COPYDATA brings a data block; a posted one comes
    // through this loop with whatever numbers its poster chose.
    if (msg.message == WM_COPYDATA) {
      PrintMessage(msg.hwnd == g_hManager ? "TavProcMgr" : "Pamu", msg.message, msg.wParam, msg.lParam);
      continue;
    }
    DispatchMessage(&msg);
  }
  DestroyWindow(hMain);
  ShutdownWindowBackend();
  return 0;
}

int Shot(const char* pszPath) {
  std::vector<DWORD> pixels;
  int nWidth = 0;
  int nHeight = 0;
  if (!WindowBackend().GrabScreen(&pixels, &nWidth, &nHeight)) {
    std::fprintf(stderr, "NaviStub: cannot read the screen\n");
    return 1;
  }
  GdiSurface surface{pixels.data(), nWidth, nHeight, nWidth};
  if (!SaveSurfacePng(surface, Utf8ToWide(pszPath))) {
    std::fprintf(stderr, "NaviStub: cannot write %s\n", pszPath);
    return 1;
  }
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: NaviStub [--no-answer]\n"
               "       NaviStub post ID WPARAM LPARAM [TITLE]\n"
               "       NaviStub shot FILE.png\n");
  return 2;
}

bool ParseLong(const char* psz, long* pnValue) {
  char* pszEnd = nullptr;
  *pnValue = std::strtol(psz, &pszEnd, 0);
  return pszEnd != psz && *pszEnd == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!UseX11Backend()) {
    std::fprintf(stderr, "NaviStub: no X display (DISPLAY is \"%s\")\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 1;
  }
  if (args.empty() || (args.size() == 1 && args[0] == "--no-answer")) {
    g_bAnswerCopyData = args.empty();
    return Serve();
  }
  if (args[0] == "post" && (args.size() == 4 || args.size() == 5)) {
    long nId = 0;
    long nWParam = 0;
    long nLParam = 0;
    if (!ParseLong(argv[2], &nId) || !ParseLong(argv[3], &nWParam) || !ParseLong(argv[4], &nLParam)) return Usage();
    BOOL bPosted = PostTo(args.size() == 5 ? args[4] : "VORN", static_cast<UINT>(nId), nWParam, nLParam);
    ShutdownWindowBackend();
    return bPosted ? 0 : 1;
  }
  if (args[0] == "shot" && args.size() == 2) {
    int nResult = Shot(argv[2]);
    ShutdownWindowBackend();
    return nResult;
  }
  return Usage();
}
