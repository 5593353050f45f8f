#include "Tests/Platform/Gdi/AllocationPeak.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

// Per thread, so that another thread's allocations never count; plain
// values, which need no construction before the first operator new.
thread_local bool t_bCounting = false;
thread_local int64_t t_llHeld = 0;
thread_local int64_t t_llPeak = 0;

void* Allocate(size_t nBytes) {
  void* p = std::malloc(nBytes == 0 ? 1 : nBytes);
  if (p != nullptr && t_bCounting) {
    t_llHeld += static_cast<int64_t>(malloc_usable_size(p));
    t_llPeak = std::max(t_llPeak, t_llHeld);
  }
  return p;
}

void Release(void* p) {
  if (p != nullptr && t_bCounting) t_llHeld -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

CAllocationPeak::CAllocationPeak() {
  t_llHeld = 0;
  t_llPeak = 0;
  t_bCounting = true;
}

CAllocationPeak::~CAllocationPeak() { t_bCounting = false; }

size_t CAllocationPeak::Bytes() const { return static_cast<size_t>(t_llPeak); }

void* operator new(size_t nBytes) {
  void* p = Allocate(nBytes);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void* operator new[](size_t nBytes) { return operator new(nBytes); }
void* operator new(size_t nBytes, const std::nothrow_t&) noexcept { return Allocate(nBytes); }
void* operator new[](size_t nBytes, const std::nothrow_t&) noexcept { return Allocate(nBytes); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
