// The modal runs: a dialog's DoModal, a message box, and a box that waits
// for its turn. Each runs the one nested loop below. Where their rules live:
// - who is disabled: a dialog's owner (CDialog::DoModal, Dialog.cpp) and,
//   for a box, every top-level window of the program (MessageBox,
//   MessageBox.cpp), each through CModalDisabled below;
// - where input is dropped: the window table drops the touches and keys of
//   a disabled window as they are posted, as the backend delivers them and
//   as they are taken from the queue, and a disabled control swallows its
//   touch (Core/WindowTable.Messages.cpp);
// - what ends a run: EndDialog, or its window destroyed (Dialog.cpp); a
//   box's button; its owner destroyed or ending its own run, on whichever
//   thread (DestroyOwnedWindows, Core/WindowTable.cpp); WM_QUIT to its
//   thread (RunModalLoop);
// - one box at a time (CBoxTurn, MessageBox.cpp); the owner of a dialog or
//   a box (CWnd::GetSafeOwner, Wnd.cpp).
#pragma once

#include <functional>
#include <vector>

#include "Platform/Window/WindowTypes.h"

// Runs this thread's messages, each pre-translated and then dispatched,
// until bEnded() holds (asked before each message). WM_QUIT ends the run
// too: the quit request belongs to the loop outside, so it is posted again
// for that loop, and the answer is FALSE.
BOOL RunModalLoop(const std::function<bool()>& bEnded);

// What a modal run does to the windows beside it: it disables them for its
// life and then enables again only those it disabled. On one thread runs
// nest, so a run inside a run gives back what it found. Across threads they
// need not: a window that runs of two threads both disable is enabled again
// when the run that found it enabled ends, even while the other still runs.
class CModalDisabled {
 public:
  CModalDisabled() = default;
  ~CModalDisabled();
  CModalDisabled(const CModalDisabled&) = delete;
  CModalDisabled& operator=(const CModalDisabled&) = delete;

  void Disable(HWND hWnd);

 private:
  std::vector<HWND> m_disabled;
};
