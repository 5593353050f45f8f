#include "GuiCallQueue.h"

#include "Platform/Window/Window.h"

void CGuiCallQueue::Open(HWND hWnd, UINT nWakeMessage) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hWnd = hWnd;
  m_nWakeMessage = nWakeMessage;
  m_bOpen = true;
  m_bWakePosted = false;
}

void CGuiCallQueue::Post(std::function<void()> call) {
  HWND hWake = nullptr;
  UINT nWakeMessage = 0;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bOpen) return;
    m_calls.push_back(std::move(call));
    if (!m_bWakePosted) {
      m_bWakePosted = true;
      hWake = m_hWnd;
      nWakeMessage = m_nWakeMessage;
    }
  }
  if (hWake != nullptr) PostMessage(hWake, nWakeMessage, 0, 0);
}

void CGuiCallQueue::RunPending() {
  std::deque<std::function<void()>> calls;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    calls.swap(m_calls);
    m_bWakePosted = false;
  }
  for (std::function<void()>& call : calls) {
    {
      // A call may close the queue (the window is being destroyed).
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_bOpen) return;
    }
    call();
  }
}

void CGuiCallQueue::Close() {
  std::deque<std::function<void()>> dropped;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bOpen = false;
  dropped.swap(m_calls);
}
