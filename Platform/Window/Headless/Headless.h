// The headless window backend's test interface. Windows of this process
// behave as under X11 but show nowhere; windows of "other programs" are
// registered by the test by title and process id and record what they are
// sent; message boxes are recorded and answered by the test; the stacking
// of own windows is kept as a window system would keep it; every
// InvalidateRect call is recorded in order; GetDC can be made to fail. These
// three reach the backend through the window services' test hooks
// (Platform/Window/Core/WindowHooks.h). Time is the kernel clock
// (Platform/Kernel/Clock.h): freeze it with SetClockScale(0), move it with
// AdvanceClock, then pump the messages.
#pragma once

#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Window/WindowTypes.h"

struct InvalidationRecord {
  RECT rc;
  BOOL bErase;
};

struct ForeignMessageRecord {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  BOOL bSent;        // sent (WM_COPYDATA), not posted
  ULONG_PTR dwData;  // of a WM_COPYDATA
  DWORD cbData;
  DWORD dwTimeout;  // how long the sender of a WM_COPYDATA would wait for its answer
};

struct MessageBoxRecord {
  CString strText;
  CString strCaption;
  UINT uType;
};

// Every InvalidateRect call on the window since it was made or cleared.
std::vector<InvalidationRecord> HeadlessInvalidations(HWND hWnd);
void HeadlessClearInvalidations(HWND hWnd);
// Makes GetDC of the window fail (NULL) until switched back.
void HeadlessFailGetDC(HWND hWnd, BOOL bFail);

// A top-level window of another program.
HWND HeadlessAddForeignWindow(LPCTSTR lpszTitle, DWORD dwProcessId);
void HeadlessRemoveForeignWindow(HWND hWnd);
std::vector<ForeignMessageRecord> HeadlessForeignMessages(HWND hWnd);
void HeadlessClearForeignMessages(HWND hWnd);
// A hung program: WM_COPYDATA sent to it times out (FALSE, error 258) at
// once, the record telling how long its sender meant to wait. Switched
// back, the program answers what it was sent meanwhile, too late.
void HeadlessSetForeignHung(HWND hWnd, BOOL bHung);
// A message of another program to a window of this process, as it comes
// over the window system: posted by the program of hFrom (NULL when the
// post names no sender window), or a WM_COPYDATA sent to it with dwData,
// whose answer goes to *plAnswer once the window has handled it. FALSE
// when the window does not take it (then the answer is 0 at once).
BOOL HeadlessPostFromForeign(HWND hFrom, HWND hTo, UINT uMsg, WPARAM wParam, LPARAM lParam);
BOOL HeadlessSendCopyDataFromForeign(HWND hTo, ULONG_PTR dwData, LRESULT* plAnswer);
// ShowWindow/BringWindowToTop calls made on the foreign window.
int HeadlessForeignShowCount(HWND hWnd);
int HeadlessForeignRaiseCount(HWND hWnd);

// Message boxes shown so far; each is answered by the next queued answer,
// or IDOK (IDYES for a yes/no box) when none is queued.
std::vector<MessageBoxRecord> HeadlessMessageBoxes();
void HeadlessQueueMessageBoxAnswer(int nAnswer);
// Boxes are recorded and then run as windows of their own, answered by a
// touch on a button, until switched back (to test what a box holds).
void HeadlessRunMessageBoxes(BOOL bRun);

// The windows of this process that are shown, top first, in the order in
// which showing and raising them has stacked them.
std::vector<HWND> HeadlessStacking();

// Forgets foreign windows (and which of them hung), records and answers
// (between tests).
void HeadlessReset();
