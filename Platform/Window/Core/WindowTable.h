// The table of this process's windows, shared by the files that implement
// the window services (WindowTable*.cpp, one concern each). Internal to
// Platform/Window/Core. The table lock guards only the table's own state:
// no window procedure and no backend call that can block runs while it is
// held.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Window/Queue/MessageQueue.h"
#include "Platform/Window/Window.h"

namespace window_table {

struct OwnWindow {
  HWND hWnd = nullptr;
  WindowProcedure procedure;
  std::shared_ptr<CMessageQueue> pQueue;
  DWORD dwThreadId = 0;
  CString strTitle;
  CRect rcWindow;
  bool bVisible = false;
  bool bTopmost = false;
  bool bDestroying = false;
  // A child (a dialog's control) has no window of its own on screen: it
  // lies at rcWindow in its parent's client area and draws into the
  // parent's paint through WM_PRINTCLIENT.
  HWND hParent = nullptr;
  int nId = 0;
  bool bEnabled = true;
  bool bTakesInput = false;
  std::vector<CRect> update;
  bool bErase = false;
  std::vector<DWORD> frame;
  int nFrameWidth = 0;
  int nFrameHeight = 0;
  std::vector<RECT> painting;  // the rectangles of the paint in progress
};

extern std::mutex g_tableMutex;
extern std::vector<std::shared_ptr<OwnWindow>> g_windows;  // in creation order

std::shared_ptr<OwnWindow> FindOwnLocked(HWND hWnd);
std::shared_ptr<OwnWindow> FindOwn(HWND hWnd);
CRect ClientRectLocked(const OwnWindow& window);
LRESULT CallProcedure(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Geometry (WindowTable.Geometry.cpp).
void ResizeFrameLocked(OwnWindow& window);

// Update region and paint (WindowTable.Paint.cpp).
void AddUpdateLocked(OwnWindow& window, const CRect& rcGiven, bool bErase);
void InvalidateChildLocked(const OwnWindow& child);
// What DefWindowProc does with WM_PAINT and WM_ERASEBKGND.
void PaintChildren(HWND hWnd);
LRESULT EraseWithFaceColour(HWND hWnd);

}  // namespace window_table
