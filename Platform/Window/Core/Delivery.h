// How a backend hands a message from another program, or an event of the
// window system, to a window of this process. A window that is not in the
// window table (one the backend keeps for itself, or one just destroyed)
// gets nothing: above all, nothing is passed on as if it were another
// program's window.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Window/WindowTypes.h"

// An event of the window system itself (a touch, a key, the window
// manager's close request): queued for the window's thread, unfiltered;
// FALSE when the window is not in the window table.
BOOL DeliverPostedMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// A message another program posted: queued when the window allows the id
// from outside (ChangeWindowMessageFilterEx), else dropped with a trace
// line. hFrom is the window the sender names as its own (NULL when it
// names none); a post that names one tells that its program runs. FALSE
// when the window is not in the window table or does not take the id.
BOOL DeliverForeignPost(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, HWND hFrom);
// A message another program sent (WM_COPYDATA): the window's thread
// dispatches it and onDone gets the result. FALSE when the window is not in
// the window table or does not take the id from outside (dropped with a
// trace line); the backend then answers 0 at once.
BOOL DeliverSentMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, std::function<void(LRESULT)> onDone,
                        std::shared_ptr<void> pKeepAlive);
// The program of the foreign window hForeign answered a WM_COPYDATA whose
// sender had given up waiting: it runs again, so sends to it wait again.
void DeliverLateAnswer(HWND hForeign);
// The backend forgot its foreign windows (between tests): what the window
// services noted about their programs goes too.
void ForgetForeignPrograms();
