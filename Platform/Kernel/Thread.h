// Threads. A thread handle is signalled once its routine has returned, for
// any number of waits; its exit code is then the routine's result.
//
// Priorities are best effort: they are kept per thread and reported back,
// but not applied to the Linux scheduler (raising a priority needs
// privileges the program does not have).
#pragma once

#include "Platform/Kernel/KernelTypes.h"

typedef DWORD (*LPTHREAD_START_ROUTINE)(LPVOID lpThreadParameter);

#define CREATE_SUSPENDED 0x00000004u

// The platform's priority levels (0 most urgent to 7 idle), which sit at
// 248 to 255 on the 0-255 scale of CeSetThreadPriority.
#define THREAD_PRIORITY_TIME_CRITICAL 0
#define THREAD_PRIORITY_HIGHEST 1
#define THREAD_PRIORITY_ABOVE_NORMAL 2
#define THREAD_PRIORITY_NORMAL 3
#define THREAD_PRIORITY_BELOW_NORMAL 4
#define THREAD_PRIORITY_LOWEST 5
#define THREAD_PRIORITY_ABOVE_IDLE 6
#define THREAD_PRIORITY_IDLE 7
#define THREAD_PRIORITY_ERROR_RETURN 0x7FFFFFFF
#define CE_THREAD_PRIORITY_NORMAL 251

// The stack size is left to the system; CREATE_SUSPENDED is not supported
// (error 87).
HANDLE CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, size_t dwStackSize,
                    LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter, DWORD dwCreationFlags,
                    LPDWORD lpThreadId);
// STILL_ACTIVE (259) while the thread runs.
BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);
DWORD GetCurrentThreadId();
// A pseudo handle meaning "the calling thread", valid only in that thread.
HANDLE GetCurrentThread();

BOOL CeSetThreadPriority(HANDLE hThread, int nPriority);
int CeGetThreadPriority(HANDLE hThread);
BOOL SetThreadPriority(HANDLE hThread, int nPriority);
int GetThreadPriority(HANDLE hThread);
