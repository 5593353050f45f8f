#include "Platform/Window/Queue/MessageQueue.h"

#include <algorithm>
#include <chrono>
#include <map>

#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Thread.h"

void CMessageQueue::Post(const MSG& msg) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_posted.push_back(msg);
  ChangedLocked();
}

void CMessageQueue::Send(SentMessage sent) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_sent.push_back(std::move(sent));
  ChangedLocked();
}

void CMessageQueue::PostQuit(int nExitCode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bQuit = true;
  m_nExitCode = nExitCode;
  ChangedLocked();
}

void CMessageQueue::Notify() {
  std::lock_guard<std::mutex> lock(m_mutex);
  ChangedLocked();
}

void CMessageQueue::SetTimer(HWND hWnd, UINT_PTR nId, UINT nElapse) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_timers.Set(hWnd, nId, nElapse, ClockNowMicroseconds());
  ChangedLocked();
}

BOOL CMessageQueue::KillTimer(HWND hWnd, UINT_PTR nId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  BOOL bKilled = m_timers.Kill(hWnd, nId);
  ChangedLocked();
  return bKilled;
}

BOOL CMessageQueue::IsTimerRunning(HWND hWnd, UINT_PTR nId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_timers.IsRunning(hWnd, nId);
}

void CMessageQueue::Forget(HWND hWnd) {
  std::deque<SentMessage> orphans;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_timers.KillAll(hWnd);
    m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(), [&](const MSG& msg) { return msg.hwnd == hWnd; }),
                   m_posted.end());
    for (auto it = m_sent.begin(); it != m_sent.end();) {
      if (it->msg.hwnd == hWnd) {
        orphans.push_back(std::move(*it));
        it = m_sent.erase(it);
      } else {
        ++it;
      }
    }
    ChangedLocked();
  }
  // Answered outside the lock: a sender may be waiting for it.
  for (SentMessage& sent : orphans) {
    if (sent.onDone) sent.onDone(0);
  }
}

BOOL CMessageQueue::TakeSent(SentMessage* pSent) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_sent.empty()) return FALSE;
  *pSent = std::move(m_sent.front());
  m_sent.pop_front();
  return TRUE;
}

BOOL CMessageQueue::TakePosted(MSG* pMsg, BOOL bRemove) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_posted.empty()) return FALSE;
  *pMsg = m_posted.front();
  if (bRemove) m_posted.pop_front();
  return TRUE;
}

BOOL CMessageQueue::TakeQuit(int* pnExitCode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_bQuit) return FALSE;
  m_bQuit = false;
  *pnExitCode = m_nExitCode;
  return TRUE;
}

BOOL CMessageQueue::TakeTimer(MSG* pMsg) {
  std::lock_guard<std::mutex> lock(m_mutex);
  HWND hWnd = nullptr;
  UINT_PTR nId = 0;
  if (!m_timers.TakeDue(ClockNowMicroseconds(), &hWnd, &nId)) return FALSE;
  *pMsg = MSG{hWnd, WM_TIMER, nId, 0, GetTickCount(), POINT{0, 0}};
  return TRUE;
}

ULONGLONG CMessageQueue::Generation() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nGeneration;
}

void CMessageQueue::WaitForChange(ULONGLONG nGeneration) {
  std::unique_lock<std::mutex> lock(m_mutex);
  if (m_nGeneration != nGeneration) return;
  auto changed = [&] { return m_nGeneration != nGeneration; };
  ULONGLONG nDeadlineUs = 0;
  if (!m_timers.NextDeadline(&nDeadlineUs)) {
    m_condition.wait(lock, changed);
    return;
  }
  ULONGLONG nNowUs = ClockNowMicroseconds();
  if (nDeadlineUs <= nNowUs) return;
  // A scaled or frozen clock may be moved by a test from another thread
  // without telling this queue: then look at it again after a short slice.
  std::chrono::microseconds wait(20000);
  std::chrono::microseconds real;
  bool bRealTime = GetClockScale() == 1.0;
  if (ClockRealDuration(nDeadlineUs - nNowUs, &real) && (bRealTime || real < wait)) wait = real;
  m_condition.wait_for(lock, wait, changed);
}

namespace {

// The queues of the threads that have one, by thread id. Never destroyed,
// so that a thread ending during the program's exit still finds it.
struct ThreadQueues {
  std::mutex mutex;
  std::map<DWORD, std::weak_ptr<CMessageQueue>> queues;
};

ThreadQueues& AllThreadQueues() {
  static ThreadQueues* pQueues = new ThreadQueues;
  return *pQueues;
}

// The calling thread's queue, listed for the thread's life.
class CThreadQueueEntry {
 public:
  CThreadQueueEntry() : m_pQueue(std::make_shared<CMessageQueue>(GetCurrentThreadId())) {
    std::lock_guard<std::mutex> lock(AllThreadQueues().mutex);
    AllThreadQueues().queues[m_pQueue->OwnerThreadId()] = m_pQueue;
  }
  ~CThreadQueueEntry() {
    std::lock_guard<std::mutex> lock(AllThreadQueues().mutex);
    AllThreadQueues().queues.erase(m_pQueue->OwnerThreadId());
  }
  CThreadQueueEntry(const CThreadQueueEntry&) = delete;
  CThreadQueueEntry& operator=(const CThreadQueueEntry&) = delete;

  const std::shared_ptr<CMessageQueue>& Queue() const { return m_pQueue; }

 private:
  const std::shared_ptr<CMessageQueue> m_pQueue;
};

}  // namespace

std::shared_ptr<CMessageQueue> CurrentThreadQueue() {
  thread_local CThreadQueueEntry entry;
  return entry.Queue();
}

std::shared_ptr<CMessageQueue> ThreadQueue(DWORD dwThreadId) {
  std::lock_guard<std::mutex> lock(AllThreadQueues().mutex);
  auto it = AllThreadQueues().queues.find(dwThreadId);
  return it != AllThreadQueues().queues.end() ? it->second.lock() : nullptr;
}
