// The one clock of the kernel services. GetTickCount, Sleep and every timed
// wait run on it. By default it is the monotonic system clock; tests can
// make it run faster or freeze it, move it forward, and offset the tick
// count, so that periods of seconds are tested without waiting for them.
//
//   SetClockScale(50.0)   time runs 50 times faster: Sleep(1000) returns
//                         after 20 ms, GetTickCount advances 50 ms per ms.
//   SetClockScale(0.0)    time stands still; only AdvanceClock moves it.
//   AdvanceClock(5000)    the clock jumps 5 s ahead; timed waits and sleeps
//                         whose deadline has passed return at once.
//   SetTickCountOffset(x) adds x to GetTickCount only (to reach the 32-bit
//                         wrap); deadlines of waits are not affected.
//
// The environment variable VORN_CLOCK_SCALE sets the scale at start-up (for
// test peers running in their own process); unset means 1.
#pragma once

#include <chrono>

#include "Platform/Kernel/KernelTypes.h"

// Milliseconds since the system started, 32 bits, wrapping after ~49.7 days.
DWORD GetTickCount();

void SetClockScale(double dScale);
double GetClockScale();
void AdvanceClock(DWORD dwMilliseconds);
void SetTickCountOffset(DWORD dwOffset);
DWORD GetTickCountOffset();

// Clock time in microseconds (64 bits, never wraps); for deadlines.
ULONGLONG ClockNowMicroseconds();
// How long, in real time, the clock takes to pass dwMicroseconds; false when
// the clock is frozen and only AdvanceClock can get it there.
bool ClockRealDuration(ULONGLONG dwMicroseconds, std::chrono::microseconds* pReal);
