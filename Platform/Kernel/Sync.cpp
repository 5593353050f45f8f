#include "Platform/Kernel/Sync.h"

#include <thread>
#include <vector>

#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/KernelObject.h"

namespace {

class CEventObject : public CKernelObject {
 public:
  CEventObject(bool bManualReset, bool bSignalled) : m_bManualReset(bManualReset), m_bSignalled(bSignalled) {}

  bool IsWaitable() const override { return true; }
  bool IsSignalled() const override { return m_bSignalled; }
  void OnWaitSatisfied() override {
    if (!m_bManualReset) m_bSignalled = false;
  }
  void SetSignalled(bool bSignalled) { m_bSignalled = bSignalled; }

 private:
  const bool m_bManualReset;
  bool m_bSignalled;  // guarded by the kernel lock
};

// Sleeps on the kernel condition until woken or until the clock reaches the
// deadline; returns false once the deadline has passed.
bool SleepUntil(std::unique_lock<std::mutex>& lock, bool bInfinite, ULONGLONG ullDeadlineUs) {
  if (bInfinite) {
    KernelCondition().wait(lock);
    return true;
  }
  ULONGLONG ullNow = ClockNowMicroseconds();
  if (ullNow >= ullDeadlineUs) return false;
  std::chrono::microseconds real;
  if (ClockRealDuration(ullDeadlineUs - ullNow, &real)) {
    KernelCondition().wait_for(lock, real);
  } else {
    KernelCondition().wait(lock);
  }
  return true;
}

}  // namespace

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, LPCTSTR) {
  SetLastError(ERROR_SUCCESS);
  return RegisterKernelObject(std::make_shared<CEventObject>(bManualReset != FALSE, bInitialState != FALSE));
}

static BOOL SetEventState(HANDLE hEvent, bool bSignalled) {
  std::shared_ptr<CEventObject> pEvent = LookupKernelObjectAs<CEventObject>(hEvent);
  if (!pEvent) return FALSE;
  {
    std::lock_guard<std::mutex> guard(KernelLock());
    pEvent->SetSignalled(bSignalled);
  }
  if (bSignalled) KernelCondition().notify_all();
  return TRUE;
}

BOOL SetEvent(HANDLE hEvent) { return SetEventState(hEvent, true); }

BOOL ResetEvent(HANDLE hEvent) { return SetEventState(hEvent, false); }

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
  return WaitForMultipleObjects(1, &hHandle, FALSE, dwMilliseconds);
}

DWORD WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll, DWORD dwMilliseconds) {
  if (nCount == 0 || nCount > MAXIMUM_WAIT_OBJECTS || lpHandles == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return WAIT_FAILED;
  }
  std::vector<std::shared_ptr<CKernelObject>> objects;
  for (DWORD i = 0; i < nCount; ++i) {
    std::shared_ptr<CKernelObject> pObject = LookupKernelObject(lpHandles[i]);
    if (!pObject || !pObject->IsWaitable()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    objects.push_back(std::move(pObject));
  }

  const bool bInfinite = dwMilliseconds == INFINITE;
  const ULONGLONG ullDeadline = ClockNowMicroseconds() + static_cast<ULONGLONG>(dwMilliseconds) * 1000u;
  std::unique_lock<std::mutex> lock(KernelLock());
  for (;;) {
    if (bWaitAll) {
      bool bAll = true;
      for (const auto& pObject : objects) bAll = bAll && pObject->IsSignalled();
      if (bAll) {
        for (const auto& pObject : objects) pObject->OnWaitSatisfied();
        return WAIT_OBJECT_0;
      }
    } else {
      for (DWORD i = 0; i < nCount; ++i) {
        if (objects[i]->IsSignalled()) {
          objects[i]->OnWaitSatisfied();
          return WAIT_OBJECT_0 + i;
        }
      }
    }
    if (dwMilliseconds == 0 || !SleepUntil(lock, bInfinite, ullDeadline)) return WAIT_TIMEOUT;
  }
}

void Sleep(DWORD dwMilliseconds) {
  if (dwMilliseconds == 0) {
    std::this_thread::yield();
    return;
  }
  const bool bInfinite = dwMilliseconds == INFINITE;
  const ULONGLONG ullDeadline = ClockNowMicroseconds() + static_cast<ULONGLONG>(dwMilliseconds) * 1000u;
  std::unique_lock<std::mutex> lock(KernelLock());
  while (SleepUntil(lock, bInfinite, ullDeadline)) {
  }
}

LONG InterlockedIncrement(LONG volatile* plAddend) { return __atomic_add_fetch(plAddend, 1, __ATOMIC_SEQ_CST); }

LONG InterlockedDecrement(LONG volatile* plAddend) { return __atomic_sub_fetch(plAddend, 1, __ATOMIC_SEQ_CST); }

LONG InterlockedExchange(LONG volatile* plTarget, LONG lValue) {
  return __atomic_exchange_n(plTarget, lValue, __ATOMIC_SEQ_CST);
}

LONG InterlockedCompareExchange(LONG volatile* plDestination, LONG lExchange, LONG lComparand) {
  __atomic_compare_exchange_n(plDestination, &lComparand, lExchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return lComparand;
}
