// How a backend hands a message from another program, or an input event, to
// a window of this process. A window that is not in the window table (one
// the backend keeps for itself, or one just destroyed) gets nothing: above
// all, nothing is passed on as if it were another program's window.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Window/WindowTypes.h"

// Queues the message for the window's thread; FALSE when the window is not
// in the window table.
BOOL DeliverPostedMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
// The window's thread dispatches the message and onDone gets the result;
// FALSE when the window is not in the window table.
BOOL DeliverSentMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, std::function<void(LRESULT)> onDone,
                        std::shared_ptr<void> pKeepAlive);
