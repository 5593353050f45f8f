// What the window services need from a window system. The window table
// (Platform/Window/Core) keeps the state of this process's windows (queue,
// geometry, visibility, update region, frame pixels, timers) and asks the
// backend to mirror it on screen; windows of other programs are reached only
// through the backend.
//
// Two backends: headless (Platform/Window/Headless, the default: in-process,
// for tests) and X11 (Platform/Window/X11, chosen by a program with
// UseX11Backend()).
//
// Threads: the window table calls a backend from any thread of the program,
// at once if they happen to, and about windows of any thread: raising a
// window raises the windows it owns, whichever thread made them (a worker's
// message box over the GUI thread's windows); only Present comes from the
// window's own thread. It never calls while it holds its lock, so an
// operation may wait (a send waits for its answer). Each backend keeps its
// own state safe for this.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Window/WindowTypes.h"

class IWindowBackend {
 public:
  virtual ~IWindowBackend() = default;

  // A new window of this process; NULL when it cannot be made.
  virtual HWND CreateNativeWindow(const CString& strTitle, const RECT& rcWindow, BOOL bTopmost) = 0;
  virtual void DestroyNativeWindow(HWND hWnd) = 0;
  virtual void SetNativeTitle(HWND hWnd, const CString& strTitle) = 0;
  virtual void SetNativeGeometry(HWND hWnd, const RECT& rcWindow) = 0;
  // Maps or unmaps the window; a window mapped again keeps its place in the
  // stacking (the window table raises what it shows).
  virtual void SetNativeVisible(HWND hWnd, BOOL bVisible) = 0;
  // Puts the windows (at least one) on top of all others: the first on top,
  // each next one right beneath the one before, in one step, so that none
  // of them is covered by another of them meanwhile.
  virtual void RaiseNative(const std::vector<HWND>& topFirst) = 0;
  // Puts the given rectangles of the window's frame (nWidth x nHeight
  // pixels, 0x00RRGGBB, stride nWidth) on screen.
  virtual void Present(HWND hWnd, const DWORD* pPixels, int nWidth, int nHeight, const std::vector<RECT>& rects) = 0;

  // Top-level windows of other programs, topmost first.
  virtual std::vector<HWND> ForeignWindows() = 0;
  virtual BOOL ForeignTitle(HWND hWnd, CString* pstrTitle) = 0;
  virtual BOOL ForeignProcessId(HWND hWnd, DWORD* pdwProcessId) = 0;
  virtual BOOL ShowForeign(HWND hWnd, int nCmdShow) = 0;
  virtual BOOL RaiseForeign(HWND hWnd) = 0;
  virtual BOOL PostForeign(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, HWND hFrom) = 0;
  // WM_COPYDATA to another program: FALSE (error 258) when no answer came
  // within dwTimeout milliseconds of the kernel clock (0: sent, but not
  // waited for). An answer that comes after the sender gave up goes to
  // DeliverLateAnswer (Core/Delivery.h).
  virtual BOOL SendCopyDataForeign(HWND hWnd, HWND hFrom, WPARAM wParam, const COPYDATASTRUCT& data,
                                   DWORD dwTimeout, LRESULT* plResult) = 0;

  // Optional: the whole screen, its pixels (0x00RRGGBB), width and height,
  // for screenshots; FALSE where the backend has no screen to read.
  virtual BOOL GrabScreen(std::vector<DWORD>*, int*, int*) { return FALSE; }

  // Stops delivering events; the program is about to end.
  virtual void Shutdown() {}
};

// The backend in use; the headless one unless a program chose another.
IWindowBackend& WindowBackend();
// Replaces the backend; only before the first window exists. The backend
// lives until the process ends (threads may still reach it during exit).
// The test hooks (Core/WindowHooks.h) are emptied, and what was noted
// about other programs' windows is forgotten.
void SetWindowBackend(std::unique_ptr<IWindowBackend> pBackend);
// Stops the backend's event delivery before the program returns from main.
void ShutdownWindowBackend();
