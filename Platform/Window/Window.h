// The window services: windows of this process and of others, messages,
// timers, painting. A window belongs to the thread that created it; its
// messages are dispatched by that thread's message loop. PostMessage,
// PostThreadMessage, InvalidateRect, SetTimer, KillTimer, EnableWindow and
// ChangeWindowMessageFilterEx work from any thread (a worker's message box
// disables the GUI thread's windows), and so do the questions about a
// window (its state, owner, title, thread) but GetWindowFrame; the other
// operations on own windows are meant for the owning thread.
#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Window/WindowTypes.h"

// The procedure of one window (a CWnd, or a plain window of a tool).
using WindowProcedure = std::function<LRESULT(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)>;

// Creates a top-level window of the calling thread at rcWindow, hidden
// unless dwStyle holds WS_VISIBLE; WS_EX_TOPMOST keeps it above others.
// NULL when the backend cannot make it.
HWND CreatePlatformWindow(LPCTSTR lpszTitle, const RECT& rcWindow, DWORD dwStyle, DWORD dwExStyle,
                          WindowProcedure procedure);
// The same, owned by the top-level window hOwner (a control stands for its
// dialog): an owned window stays above its owner, since raising, showing
// or making the owner topmost brings what it owns up above it (topmost
// too), and it ends with its owner (DestroyOwnedWindows). NULL (error 6)
// when hOwner is no window of this process.
HWND CreateOwnedWindow(HWND hOwner, LPCTSTR lpszTitle, const RECT& rcWindow, DWORD dwStyle, DWORD dwExStyle,
                       WindowProcedure procedure);
// Ends the windows hOwner owns, as DestroyWindow of hOwner and the end of
// its modal run do: those of the calling thread are destroyed at once;
// those of another thread are posted WM_CLOSE, which their own thread
// handles (a message box ends as if its last button were pressed, a dialog
// is cancelled).
void DestroyOwnedWindows(HWND hOwner);
// A control of a dialog: it lies at rcInParent in the parent's client area,
// draws itself into the parent's paint when sent WM_PRINTCLIENT (wParam the
// parent's paint DC, in the parent's coordinates), and gets the touches on
// it when dwStyle holds WS_TABSTOP. WS_VISIBLE and WS_DISABLED as usual.
HWND CreateChildWindow(HWND hParent, int nId, LPCTSTR lpszText, const RECT& rcInParent, DWORD dwStyle,
                       WindowProcedure procedure);
HWND GetParent(HWND hWnd);
// GW_OWNER: the window's owner, NULL when it has none.
HWND GetWindow(HWND hWnd, UINT uCmd);
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
int GetDlgCtrlID(HWND hWnd);
// A disabled window takes no input: touches and keys that reach it while it
// (or, for a control, its dialog) is disabled, whether they come from the
// backend or are posted, are dropped when they arrive and when they are
// taken from the queue (before any pre-translation), so none of them acts
// once it is enabled again. Returns whether it was disabled before, read in
// one step with the change: of two threads that disable a window at once,
// one finds it enabled.
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hWnd);
// Replaces the procedure of an own window (an MFC object taking over a control).
BOOL SetWindowProcedure(HWND hWnd, WindowProcedure procedure);
// Sends WM_DESTROY (children first, then the windows it owns), then the
// window, its timers and its queued messages are gone.
BOOL DestroyWindow(HWND hWnd);
BOOL IsWindow(HWND hWnd);
// TRUE for windows of this process.
BOOL IsOwnWindow(HWND hWnd);

// Returns whether the window was visible before.
BOOL ShowWindow(HWND hWnd, int nCmdShow);
BOOL IsWindowVisible(HWND hWnd);
BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint);
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags);
BOOL BringWindowToTop(HWND hWnd);
BOOL SetForegroundWindow(HWND hWnd);
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL SetWindowText(HWND hWnd, LPCTSTR lpString);
int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount);
BOOL IsWindowTopmost(HWND hWnd);

// Painting. A NULL rectangle is the whole client area. WM_PAINT is made by
// the message loop while a visible window has an update region.
BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase);
BOOL ValidateRect(HWND hWnd, LPCRECT lpRect);
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
// Paints the window at once when it has an update region. On another
// thread than the window's it only wakes that thread's loop, so that a
// worker never waits for the GUI thread.
BOOL UpdateWindow(HWND hWnd);
// The paint DC is clipped to the update region; WM_ERASEBKGND is sent from
// BeginPaint when an invalidation asked for erasing.
HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// A DC on the whole client area; what is drawn shows when it is released.
HDC GetDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
// The frame pixels of an own window (what was last painted), for tests and
// screenshots. Only the window's own thread draws into its frame, so only
// that thread reads it here: FALSE (error 5) on any other thread, and FALSE
// (error 6) for other windows.
BOOL GetWindowFrame(HWND hWnd, std::vector<DWORD>* pPixels, int* pnWidth, int* pnHeight);

// Messages.
BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// To a window of another program only WM_COPYDATA can be sent; its answer
// is waited for at most SendMessageTimeoutMs() (else 0, error 258). Once a
// send to a program has gone unanswered so long, later sends to any window
// of that program give up at once (0, error 258) until it has answered,
// late or not, or posted to us naming a window of its own, as a send that
// aborts on a hung receiver: a program that stopped answering costs one
// wait, not one per message.
LRESULT SendMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int nExitCode);
// To the queue of a thread of this process; FALSE (error 1444) when the
// thread has no queue (it has not called GetMessage or PeekMessage) or has
// ended. WM_QUIT posted so is the thread's quit request.
BOOL PostThreadMessage(DWORD idThread, UINT uMsg, WPARAM wParam, LPARAM lParam);
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessage(const MSG* lpMsg);
// From another program a window takes only the message ids it allows here
// (MSGFLT_ALLOW; MSGFLT_DISALLOW takes one back, MSGFLT_RESET all of them,
// whatever message names): any other message that comes from outside,
// posted or sent, is dropped with a trace line, and a sent one is answered
// 0 at once. What this program posts and sends to its own windows, their
// timers, and the input and close request of the window system are never
// filtered. With pChangeFilterStruct (cbSize set to its size) ExtStatus
// tells whether the window allowed, or refused, the message already.
// FALSE with error 5 for a window of another program, 6 for no window, 87
// for another action or size.
BOOL ChangeWindowMessageFilterEx(HWND hWnd, UINT message, DWORD action, PCHANGEFILTERSTRUCT pChangeFilterStruct);
// The default handling of a message no handler took.
LRESULT DefWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// The same id for the same name (case-insensitive) in this process, from 0xC000.
UINT RegisterWindowMessage(LPCTSTR lpString);
// Milliseconds of the kernel clock the sender of a cross-program
// WM_COPYDATA waits for its answer (default 1000).
DWORD SendMessageTimeoutMs();
void SetSendMessageTimeoutMs(DWORD dwMilliseconds);

// Timers: WM_TIMER (wParam = id) every nElapse ms until killed.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, void* lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);
BOOL IsTimerRunning(HWND hWnd, UINT_PTR uIDEvent);

// Windows of every program: by exact title (the class name is ignored),
// all top-level windows (own ones first, then the others topmost first;
// FALSE when the callback stopped the enumeration), and the owning process
// and thread.
HWND FindWindow(LPCTSTR lpClassName, LPCTSTR lpWindowName);
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
DWORD GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId);

// Message box with the platform's result codes (IDOK, IDYES, ...), modal
// to the whole program: while it is up every other window of this process
// is disabled, and it stays above its owner (hWnd's top-level window; with
// no window of this process, the application's main window). One box at a
// time: a box asked for on another thread waits, handling its own thread's
// messages, until the box before it has ended; one asked for beneath a box
// on the same thread is not shown. A box ends with its last button's answer
// (the only button of MB_OK) when its owner is destroyed or ends its modal
// run, on whichever thread (DestroyOwnedWindows), when WM_QUIT comes to its
// own thread, and when it is not shown.
int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType);
