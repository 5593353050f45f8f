#include "Platform/Window/Core/WindowHooks.h"

#include <mutex>

namespace {

std::mutex g_hooksMutex;
std::shared_ptr<const WindowHooks> g_pHooks;

}  // namespace

// A copy, so that a hook runs without the lock and outlives a replacement.
std::shared_ptr<const WindowHooks> WindowHooksInForce() {
  std::lock_guard<std::mutex> lock(g_hooksMutex);
  return g_pHooks;
}

void SetWindowHooks(std::shared_ptr<const WindowHooks> pHooks) {
  std::lock_guard<std::mutex> lock(g_hooksMutex);
  g_pHooks = std::move(pHooks);
}

void HookInvalidate(HWND hWnd, const RECT& rc, BOOL bErase) {
  std::shared_ptr<const WindowHooks> pHooks = WindowHooksInForce();
  if (pHooks && pHooks->onInvalidate) pHooks->onInvalidate(hWnd, rc, bErase);
}

BOOL HookCanGetDC(HWND hWnd) {
  std::shared_ptr<const WindowHooks> pHooks = WindowHooksInForce();
  return pHooks && pHooks->canGetDC ? pHooks->canGetDC(hWnd) : TRUE;
}

BOOL HookAnswerMessageBox(HWND hOwner, const CString& strText, const CString& strCaption, UINT uType, int* pnAnswer) {
  std::shared_ptr<const WindowHooks> pHooks = WindowHooksInForce();
  return pHooks && pHooks->answerMessageBox ? pHooks->answerMessageBox(hOwner, strText, strCaption, uType, pnAnswer)
                                            : FALSE;
}

void HookEnableWindow(HWND hWnd, BOOL bEnable) {
  std::shared_ptr<const WindowHooks> pHooks = WindowHooksInForce();
  if (pHooks && pHooks->onEnableWindow) pHooks->onEnableWindow(hWnd, bEnable);
}
