#include "Platform/Window/Timer/TimerList.h"

#include <algorithm>

void CTimerList::Set(HWND hWnd, UINT_PTR nId, UINT nElapse, ULONGLONG nNowUs) {
  // A zero period would fire on every pass of the loop; the platform makes it 1 ms.
  ULONGLONG nPeriodUs = static_cast<ULONGLONG>(nElapse == 0 ? 1 : nElapse) * 1000u;
  for (Timer& timer : m_timers) {
    if (timer.hWnd == hWnd && timer.nId == nId) {
      timer.nPeriodUs = nPeriodUs;
      timer.nDeadlineUs = nNowUs + nPeriodUs;
      return;
    }
  }
  m_timers.push_back(Timer{hWnd, nId, nPeriodUs, nNowUs + nPeriodUs});
}

BOOL CTimerList::Kill(HWND hWnd, UINT_PTR nId) {
  auto it = std::find_if(m_timers.begin(), m_timers.end(),
                         [&](const Timer& timer) { return timer.hWnd == hWnd && timer.nId == nId; });
  if (it == m_timers.end()) return FALSE;
  m_timers.erase(it);
  return TRUE;
}

void CTimerList::KillAll(HWND hWnd) {
  m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& timer) { return timer.hWnd == hWnd; }),
                 m_timers.end());
}

BOOL CTimerList::TakeDue(ULONGLONG nNowUs, HWND* phWnd, UINT_PTR* pnId) {
  Timer* pDue = nullptr;
  for (Timer& timer : m_timers) {
    if (timer.nDeadlineUs <= nNowUs && (pDue == nullptr || timer.nDeadlineUs < pDue->nDeadlineUs)) pDue = &timer;
  }
  if (pDue == nullptr) return FALSE;
  // Missed periods are not queued up: one WM_TIMER, then a full period.
  pDue->nDeadlineUs = nNowUs + pDue->nPeriodUs;
  *phWnd = pDue->hWnd;
  *pnId = pDue->nId;
  return TRUE;
}

BOOL CTimerList::NextDeadline(ULONGLONG* pnDeadlineUs) const {
  if (m_timers.empty()) return FALSE;
  ULONGLONG nEarliest = m_timers.front().nDeadlineUs;
  for (const Timer& timer : m_timers) nEarliest = std::min(nEarliest, timer.nDeadlineUs);
  *pnDeadlineUs = nEarliest;
  return TRUE;
}

BOOL CTimerList::IsRunning(HWND hWnd, UINT_PTR nId) const {
  return std::any_of(m_timers.begin(), m_timers.end(),
                     [&](const Timer& timer) { return timer.hWnd == hWnd && timer.nId == nId; });
}
