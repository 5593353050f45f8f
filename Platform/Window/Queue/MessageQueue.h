// The message queue of one GUI thread: posted messages in arrival order,
// messages sent from other threads (handled before posted ones), the quit
// request and the thread's timers. Any thread may post or send; only the
// owning thread takes messages out. Every change bumps a generation counter
// so that the owner waits without missing a wake-up.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "Platform/Kernel/KernelTypes.h"
#include "Platform/Window/Timer/TimerList.h"
#include "Platform/Window/WindowTypes.h"

class CMessageQueue {
 public:
  // A message sent from another thread: the owner dispatches it and hands
  // the result to onDone; pKeepAlive holds what the parameters point to.
  struct SentMessage {
    MSG msg;
    std::function<void(LRESULT)> onDone;
    std::shared_ptr<void> pKeepAlive;
  };

  void Post(const MSG& msg);
  void Send(SentMessage sent);
  void PostQuit(int nExitCode);
  // Wakes the owner to look again (an invalidation, a timer change).
  void Notify();

  void SetTimer(HWND hWnd, UINT_PTR nId, UINT nElapse);
  BOOL KillTimer(HWND hWnd, UINT_PTR nId);
  BOOL IsTimerRunning(HWND hWnd, UINT_PTR nId);
  // A window is gone: its timers and posted messages go; messages sent to
  // it are answered with 0.
  void Forget(HWND hWnd);

  BOOL TakeSent(SentMessage* pSent);
  BOOL TakePosted(MSG* pMsg, BOOL bRemove);
  BOOL TakeQuit(int* pnExitCode);
  BOOL TakeTimer(MSG* pMsg);

  ULONGLONG Generation();
  // Waits until the generation moves past nGeneration or the next timer is
  // due; returns at once when either already happened.
  void WaitForChange(ULONGLONG nGeneration);

  DWORD OwnerThreadId() const { return m_dwOwnerThreadId; }
  explicit CMessageQueue(DWORD dwOwnerThreadId) : m_dwOwnerThreadId(dwOwnerThreadId) {}

 private:
  void ChangedLocked() { ++m_nGeneration; m_condition.notify_all(); }

  const DWORD m_dwOwnerThreadId;
  std::mutex m_mutex;
  std::condition_variable m_condition;
  std::deque<MSG> m_posted;
  std::deque<SentMessage> m_sent;
  CTimerList m_timers;
  bool m_bQuit = false;
  int m_nExitCode = 0;
  ULONGLONG m_nGeneration = 0;
};

// The queue of the calling thread, made on first use.
std::shared_ptr<CMessageQueue> CurrentThreadQueue();
// The queue of a thread that has made one and not ended, else null.
std::shared_ptr<CMessageQueue> ThreadQueue(DWORD dwThreadId);
