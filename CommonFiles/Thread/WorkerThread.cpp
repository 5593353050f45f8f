#include "CommonFiles/Thread/WorkerThread.h"

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/Kernel/Thread.h"

CWorkerThread::~CWorkerThread() { Stop(); }

BOOL CWorkerThread::Start(int) {
  if (IsRunning()) return FALSE;
  // A body that returned by itself leaves its handles; they go before the
  // new ones are made.
  if (m_hThread != nullptr) {
    WaitForSingleObject(m_hThread, INFINITE);
    ReleaseHandles();
  }
  m_hStopEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  if (m_hStopEvent == nullptr) return FALSE;
  DWORD dwThreadId = 0;
  m_hThread = CreateThread(nullptr, 0, ThreadEntry, this, 0, &dwThreadId);
  if (m_hThread == nullptr) {
    CloseHandle(m_hStopEvent);
    m_hStopEvent = nullptr;
    return FALSE;
  }
  m_dwThreadId = dwThreadId;
  return TRUE;
}

BOOL CWorkerThread::Stop() {
  if (m_hStopEvent == nullptr) return FALSE;
  if (!SetEvent(m_hStopEvent)) return FALSE;
  WaitForSingleObject(m_hThread, INFINITE);
  ReleaseHandles();
  return TRUE;
}

BOOL CWorkerThread::IsRunning() {
  DWORD dwExitCode = 0;
  if (m_hThread != nullptr) GetExitCodeThread(m_hThread, &dwExitCode);
  return dwExitCode == STILL_ACTIVE;
}

BOOL CWorkerThread::IsStopEventSet() { return WaitForSingleObject(m_hStopEvent, 0) == WAIT_OBJECT_0; }

DWORD CWorkerThread::ThreadEntry(LPVOID pParam) {
  return static_cast<DWORD>(static_cast<CWorkerThread*>(pParam)->Run());
}

void CWorkerThread::ReleaseHandles() {
  CloseHandle(m_hThread);
  CloseHandle(m_hStopEvent);
  m_hThread = nullptr;
  m_hStopEvent = nullptr;
  m_dwThreadId = 0;
}
