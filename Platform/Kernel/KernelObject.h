// The handle table behind HANDLE: every kernel object (thread, event, file,
// serial port) is registered here and reached through its handle. Waitable
// objects keep their signalled state under the one kernel lock, and every
// change of that state (or of the clock) wakes the waiting threads.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/KernelTypes.h"

class CKernelObject {
 public:
  virtual ~CKernelObject() = default;

  // Waiting; both are called with the kernel lock held.
  virtual bool IsWaitable() const { return false; }
  virtual bool IsSignalled() const { return false; }
  // A satisfied wait consumes the signal of an auto-reset object.
  virtual void OnWaitSatisfied() {}

  // Byte I/O for files and devices; the default is an unsuitable handle.
  virtual BOOL Read(LPVOID pBuffer, DWORD dwCount, LPDWORD pdwRead);
  virtual BOOL Write(LPCVOID pBuffer, DWORD dwCount, LPDWORD pdwWritten);
  virtual BOOL Flush();
};

// Registers the object and returns its new handle (never NULL, never
// INVALID_HANDLE_VALUE, never reused).
HANDLE RegisterKernelObject(std::shared_ptr<CKernelObject> pObject);
// The object behind a handle, or null (last error 6) for an unknown handle.
std::shared_ptr<CKernelObject> LookupKernelObject(HANDLE hObject);
// Removes the handle; the object lives on while someone still holds it.
std::shared_ptr<CKernelObject> UnregisterKernelObject(HANDLE hObject);

template <typename T>
std::shared_ptr<T> LookupKernelObjectAs(HANDLE hObject) {
  std::shared_ptr<T> pObject = std::dynamic_pointer_cast<T>(LookupKernelObject(hObject));
  if (!pObject) SetLastError(ERROR_INVALID_HANDLE);
  return pObject;
}

// The lock that guards every signalled state, and the condition on which
// waits sleep.
std::mutex& KernelLock();
std::condition_variable& KernelCondition();
// Wakes every waiting thread so that it checks its objects and deadline.
void WakeKernelWaiters();

BOOL CloseHandle(HANDLE hObject);
