// Events, waits, sleeping and interlocked arithmetic.
#pragma once

#include "Platform/Kernel/KernelTypes.h"

// The name is accepted and ignored: events are private to the process.
HANDLE CreateEvent(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState, LPCTSTR lpName);
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);

// WAIT_OBJECT_0 (+ index), WAIT_TIMEOUT, or WAIT_FAILED with the last error
// set (6 for an unknown or unwaitable handle, 87 for a bad count).
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds);

// Sleep(0) gives up the rest of the time slice; INFINITE never returns.
void Sleep(DWORD dwMilliseconds);

LONG InterlockedIncrement(LONG volatile* plAddend);
LONG InterlockedDecrement(LONG volatile* plAddend);
LONG InterlockedExchange(LONG volatile* plTarget, LONG lValue);
LONG InterlockedCompareExchange(LONG volatile* plDestination, LONG lExchange, LONG lComparand);
