#include "Platform/Kernel/KernelObject.h"

#include <unordered_map>

namespace {

// Leaked on purpose: threads that outlive main may still touch the table
// and the lock while static objects are destroyed.
struct KernelState {
  std::mutex lock;
  std::condition_variable condition;
  std::unordered_map<uintptr_t, std::shared_ptr<CKernelObject>> handles;
  uintptr_t nextHandle = 0x100;
};

KernelState& State() {
  static KernelState* pState = new KernelState;
  return *pState;
}

}  // namespace

BOOL CKernelObject::Read(LPVOID, DWORD, LPDWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL CKernelObject::Write(LPCVOID, DWORD, LPDWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

BOOL CKernelObject::Flush() {
  SetLastError(ERROR_INVALID_HANDLE);
  return FALSE;
}

std::mutex& KernelLock() { return State().lock; }

std::condition_variable& KernelCondition() { return State().condition; }

void WakeKernelWaiters() {
  // Taking the lock orders the wake after any waiter that is between
  // checking its state and going to sleep.
  { std::lock_guard<std::mutex> guard(State().lock); }
  State().condition.notify_all();
}

HANDLE RegisterKernelObject(std::shared_ptr<CKernelObject> pObject) {
  KernelState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  uintptr_t nHandle = state.nextHandle;
  state.nextHandle += 4;
  state.handles.emplace(nHandle, std::move(pObject));
  return reinterpret_cast<HANDLE>(nHandle);
}

std::shared_ptr<CKernelObject> LookupKernelObject(HANDLE hObject) {
  KernelState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  auto it = state.handles.find(reinterpret_cast<uintptr_t>(hObject));
  if (it == state.handles.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second;
}

std::shared_ptr<CKernelObject> UnregisterKernelObject(HANDLE hObject) {
  KernelState& state = State();
  std::lock_guard<std::mutex> guard(state.lock);
  auto it = state.handles.find(reinterpret_cast<uintptr_t>(hObject));
  if (it == state.handles.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  std::shared_ptr<CKernelObject> pObject = std::move(it->second);
  state.handles.erase(it);
  return pObject;
}

BOOL CloseHandle(HANDLE hObject) {
  // The object is destroyed outside the lock: a file or thread may need it.
  std::shared_ptr<CKernelObject> pObject = UnregisterKernelObject(hObject);
  return pObject ? TRUE : FALSE;
}
