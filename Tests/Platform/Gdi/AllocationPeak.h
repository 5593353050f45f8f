// The most heap memory that the code run on this thread holds at once while
// a CAllocationPeak lives, above what it held when the peak began. Counted in
// this test program's own global operator new and delete, which every
// container and bitmap of the code under test goes through, so the figure
// is the same under the sanitizers' allocators as under the C library's and
// nothing is timed or limited.
#pragma once

#include <cstddef>

class CAllocationPeak {
 public:
  CAllocationPeak();
  ~CAllocationPeak();
  CAllocationPeak(const CAllocationPeak&) = delete;
  CAllocationPeak& operator=(const CAllocationPeak&) = delete;

  // Bytes, as the allocator hands them out (a block's usable size).
  size_t Bytes() const;
};
