// The own process: its pseudo handle, ending it, and the debugger break.
#pragma once

#include "Platform/Kernel/KernelTypes.h"

HANDLE GetCurrentProcess();
DWORD GetCurrentProcessId();
// Only the own process can be ended; the exit status is the code's low byte,
// as Linux keeps it.
BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode);
// Stops in an attached debugger; does nothing without one.
void DebugBreak();
