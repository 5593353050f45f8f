// Hands calls from any thread to the GUI thread of one window, in arrival
// order. A posting thread never waits: it queues the call and, when the
// queue was empty, posts one wake-up message to the window; the window runs
// every queued call when that message arrives. Once closed, the queue drops
// what waits and every later call.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "Platform/Window/WindowTypes.h"

class CGuiCallQueue {
 public:
  // The window whose thread runs the calls, and its wake-up message.
  void Open(HWND hWnd, UINT nWakeMessage);
  void Post(std::function<void()> call);
  // On the window's thread: runs the calls queued so far.
  void RunPending();
  void Close();

 private:
  std::mutex m_mutex;
  std::deque<std::function<void()>> m_calls;
  HWND m_hWnd = nullptr;
  UINT m_nWakeMessage = 0;
  bool m_bOpen = false;
  bool m_bWakePosted = false;
};
