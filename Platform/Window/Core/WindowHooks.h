// Hooks through which a test harness watches and steers the window
// services, so that no window backend has to carry test probes. The
// headless backend fills them when it is made (its test interface is
// Headless.h); choosing a backend with SetWindowBackend empties them.
// Without hooks nothing is watched, GetDC works and a message box is shown.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Core/CString.h"
#include "Platform/Window/WindowTypes.h"

struct WindowHooks {
  // Told of every InvalidateRect call on a window of this process, as called.
  std::function<void(HWND hWnd, const RECT& rc, BOOL bErase)> onInvalidate;
  // FALSE makes GetDC of the window fail.
  std::function<BOOL(HWND hWnd)> canGetDC;
  // Answers a message box without showing it; FALSE shows it.
  std::function<BOOL(HWND hOwner, const CString& strText, const CString& strCaption, UINT uType, int* pnAnswer)>
      answerMessageBox;
  // Told of every EnableWindow call before it takes effect, on the calling
  // thread and without the table lock, so that a test can hold one thread
  // there while another goes on.
  std::function<void(HWND hWnd, BOOL bEnable)> onEnableWindow;
};

// Any thread; NULL empties them.
void SetWindowHooks(std::shared_ptr<const WindowHooks> pHooks);
// The hooks in force (NULL for none), for a test that adds one of its own
// to them and puts them back afterwards.
std::shared_ptr<const WindowHooks> WindowHooksInForce();

// What the window services ask of the hooks in force.
void HookInvalidate(HWND hWnd, const RECT& rc, BOOL bErase);
BOOL HookCanGetDC(HWND hWnd);
BOOL HookAnswerMessageBox(HWND hOwner, const CString& strText, const CString& strCaption, UINT uType, int* pnAnswer);
void HookEnableWindow(HWND hWnd, BOOL bEnable);
