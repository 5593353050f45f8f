// The update region and painting: invalidation, WM_PAINT's paint DC and
// its default handling, the DCs on a window's frame and its presentation.
#include "Platform/Window/Core/WindowTable.h"

#include <algorithm>

#include "Platform/Core/Errors.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/Core/FrameDC.h"
#include "Platform/Window/Core/WindowHooks.h"

using namespace window_table;

namespace {

// What a default erase paints: the platform's dialog face colour.
const COLORREF kFaceColour = RGB(0xD4, 0xD0, 0xC8);

// Beyond this many rectangles the update region becomes their bounds, so
// that a flood of small invalidations (exposure events anyone on the
// display can send) costs one paint of a bounded list.
const size_t kMaxUpdateRects = 32;

void Present(const std::shared_ptr<OwnWindow>& pWindow, const std::vector<RECT>& rects) {
  if (rects.empty() || !IsWindowVisible(pWindow->hWnd)) return;
  WindowBackend().Present(pWindow->hWnd, pWindow->frame.data(), pWindow->nFrameWidth, pWindow->nFrameHeight, rects);
}

}  // namespace

namespace window_table {

// Adds a rectangle to the update region, kept as a short list of
// rectangles: one that another covers is not added twice, and a list that
// grows too long becomes its bounds.
void AddUpdateLocked(OwnWindow& window, const CRect& rcGiven, bool bErase) {
  CRect rc;
  CRect rcClient = ClientRectLocked(window);
  if (!rc.IntersectRect(&rcGiven, &rcClient)) return;
  for (const CRect& rcHeld : window.update) {
    CRect rcUnion;
    rcUnion.UnionRect(&rcHeld, &rc);
    if (rcUnion == rcHeld) {
      window.bErase = window.bErase || bErase;
      return;
    }
  }
  window.update.erase(std::remove_if(window.update.begin(), window.update.end(),
                                     [&](const CRect& rcHeld) {
                                       CRect rcUnion;
                                       rcUnion.UnionRect(&rcHeld, &rc);
                                       return rcUnion == rc;
                                     }),
                      window.update.end());
  if (window.update.size() < kMaxUpdateRects) {
    window.update.push_back(rc);
  } else {
    for (const CRect& rcHeld : window.update) rc.UnionRect(&rc, &rcHeld);
    window.update.assign(1, rc);
  }
  window.bErase = window.bErase || bErase;
  if (window.pQueue) window.pQueue->Notify();
}

// A child's rectangle in its parent's client area.
void InvalidateChildLocked(const OwnWindow& child) {
  std::shared_ptr<OwnWindow> pParent = FindOwnLocked(child.hParent);
  if (pParent) AddUpdateLocked(*pParent, child.rcWindow, true);
}

void PaintChildren(HWND hWnd) {
  PAINTSTRUCT ps;
  HDC hDC = BeginPaint(hWnd, &ps);
  std::vector<HWND> children;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    for (const auto& pChild : g_windows) {
      if (pChild->hParent == hWnd && pChild->bVisible) children.push_back(pChild->hWnd);
    }
  }
  if (hDC != nullptr) {
    for (HWND hChild : children) CallProcedure(hChild, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), 0);
  }
  EndPaint(hWnd, &ps);
}

// Through the GDI on the paint DC, whose clip holds the erase to the
// rectangles being painted.
LRESULT EraseWithFaceColour(HWND hWnd, HDC hDC) {
  RECT rcClient;
  if (!GetClientRect(hWnd, &rcClient)) return 0;
  return FillSolidRectDC(hDC, &rcClient, kFaceColour) ? 1 : 0;
}

}  // namespace window_table

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL bErase) {
  CRect rc;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
    if (!pWindow) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    rc = lpRect != nullptr ? CRect(*lpRect) : ClientRectLocked(*pWindow);
    if (pWindow->hParent != nullptr) {
      InvalidateChildLocked(*pWindow);
      return TRUE;
    }
    AddUpdateLocked(*pWindow, rc, bErase != FALSE);
  }
  HookInvalidate(hWnd, rc, bErase != FALSE ? TRUE : FALSE);
  return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT lpRect) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (lpRect == nullptr) {
    pWindow->update.clear();
    pWindow->bErase = false;
    return TRUE;
  }
  // Only rectangles wholly inside the validated one are dropped.
  pWindow->update.erase(std::remove_if(pWindow->update.begin(), pWindow->update.end(),
                                       [&](const CRect& rcHeld) {
                                         CRect rcUnion;
                                         rcUnion.UnionRect(&rcHeld, lpRect);
                                         return rcUnion == *lpRect;
                                       }),
                        pWindow->update.end());
  if (pWindow->update.empty()) pWindow->bErase = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL) {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  CRect rcBounds;
  if (pWindow) {
    for (const CRect& rc : pWindow->update) rcBounds.UnionRect(&rcBounds, &rc);
  }
  if (lpRect != nullptr) *lpRect = rcBounds;
  return rcBounds.IsRectEmpty() ? FALSE : TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (pWindow->dwThreadId != GetCurrentThreadId()) {
    pWindow->pQueue->Notify();
    return TRUE;
  }
  bool bDue;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    bDue = pWindow->bVisible && !pWindow->update.empty();
  }
  if (bDue) CallProcedure(hWnd, WM_PAINT, 0, 0);
  return TRUE;
}

HDC BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow || lpPaint == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  std::vector<CRect> update;
  bool bErase;
  {
    std::lock_guard<std::mutex> lock(g_tableMutex);
    update.swap(pWindow->update);
    bErase = pWindow->bErase;
    pWindow->bErase = false;
  }
  pWindow->painting.assign(update.begin(), update.end());
  CRect rcBounds;
  for (const RECT& rc : pWindow->painting) rcBounds.UnionRect(&rcBounds, &rc);
  lpPaint->rcPaint = rcBounds;
  lpPaint->hdc = CreateFrameDC(pWindow->frame.data(), pWindow->nFrameWidth, pWindow->nFrameHeight, pWindow->painting);
  // The erase message comes back as "not erased" when its handler declined.
  lpPaint->fErase = bErase ? TRUE : FALSE;
  if (bErase && CallProcedure(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(lpPaint->hdc), 0) != 0) {
    lpPaint->fErase = FALSE;
  }
  return lpPaint->hdc;
}

BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (lpPaint != nullptr && lpPaint->hdc != nullptr) DeleteFrameDC(lpPaint->hdc);
  if (!pWindow) return FALSE;
  std::vector<RECT> painted;
  painted.swap(pWindow->painting);
  Present(pWindow, painted);
  return TRUE;
}

HDC GetDC(HWND hWnd) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!HookCanGetDC(hWnd)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return CreateFrameDC(pWindow->frame.data(), pWindow->nFrameWidth, pWindow->nFrameHeight, {});
}

int ReleaseDC(HWND hWnd, HDC hDC) {
  if (hDC == nullptr) return 0;
  DeleteFrameDC(hDC);
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (pWindow) Present(pWindow, {RECT{0, 0, pWindow->nFrameWidth, pWindow->nFrameHeight}});
  return 1;
}

BOOL GetWindowFrame(HWND hWnd, std::vector<DWORD>* pPixels, int* pnWidth, int* pnHeight) {
  std::shared_ptr<OwnWindow> pWindow = FindOwn(hWnd);
  if (!pWindow) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The frame is the window thread's own: it draws into it without the lock.
  if (pWindow->dwThreadId != GetCurrentThreadId()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (pPixels != nullptr) *pPixels = pWindow->frame;
  if (pnWidth != nullptr) *pnWidth = pWindow->nFrameWidth;
  if (pnHeight != nullptr) *pnHeight = pWindow->nFrameHeight;
  return TRUE;
}
