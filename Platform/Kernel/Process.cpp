#include "Platform/Kernel/Process.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/Core/Errors.h"

namespace {
const HANDLE kCurrentProcessPseudoHandle = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

bool DebuggerAttached() {
  FILE* pStatus = std::fopen("/proc/self/status", "r");
  if (pStatus == nullptr) return false;
  char szLine[256];
  long nTracer = 0;
  while (std::fgets(szLine, sizeof szLine, pStatus) != nullptr) {
    if (std::strncmp(szLine, "TracerPid:", 10) == 0) {
      nTracer = std::strtol(szLine + 10, nullptr, 10);
      break;
    }
  }
  std::fclose(pStatus);
  return nTracer != 0;
}
}  // namespace

HANDLE GetCurrentProcess() { return kCurrentProcessPseudoHandle; }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(::getpid()); }

BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode) {
  if (hProcess != kCurrentProcessPseudoHandle) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  std::fflush(nullptr);
  ::_exit(static_cast<int>(uExitCode & 0xFF));
}

void DebugBreak() {
  if (DebuggerAttached()) std::raise(SIGTRAP);
}
