// Base of every worker thread: a derived class supplies the body Run; the
// base creates the thread with its stop event and stops it by signalling the
// event and waiting until the body has returned. No thread is ended by force.
#pragma once

#include "Platform/Core/WinTypes.h"

class CWorkerThread {
 public:
  CWorkerThread() = default;
  CWorkerThread(const CWorkerThread&) = delete;
  CWorkerThread& operator=(const CWorkerThread&) = delete;

  // The thread body; its result becomes the thread's exit code. A body
  // begins every pass of its loop with IsStopEventSet and pauses by waiting
  // on m_hStopEvent, so that Stop ends the pause at once.
  virtual int Run() = 0;
  virtual ~CWorkerThread();

  // The argument is ignored.
  BOOL Start(int nReserved = 0);
  // Signals the stop event and waits, without a time-out, until Run has
  // returned; never call it on the worker's own thread.
  BOOL Stop();
  BOOL IsRunning();
  BOOL IsStopEventSet();

 protected:
  DWORD m_dwThreadId = 0;
  HANDLE m_hThread = nullptr;
  HANDLE m_hStopEvent = nullptr;

 private:
  static DWORD ThreadEntry(LPVOID pParam);
  void ReleaseHandles();
};
