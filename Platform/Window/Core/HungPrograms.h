// The programs that let a WM_COPYDATA go unanswered until its sender gave
// up, and have not been heard from since. A send to one of them gives up
// at once instead of waiting again, as a send that aborts on a hung
// receiver does, so that a program that stopped answering costs one wait,
// not one per message. Internal to Platform/Window/Core.
#pragma once

#include <mutex>
#include <set>
#include <utility>

#include "Platform/Window/WindowTypes.h"

class CHungPrograms {
 public:
  static CHungPrograms& Instance();

  // How long a send to the foreign window hTo waits for its answer:
  // dwTimeout, or 0 while its program counts as hung.
  DWORD SendTimeout(HWND hTo, DWORD dwTimeout);
  // A send to hTo got no answer within the time it waited.
  void NoteUnanswered(HWND hTo);
  // The program of hForeign answered (in time or late) or posted naming it.
  void NoteHeardFrom(HWND hForeign);
  void Forget();

 private:
  CHungPrograms() = default;
  // A program by its process id, or by its window when the window names
  // no process.
  using Program = std::pair<DWORD, HWND>;
  static Program ProgramOf(HWND hForeign);
  bool AnyHung();

  std::mutex m_mutex;
  std::set<Program> m_hung;
};
