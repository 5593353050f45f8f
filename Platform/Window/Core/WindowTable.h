// The table of this process's windows, shared by the files that implement
// the window services (WindowTable*.cpp, one concern each). Internal to
// Platform/Window/Core. The table lock guards only the table's own state:
// no window procedure and no backend call that can block runs while it is
// held.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Window/Queue/MessageQueue.h"
#include "Platform/Window/Window.h"

namespace window_table {

// Each field is one of three kinds, and is read and written accordingly.
struct OwnWindow {
  // Fixed before the window enters the table: read without the lock.
  HWND hWnd = nullptr;
  std::shared_ptr<CMessageQueue> pQueue;
  DWORD dwThreadId = 0;
  // A child (a dialog's control) has no window of its own on screen: it
  // lies at rcWindow in its parent's client area and draws into the
  // parent's paint through WM_PRINTCLIENT.
  HWND hParent = nullptr;
  int nId = 0;
  bool bTakesInput = false;
  // The top-level window a top-level window belongs to (a dialog's or a
  // message box's): it stays above its owner and goes with it.
  HWND hOwner = nullptr;

  // Guarded by g_tableMutex: read and written only while it is held, as
  // other threads reach them (InvalidateRect from a worker or the X11 event
  // thread). A single read goes through ReadOwn.
  WindowProcedure procedure;
  CString strTitle;
  CRect rcWindow;
  bool bVisible = false;
  bool bTopmost = false;
  bool bEnabled = true;
  bool bDestroying = false;
  std::vector<CRect> update;
  bool bErase = false;
  // The message ids the window takes from other programs.
  std::set<UINT> allowedFromOutside;

  // Owner thread only: the window's own thread resizes the frame (where it
  // moves the window, under the lock for rcWindow), draws into it through
  // its DCs and presents it; nothing else touches these, so the drawing
  // runs without the lock.
  std::vector<DWORD> frame;
  int nFrameWidth = 0;
  int nFrameHeight = 0;
  std::vector<RECT> painting;  // the rectangles of the paint in progress
};

extern std::mutex g_tableMutex;
extern std::vector<std::shared_ptr<OwnWindow>> g_windows;  // in creation order

std::shared_ptr<OwnWindow> FindOwnLocked(HWND hWnd);
std::shared_ptr<OwnWindow> FindOwn(HWND hWnd);
// What fn reads from the guarded fields of an own window, under the lock;
// nothing when hWnd is no own window.
template <typename Fn>
auto ReadOwn(HWND hWnd, Fn fn) -> std::optional<decltype(fn(std::declval<const OwnWindow&>()))> {
  std::lock_guard<std::mutex> lock(g_tableMutex);
  std::shared_ptr<OwnWindow> pWindow = FindOwnLocked(hWnd);
  if (!pWindow) return std::nullopt;
  return fn(static_cast<const OwnWindow&>(*pWindow));
}
CRect ClientRectLocked(const OwnWindow& window);
LRESULT CallProcedure(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Geometry (WindowTable.Geometry.cpp).
void ResizeFrameLocked(OwnWindow& window);

// Input (touches and keys) reaches a window only while it and, for a
// control, its dialog are enabled (WindowTable.Messages.cpp).
bool IsInputMessage(UINT uMsg);
bool TakesInputLocked(const OwnWindow& window);

// Update region and paint (WindowTable.Paint.cpp).
void AddUpdateLocked(OwnWindow& window, const CRect& rcGiven, bool bErase);
void InvalidateChildLocked(const OwnWindow& child);
// What DefWindowProc does with WM_PAINT and WM_ERASEBKGND.
void PaintChildren(HWND hWnd);
LRESULT EraseWithFaceColour(HWND hWnd, HDC hDC);

}  // namespace window_table
