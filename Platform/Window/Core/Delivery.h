// How a backend hands a message from another program to a window of this
// process: the window's thread dispatches it and onDone gets the result.
#pragma once

#include <functional>
#include <memory>

#include "Platform/Window/WindowTypes.h"

// FALSE when the window is not one of this process's.
BOOL DeliverSentMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, std::function<void(LRESULT)> onDone,
                        std::shared_ptr<void> pKeepAlive);
