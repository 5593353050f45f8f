// The window timers of one GUI thread. Deadlines are on the kernel clock
// (Platform/Kernel/Clock.h), so tests that freeze or scale that clock drive
// the timers too. A timer fires again one period after it was last taken;
// a killed timer is gone at once and delivers nothing more.
#pragma once

#include <vector>

#include "Platform/Kernel/KernelTypes.h"
#include "Platform/Window/WindowTypes.h"

class CTimerList {
 public:
  // Starts or restarts the timer (hWnd, nId); the period counts from now.
  void Set(HWND hWnd, UINT_PTR nId, UINT nElapse, ULONGLONG nNowUs);
  // FALSE when there was no such timer.
  BOOL Kill(HWND hWnd, UINT_PTR nId);
  void KillAll(HWND hWnd);
  // The earliest timer due at nNowUs (rescheduled one period on), or FALSE.
  BOOL TakeDue(ULONGLONG nNowUs, HWND* phWnd, UINT_PTR* pnId);
  // The earliest deadline, or FALSE when no timer runs.
  BOOL NextDeadline(ULONGLONG* pnDeadlineUs) const;
  BOOL IsRunning(HWND hWnd, UINT_PTR nId) const;

 private:
  struct Timer {
    HWND hWnd;
    UINT_PTR nId;
    ULONGLONG nPeriodUs;
    ULONGLONG nDeadlineUs;
  };
  std::vector<Timer> m_timers;
};
