// The navigation program's stand-in, on the X11 display of DISPLAY; its
// usage is kUsage below.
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
#include "ProgramMessages.h"

namespace {

const char kUsage[] =
    "usage: NaviStub [--no-answer]\n"
    "       NaviStub post ID WPARAM LPARAM [TITLE]\n"
    "       NaviStub shot FILE.png\n"
    "       NaviStub pixel X Y\n"
    "       NaviStub --help\n"
    "  The navigation program's stand-in, on the X display of DISPLAY.\n"
    "  Without a command it owns two windows titled \"TavProcMgr\" and \"Pamu\",\n"
    "  prints \"ready\" once they exist, then one line per message they receive\n"
    "  (from other programs only what VornGUI sends them: 1437, 1438 and 1440\n"
    "  to 1442 to \"TavProcMgr\", WM_COPYDATA to \"Pamu\"):\n"
    "      <title> <id> <wParam> <lParam>\n"
    "  (signed decimals; for a sent WM_COPYDATA, id 74, the last field is\n"
    "  dwData; a posted 74 is printed as it came), and answers WM_COPYDATA\n"
    "  with 1; with --no-answer it hangs in its first WM_COPYDATA instead (a\n"
    "  program that stopped answering). It reads commands from standard\n"
    "  input, one a line:\n"
    "      post ID WPARAM LPARAM [TITLE]   post to TITLE (default \"VORN\")\n"
    "      request WPARAM LPARAM           post 1439 to \"VORN\"\n"
    "      quit                            post 1775 to \"VORN\"\n"
    "      exit                            end NaviStub\n"
    "  and ends on \"exit\", SIGINT or SIGTERM; the end of input does not end it.\n"
    "  post posts one message and ends: 0 when the window was found, else 1\n"
    "  (1439 11 1 asks VornGUI for the full screen, 11 2 the audio bar, 11 0\n"
    "  the climate bar, 10 0 the navigation picture; 1775 0 0 ends it).\n"
    "  shot saves the whole screen as a PNG; pixel prints the colour of one\n"
    "  screen pixel as RRGGBB.\n";

// What VornGUI posts to the manager window (layout, hidden, command,
// illumination, update ended) and sends to the main window; the window
// layer drops any other message from another program.
const UINT kToTheManager[] = {WM_NAVMGR_GUI_LAYOUT, WM_NAVMGR_GUI_HIDDEN, WM_NAVMGR_COMMAND, WM_NAVMGR_ILLUMINATION,
                              WM_NAVMGR_SYSCTRL};
const UINT kToTheMain[] = {WM_COPYDATA};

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
    PostTo(strTitle, WM_NAVMGR_REQUEST, nWParam, nLParam);
  } else if (strCommand == "quit") {
    PostTo(strTitle, WM_GUI_QUIT, 0, 0);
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
  for (UINT uMsg : kToTheManager) ChangeWindowMessageFilterEx(g_hManager, uMsg, MSGFLT_ALLOW, nullptr);
  for (UINT uMsg : kToTheMain) ChangeWindowMessageFilterEx(hMain, uMsg, MSGFLT_ALLOW, nullptr);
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

bool GrabScreen(std::vector<DWORD>* pPixels, int* pnWidth, int* pnHeight) {
  if (WindowBackend().GrabScreen(pPixels, pnWidth, pnHeight)) return true;
  std::fprintf(stderr, "NaviStub: cannot read the screen\n");
  return false;
}

int Shot(const char* pszPath) {
  std::vector<DWORD> pixels;
  int nWidth = 0;
  int nHeight = 0;
  if (!GrabScreen(&pixels, &nWidth, &nHeight)) return 1;
  GdiSurface surface{pixels.data(), nWidth, nHeight, nWidth};
  if (!SaveSurfacePng(surface, Utf8ToWide(pszPath))) {
    std::fprintf(stderr, "NaviStub: cannot write %s\n", pszPath);
    return 1;
  }
  return 0;
}

int Pixel(long nX, long nY) {
  std::vector<DWORD> pixels;
  int nWidth = 0;
  int nHeight = 0;
  if (!GrabScreen(&pixels, &nWidth, &nHeight)) return 1;
  if (nX < 0 || nY < 0 || nX >= nWidth || nY >= nHeight) {
    std::fprintf(stderr, "NaviStub: %ld,%ld is off the %dx%d screen\n", nX, nY, nWidth, nHeight);
    return 1;
  }
  std::printf("%06X\n", static_cast<unsigned>(pixels[static_cast<size_t>(nY) * nWidth + nX]));
  return 0;
}

// A command line that cannot run: what is wrong with it, in one line.
int UsageError(const std::string& strProblem) {
  std::fprintf(stderr, "NaviStub: %s; see NaviStub --help\n", strProblem.c_str());
  return 2;
}

bool ParseLong(const std::string& strText, long* pnValue) {
  char* pszEnd = nullptr;
  *pnValue = std::strtol(strText.c_str(), &pszEnd, 0);
  return pszEnd != strText.c_str() && *pszEnd == '\0';
}

// The numbers of a command, each named for the message that needs it.
bool ParseNumbers(const std::vector<std::string>& args, const std::vector<const char*>& names,
                  std::vector<long>* pValues, std::string* pstrProblem) {
  for (size_t i = 0; i < names.size(); ++i) {
    long nValue = 0;
    if (!ParseLong(args[i + 1], &nValue)) {
      *pstrProblem = args[0] + ": " + names[i] + " is not a number: " + args[i + 1];
      return false;
    }
    pValues->push_back(nValue);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& strArg : args) {
    if (strArg == "--help" || strArg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  // The command line is checked whole before the display is opened.
  std::vector<long> numbers;
  std::string strProblem;
  const std::string strCommand = args.empty() ? "" : args[0];
  if (strCommand == "post") {
    if (args.size() != 4 && args.size() != 5) return UsageError("post needs ID WPARAM LPARAM [TITLE]");
    if (!ParseNumbers(args, {"ID", "WPARAM", "LPARAM"}, &numbers, &strProblem)) return UsageError(strProblem);
  } else if (strCommand == "shot") {
    if (args.size() != 2) return UsageError("shot needs the one PNG file to write");
  } else if (strCommand == "pixel") {
    if (args.size() != 3) return UsageError("pixel needs X Y");
    if (!ParseNumbers(args, {"X", "Y"}, &numbers, &strProblem)) return UsageError(strProblem);
  } else if (strCommand == "--no-answer") {
    if (args.size() != 1) return UsageError("--no-answer takes no command after it");
  } else if (!strCommand.empty() && strCommand[0] == '-') {
    return UsageError("unknown option '" + strCommand + "'");
  } else if (!strCommand.empty()) {
    return UsageError("unknown command '" + strCommand + "': post, shot or pixel, or none to serve");
  }

  if (!UseX11Backend()) {
    std::fprintf(stderr, "NaviStub: no X display (DISPLAY is \"%s\")\n",
                 std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return 1;
  }
  int nResult = 0;
  if (strCommand.empty() || strCommand == "--no-answer") {
    g_bAnswerCopyData = strCommand.empty();
    return Serve();
  }
  if (strCommand == "post") {
    nResult =
        PostTo(args.size() == 5 ? args[4] : "VORN", static_cast<UINT>(numbers[0]), numbers[1], numbers[2]) ? 0 : 1;
  } else if (strCommand == "shot") {
    nResult = Shot(args[1].c_str());
  } else {
    nResult = Pixel(numbers[0], numbers[1]);
  }
  ShutdownWindowBackend();
  return nResult;
}
