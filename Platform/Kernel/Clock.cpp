#include "Platform/Kernel/Clock.h"

#include <cstdlib>
#include <mutex>

#include "Platform/Kernel/KernelObject.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Clock time is anchored at the last change of scale: it is the anchor's
// clock time plus the real time since then, times the scale.
class CKernelClock {
 public:
  CKernelClock() : m_realAnchor(SteadyClock::now()) {
    m_virtualAnchorUs =
        std::chrono::duration_cast<std::chrono::microseconds>(m_realAnchor.time_since_epoch()).count();
    if (const char* pszScale = std::getenv("VORN_CLOCK_SCALE")) {
      double dScale = std::strtod(pszScale, nullptr);
      if (dScale >= 0.0) m_dScale = dScale;
    }
  }

  ULONGLONG NowUs() {
    std::lock_guard<std::mutex> guard(m_lock);
    return NowUsLocked();
  }

  void SetScale(double dScale) {
    {
      std::lock_guard<std::mutex> guard(m_lock);
      Reanchor();
      m_dScale = dScale < 0.0 ? 0.0 : dScale;
    }
    WakeKernelWaiters();
  }

  double Scale() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_dScale;
  }

  void Advance(DWORD dwMilliseconds) {
    {
      std::lock_guard<std::mutex> guard(m_lock);
      m_virtualAnchorUs += static_cast<ULONGLONG>(dwMilliseconds) * 1000u;
    }
    WakeKernelWaiters();
  }

  void SetOffset(DWORD dwOffset) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_dwTickOffset = dwOffset;
  }

  DWORD Offset() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_dwTickOffset;
  }

  DWORD TickCount() {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<DWORD>(NowUsLocked() / 1000u) + m_dwTickOffset;
  }

 private:
  ULONGLONG NowUsLocked() const {
    double dRealUs = std::chrono::duration<double, std::micro>(SteadyClock::now() - m_realAnchor).count();
    return m_virtualAnchorUs + static_cast<ULONGLONG>(dRealUs * m_dScale);
  }

  void Reanchor() {
    m_virtualAnchorUs = NowUsLocked();
    m_realAnchor = SteadyClock::now();
  }

  std::mutex m_lock;
  SteadyClock::time_point m_realAnchor;
  ULONGLONG m_virtualAnchorUs = 0;
  double m_dScale = 1.0;
  DWORD m_dwTickOffset = 0;
};

CKernelClock& Clock() {
  static CKernelClock* pClock = new CKernelClock;
  return *pClock;
}

}  // namespace

DWORD GetTickCount() { return Clock().TickCount(); }

void SetClockScale(double dScale) { Clock().SetScale(dScale); }

double GetClockScale() { return Clock().Scale(); }

void AdvanceClock(DWORD dwMilliseconds) { Clock().Advance(dwMilliseconds); }

void SetTickCountOffset(DWORD dwOffset) { Clock().SetOffset(dwOffset); }

DWORD GetTickCountOffset() { return Clock().Offset(); }

ULONGLONG ClockNowMicroseconds() { return Clock().NowUs(); }

bool ClockRealDuration(ULONGLONG dwMicroseconds, std::chrono::microseconds* pReal) {
  double dScale = Clock().Scale();
  if (dScale <= 0.0) return false;
  double dRealUs = static_cast<double>(dwMicroseconds) / dScale;
  // Never sleep less than a microsecond past the deadline, nor absurdly long.
  if (dRealUs > 3.6e9) dRealUs = 3.6e9;
  *pReal = std::chrono::microseconds(static_cast<long long>(dRealUs) + 1);
  return true;
}
