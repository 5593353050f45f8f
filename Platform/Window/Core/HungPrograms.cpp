#include "Platform/Window/Core/HungPrograms.h"

#include "Platform/Window/Backend.h"

CHungPrograms& CHungPrograms::Instance() {
  static CHungPrograms programs;
  return programs;
}

CHungPrograms::Program CHungPrograms::ProgramOf(HWND hForeign) {
  DWORD dwProcessId = 0;
  if (WindowBackend().ForeignProcessId(hForeign, &dwProcessId) && dwProcessId != 0) return Program(dwProcessId, nullptr);
  return Program(0, hForeign);
}

bool CHungPrograms::AnyHung() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return !m_hung.empty();
}

// The backend is asked for the program outside the lock, and only while
// some program counts as hung: a window system round trip can take a while.
DWORD CHungPrograms::SendTimeout(HWND hTo, DWORD dwTimeout) {
  if (!AnyHung()) return dwTimeout;
  Program program = ProgramOf(hTo);
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_hung.count(program) != 0 ? 0 : dwTimeout;
}

void CHungPrograms::NoteUnanswered(HWND hTo) {
  Program program = ProgramOf(hTo);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hung.insert(program);
}

void CHungPrograms::NoteHeardFrom(HWND hForeign) {
  if (hForeign == nullptr || !AnyHung()) return;
  Program program = ProgramOf(hForeign);
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hung.erase(program);
}

void CHungPrograms::Forget() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_hung.clear();
}
