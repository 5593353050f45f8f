// Message delivery and the loop: posted and sent messages, what a window
// takes from other programs, the loop's order of service, dispatch (a
// touch goes to the control under it), DefWindowProc, registered messages
// and timers.
#include "Platform/Window/Core/WindowTable.h"

#include <future>
#include <map>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/Core/Delivery.h"
#include "Platform/Window/Core/HungPrograms.h"

using namespace window_table;

namespace {

DWORD g_dwSendTimeoutMs = 1000;

void DispatchSent(CMessageQueue& queue) {
  CMessageQueue::SentMessage sent;
  while (queue.TakeSent(&sent)) {
    LRESULT lResult = CallProcedure(sent.msg.hwnd, sent.msg.message, sent.msg.wParam, sent.msg.lParam);
    if (sent.onDone) sent.onDone(lResult);
  }
}

BOOL TakePaint(DWORD dwThreadId, MSG* pMsg) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  for (const auto& pWindow : g_windows) {
    if (pWindow->dwThreadId == dwThreadId && pWindow->hParent == nullptr && pWindow->bVisible &&
        !pWindow->bDestroying && !pWindow->update.empty()) {
      *pMsg = MSG{pWindow->hWnd, WM_PAINT, 0, 0, GetTickCount(), POINT{0, 0}};
      return TRUE;
    }
  }
  return FALSE;
}

// Input that comes while its window takes none is gone, as if it had never
// come: it does not wait for the window to be enabled again.
bool IsDroppedInput(const OwnWindow& window, UINT uMsg) {
  if (!IsInputMessage(uMsg)) return false;
  std::lock_guard<std::mutex> lock(g_tableMutex);
  return !TakesInputLocked(window);
}

// Input queued for a window that has been disabled since (for a modal run,
// say) is dropped as it is taken, before anyone pre-translates it.
bool IsDroppedPosted(const MSG& msg) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(msg.hwnd);
  return pWindow && IsDroppedInput(*pWindow, msg.message);
}

// Another program can post or send any id to our windows; a window takes
// only those it allowed, so that none of them acts as if this program had
// posted it (a timer's or a button's id, say).
// False, and no trace, when hWnd is no window of the table.
bool TakesFromOutside(HWND hWnd, UINT uMsg) {
  const std::optional<bool> bTaken =
      ReadOwn(hWnd, [uMsg](const OwnWindow& window) { return window.allowedFromOutside.count(uMsg) != 0; });
  if (bTaken == false) {
    TRACE(L"Window : message 0x%04X from another program to window 0x%lX dropped\r\n", uMsg,
          static_cast<unsigned long>(reinterpret_cast<uintptr_t>(hWnd)));
  }
  return bTaken.value_or(false);
}

// One pass of the loop: sent messages are handled here, then a posted
// message, the quit request, a paint and a timer are looked for in that order.
BOOL NextMessage(LPMSG lpMsg, BOOL bWait, BOOL bRemove, BOOL* pbQuit) {
  std::shared_ptr<CMessageQueue> pQueue = CurrentThreadQueue();
  *pbQuit = FALSE;
  for (;;) {
    ULONGLONG nGeneration = pQueue->Generation();
    DispatchSent(*pQueue);
    if (pQueue->TakePosted(lpMsg, bRemove)) {
      if (!IsDroppedPosted(*lpMsg)) return TRUE;
      if (!bRemove) pQueue->TakePosted(lpMsg, TRUE);
      continue;
    }
    int nExitCode = 0;
    if (pQueue->TakeQuit(&nExitCode)) {
      *lpMsg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(nExitCode), 0, GetTickCount(), POINT{0, 0}};
      *pbQuit = TRUE;
      return TRUE;
    }
    if (TakePaint(GetCurrentThreadId(), lpMsg)) return TRUE;
    if (bRemove && pQueue->TakeTimer(lpMsg)) return TRUE;
    if (!bWait) return FALSE;
    pQueue->WaitForChange(nGeneration);
  }
}

}  // namespace

namespace window_table {

bool IsInputMessage(UINT uMsg) {
  return uMsg == WM_LBUTTONDOWN || uMsg == WM_LBUTTONUP || uMsg == WM_KEYDOWN || uMsg == WM_KEYUP || uMsg == WM_CHAR;
}

bool TakesInputLocked(const OwnWindow& window) {
  if (!window.bEnabled) return false;
  if (window.hParent == nullptr) return true;
  std::shared_ptr<OwnWindow> pParent = FindOwnLocked(window.hParent);
  return pParent && pParent->bEnabled;
}

}  // namespace window_table

BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  MSG msg{hWnd, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}};
  if (hWnd == nullptr) {
    CurrentThreadQueue()->Post(msg);
    return TRUE;
  }
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) {
    if (!IsDroppedInput(*pWindow, uMsg)) pWindow->pQueue->Post(msg);
    return TRUE;
  }
  return WindowBackend().PostForeign(hWnd, uMsg, wParam, lParam, nullptr);
}

LRESULT SendMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) {
    if (pWindow->dwThreadId == GetCurrentThreadId()) return CallProcedure(hWnd, uMsg, wParam, lParam);
    auto pAnswer = std::make_shared<std::promise<LRESULT>>();
    std::future<LRESULT> answer = pAnswer->get_future();
    pWindow->pQueue->Send(CMessageQueue::SentMessage{
        MSG{hWnd, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}},
        [pAnswer](LRESULT lResult) { pAnswer->set_value(lResult); }, nullptr});
    return answer.get();
  }
  if (uMsg != WM_COPYDATA || lParam == 0) {
    // Pointers of other messages mean nothing in another program.
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  LRESULT lResult = 0;
  const auto* pData = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  HWND hFrom = reinterpret_cast<HWND>(wParam);
  CHungPrograms& hung = CHungPrograms::Instance();
  const DWORD dwTimeout = hung.SendTimeout(hWnd, g_dwSendTimeoutMs);
  if (!WindowBackend().SendCopyDataForeign(hWnd, IsOwnWindow(hFrom) ? hFrom : nullptr, wParam, *pData, dwTimeout,
                                           &lResult)) {
    const DWORD dwError = GetLastError();
    if (dwError == WAIT_TIMEOUT) hung.NoteUnanswered(hWnd);
    SetLastError(dwError);
    return 0;
  }
  hung.NoteHeardFrom(hWnd);
  return lResult;
}

BOOL DeliverPostedMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) return FALSE;
  if (IsDroppedInput(*pWindow, uMsg)) return TRUE;
  pWindow->pQueue->Post(MSG{hWnd, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}});
  return TRUE;
}

BOOL DeliverForeignPost(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, HWND hFrom) {
  // Taken or not, the post shows that the program it names runs.
  CHungPrograms::Instance().NoteHeardFrom(hFrom);
  if (!TakesFromOutside(hWnd, uMsg)) return FALSE;
  return DeliverPostedMessage(hWnd, uMsg, wParam, lParam);
}

BOOL DeliverSentMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, std::function<void(LRESULT)> onDone,
                        std::shared_ptr<void> pKeepAlive) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow || !TakesFromOutside(hWnd, uMsg)) return FALSE;
  pWindow->pQueue->Send(CMessageQueue::SentMessage{MSG{hWnd, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}},
                                                   std::move(onDone), std::move(pKeepAlive)});
  return TRUE;
}

void DeliverLateAnswer(HWND hForeign) { CHungPrograms::Instance().NoteHeardFrom(hForeign); }

void ForgetForeignPrograms() { CHungPrograms::Instance().Forget(); }

BOOL ChangeWindowMessageFilterEx(HWND hWnd, UINT message, DWORD action, PCHANGEFILTERSTRUCT pChangeFilterStruct) {
  if ((action != MSGFLT_RESET && action != MSGFLT_ALLOW && action != MSGFLT_DISALLOW) ||
      (pChangeFilterStruct != nullptr && pChangeFilterStruct->cbSize != sizeof(CHANGEFILTERSTRUCT))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  DWORD dwStatus = MSGFLTINFO_NONE;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
    if (pWindow) {
      std::set<UINT>& allowed = pWindow->allowedFromOutside;
      if (action == MSGFLT_RESET) {
        allowed.clear();
      } else if (action == MSGFLT_ALLOW) {
        if (!allowed.insert(message).second) dwStatus = MSGFLTINFO_ALREADYALLOWED_FORWND;
      } else if (allowed.erase(message) == 0) {
        dwStatus = MSGFLTINFO_ALREADYDISALLOWED_FORWND;
      }
      if (pChangeFilterStruct != nullptr) pChangeFilterStruct->ExtStatus = dwStatus;
      return TRUE;
    }
  }
  SetLastError(IsWindow(hWnd) ? ERROR_ACCESS_DENIED : ERROR_INVALID_HANDLE);
  return FALSE;
}

DWORD SendMessageTimeoutMs() { return g_dwSendTimeoutMs; }

void SetSendMessageTimeoutMs(DWORD dwMilliseconds) { g_dwSendTimeoutMs = dwMilliseconds; }

void PostQuitMessage(int nExitCode) { CurrentThreadQueue()->PostQuit(nExitCode); }

BOOL PostThreadMessage(DWORD idThread, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  std::shared_ptr<CMessageQueue> pQueue = ThreadQueue(idThread);
  if (!pQueue) {
    SetLastError(ERROR_INVALID_THREAD_ID);
    return FALSE;
  }
  if (uMsg == WM_QUIT) {
    pQueue->PostQuit(static_cast<int>(wParam));
  } else {
    pQueue->Post(MSG{nullptr, uMsg, wParam, lParam, GetTickCount(), POINT{0, 0}});
  }
  return TRUE;
}

BOOL GetMessage(LPMSG lpMsg, HWND, UINT, UINT) {
  BOOL bQuit = FALSE;
  NextMessage(lpMsg, TRUE, TRUE, &bQuit);
  return bQuit ? FALSE : TRUE;
}

BOOL PeekMessage(LPMSG lpMsg, HWND, UINT, UINT, UINT wRemoveMsg) {
  BOOL bQuit = FALSE;
  return NextMessage(lpMsg, FALSE, (wRemoveMsg & PM_REMOVE) != 0 ? TRUE : FALSE, &bQuit);
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessage(const MSG* lpMsg) {
  if (lpMsg == nullptr || lpMsg->hwnd == nullptr) return 0;
  // Only DestroyWindow destroys a window: a WM_DESTROY that comes as a
  // message (anyone can post one) would tear down the handler's state and
  // leave the window behind.
  if (lpMsg->message == WM_DESTROY) return 0;
  if (lpMsg->message == WM_LBUTTONDOWN || lpMsg->message == WM_LBUTTONUP) {
    // A touch goes to the control under it that takes input (a disabled
    // one swallows it); labels and frames let it through to the parent.
    POINT pt{GET_X_LPARAM(lpMsg->lParam), GET_Y_LPARAM(lpMsg->lParam)};
    HWND hTarget = nullptr;
    bool bTargetEnabled = false;
    LPARAM lInTarget = 0;
    {
      std::lock_guard<std::mutex> lock(g_tableMutex);
      for (const auto& pChild : g_windows) {
        if (pChild->hParent == lpMsg->hwnd && pChild->bVisible && pChild->bTakesInput && pChild->rcWindow.PtInRect(pt)) {
          hTarget = pChild->hWnd;
          bTargetEnabled = pChild->bEnabled;
          lInTarget = MAKELPARAM(pt.x - pChild->rcWindow.left, pt.y - pChild->rcWindow.top);
        }
      }
    }
    if (hTarget != nullptr) {
      if (!bTargetEnabled) return 0;
      return CallProcedure(hTarget, lpMsg->message, lpMsg->wParam, lInTarget);
    }
  }
  return CallProcedure(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

LRESULT DefWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM) {
  switch (uMsg) {
    case WM_PAINT:
      PaintChildren(hWnd);
      return 0;
    case WM_ERASEBKGND:
      return EraseWithFaceColour(hWnd, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    default:
      return 0;
  }
}

UINT RegisterWindowMessage(LPCTSTR lpString) {
  static std::mutex mutex;
  static std::map<CString, UINT> ids;
  if (lpString == nullptr || *lpString == L'\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  CString strKey(lpString);
  strKey.MakeLower();
  std::lock_guard<std::mutex> lock(mutex);
  auto it = ids.find(strKey);
  if (it != ids.end()) return it->second;
  UINT nId = REGISTERED_MESSAGE_FIRST + static_cast<UINT>(ids.size());
  ids.emplace(strKey, nId);
  return nId;
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, void*) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow || nIDEvent == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  pWindow->pQueue->SetTimer(hWnd, nIDEvent, uElapse);
  return nIDEvent;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return pWindow->pQueue->KillTimer(hWnd, uIDEvent);
}

BOOL IsTimerRunning(HWND hWnd, UINT_PTR uIDEvent) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  return pWindow ? pWindow->pQueue->IsTimerRunning(hWnd, uIDEvent) : FALSE;
}
