#include "Platform/Kernel/Thread.h"

#include <atomic>
#include <thread>

#include "Platform/Kernel/KernelObject.h"

namespace {

std::atomic<DWORD> g_dwNextThreadId{1};

class CThreadObject : public CKernelObject {
 public:
  explicit CThreadObject(DWORD dwThreadId) : m_dwThreadId(dwThreadId) {}

  ~CThreadObject() override {
    if (!m_thread.joinable()) return;
    // The last reference goes either from the thread itself, or from a
    // closer; an ended thread is only finishing its epilogue and is joined.
    if (m_thread.get_id() != std::this_thread::get_id() && m_bEnded) {
      m_thread.join();
    } else {
      m_thread.detach();
    }
  }

  bool IsWaitable() const override { return true; }
  bool IsSignalled() const override { return m_bEnded; }

  void Finish(DWORD dwExitCode) {
    {
      std::lock_guard<std::mutex> guard(KernelLock());
      m_dwExitCode = dwExitCode;
      m_bEnded = true;
    }
    KernelCondition().notify_all();
  }

  DWORD ExitCode() {
    std::lock_guard<std::mutex> guard(KernelLock());
    return m_bEnded ? m_dwExitCode : STILL_ACTIVE;
  }

  DWORD ThreadId() const { return m_dwThreadId; }
  std::thread& Thread() { return m_thread; }
  std::atomic<int>& Priority() { return m_nPriority; }

 private:
  const DWORD m_dwThreadId;
  std::thread m_thread;
  bool m_bEnded = false;  // guarded by the kernel lock
  DWORD m_dwExitCode = STILL_ACTIVE;
  std::atomic<int> m_nPriority{CE_THREAD_PRIORITY_NORMAL};
};

const HANDLE kCurrentThreadPseudoHandle = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-2));

thread_local DWORD t_dwThreadId = 0;
// Threads not made by CreateThread (the main thread) keep their priority here.
thread_local std::atomic<int> t_nOwnPriority{CE_THREAD_PRIORITY_NORMAL};
thread_local std::atomic<int>* t_pPriority = nullptr;

// Runs fn on the priority of the thread; false (last error 6) for an
// unknown handle.
template <typename Fn>
bool WithPriority(HANDLE hThread, Fn fn) {
  if (hThread == kCurrentThreadPseudoHandle) {
    fn(t_pPriority != nullptr ? *t_pPriority : t_nOwnPriority);
    return true;
  }
  std::shared_ptr<CThreadObject> pThread = LookupKernelObjectAs<CThreadObject>(hThread);
  if (!pThread) return false;
  fn(pThread->Priority());
  return true;
}

}  // namespace

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, size_t, LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                    DWORD dwCreationFlags, LPDWORD lpThreadId) {
  if (lpStartAddress == nullptr || (dwCreationFlags & CREATE_SUSPENDED) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  DWORD dwThreadId = g_dwNextThreadId++;
  auto pThread = std::make_shared<CThreadObject>(dwThreadId);
  HANDLE hThread = RegisterKernelObject(pThread);
  if (lpThreadId != nullptr) *lpThreadId = dwThreadId;
  try {
    pThread->Thread() = std::thread([pThread, lpStartAddress, lpParameter]() mutable {
      t_dwThreadId = pThread->ThreadId();
      t_pPriority = &pThread->Priority();
      DWORD dwExitCode = lpStartAddress(lpParameter);
      t_pPriority = nullptr;
      pThread->Finish(dwExitCode);
      pThread.reset();
    });
  } catch (const std::system_error&) {
    UnregisterKernelObject(hThread);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return hThread;
}

BOOL GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode) {
  std::shared_ptr<CThreadObject> pThread = LookupKernelObjectAs<CThreadObject>(hThread);
  if (!pThread || lpExitCode == nullptr) {
    if (pThread) SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpExitCode = pThread->ExitCode();
  return TRUE;
}

DWORD GetCurrentThreadId() {
  if (t_dwThreadId == 0) t_dwThreadId = g_dwNextThreadId++;
  return t_dwThreadId;
}

HANDLE GetCurrentThread() { return kCurrentThreadPseudoHandle; }

BOOL CeSetThreadPriority(HANDLE hThread, int nPriority) {
  if (nPriority < 0 || nPriority > 255) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return WithPriority(hThread, [nPriority](std::atomic<int>& priority) { priority = nPriority; }) ? TRUE : FALSE;
}

int CeGetThreadPriority(HANDLE hThread) {
  int nPriority = THREAD_PRIORITY_ERROR_RETURN;
  WithPriority(hThread, [&nPriority](std::atomic<int>& priority) { nPriority = priority; });
  return nPriority;
}

BOOL SetThreadPriority(HANDLE hThread, int nPriority) {
  if (nPriority < THREAD_PRIORITY_TIME_CRITICAL || nPriority > THREAD_PRIORITY_IDLE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return CeSetThreadPriority(hThread, 248 + nPriority);
}

int GetThreadPriority(HANDLE hThread) {
  int nPriority = CeGetThreadPriority(hThread);
  if (nPriority == THREAD_PRIORITY_ERROR_RETURN) return nPriority;
  if (nPriority < 248) return THREAD_PRIORITY_TIME_CRITICAL;
  return nPriority - 248;
}
