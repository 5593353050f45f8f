// The X11 backend. Every window of this process is an override-redirect X
// window (exact positions, no window manager decoration, stacking under our
// control), titled through WM_NAME and _NET_WM_NAME and marked with
// _NET_WM_PID. Windows of other programs are the top-level X windows (or,
// under a window manager, the named window inside each frame).
//
// A window message between programs is a ClientMessage of type
// _VORN_WINMSG, format 32, sent to the target window with an empty event
// mask (so it reaches the program that created the window):
//   l[0] message id, l[1] wParam, l[2] lParam (each a signed 32-bit value),
//   l[3] the sender's window (0 when none), l[4] 0 for a posted message.
// WM_COPYDATA (0x004A) travels the same way with l[1] wParam, l[2] dwData,
// l[3] the window that takes the answer and l[4] a sequence number other
// than 0; cbData must be 0 (data blocks are not carried). The receiver
// answers with a ClientMessage of type _VORN_WINMSG_REPLY to window l[3]:
// l[0] the sequence number, l[1] the handler's result. The sender waits for
// the answer at most as long as the window services ask and then gives up;
// an answer that no sender waits for (a late one, or one nobody asked for)
// is dropped, though a late one tells the window services that its peer
// runs again. A message to a window of this process that is not in its
// window table (the window that takes the answers, say) is dropped too, and
// so is one the window does not take from other programs.
//
// Input: button 1 is the touch (WM_LBUTTONDOWN/UP with the window-relative
// point), keys give WM_KEYDOWN/UP (Return and Escape as VK_RETURN and
// VK_ESCAPE), WM_DELETE_WINDOW gives WM_CLOSE, exposure invalidates.
// Painting puts the window's frame on screen with XPutImage.
#pragma once

#include <X11/Xlib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "Platform/Window/Backend.h"

class CX11Backend : public IWindowBackend {
 public:
  // NULL when the display cannot be opened.
  static std::unique_ptr<CX11Backend> Open(const char* pszDisplay);
  ~CX11Backend() override;

  HWND CreateNativeWindow(const CString& strTitle, const RECT& rcWindow, BOOL bTopmost) override;
  void DestroyNativeWindow(HWND hWnd) override;
  void SetNativeTitle(HWND hWnd, const CString& strTitle) override;
  void SetNativeGeometry(HWND hWnd, const RECT& rcWindow) override;
  void SetNativeVisible(HWND hWnd, BOOL bVisible) override;
  void RaiseNative(const std::vector<HWND>& topFirst) override;
  void Present(HWND hWnd, const DWORD* pPixels, int nWidth, int nHeight, const std::vector<RECT>& rects) override;

  std::vector<HWND> ForeignWindows() override;
  BOOL ForeignTitle(HWND hWnd, CString* pstrTitle) override;
  BOOL ForeignProcessId(HWND hWnd, DWORD* pdwProcessId) override;
  BOOL ShowForeign(HWND hWnd, int nCmdShow) override;
  BOOL RaiseForeign(HWND hWnd) override;
  BOOL PostForeign(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, HWND hFrom) override;
  BOOL SendCopyDataForeign(HWND hWnd, HWND hFrom, WPARAM wParam, const COPYDATASTRUCT& data, DWORD dwTimeout,
                           LRESULT* plResult) override;
  BOOL GrabScreen(std::vector<DWORD>* pPixels, int* pnWidth, int* pnHeight) override;
  void Shutdown() override;

 private:
  CX11Backend(Display* pDisplay, int nWakeRead, int nWakeWrite);
  void EventLoop();
  void HandleEvent(const XEvent& event);
  void HandleClientMessage(const XClientMessageEvent& event);
  // Tells the event thread to look at Xlib's queue: a round trip made by
  // another thread may have queued events without the socket waking it.
  void Wake();
  BOOL SendClientMessage(Window target, Atom type, const long (&values)[5]);
  BOOL IsOwn(Window window);
  BOOL TitleOf(Window window, CString* pstrTitle);
  BOOL HasProperty(Window window, Atom property);

  Display* m_pDisplay;
  int m_nScreen;
  Window m_root;
  Window m_replyWindow;
  GC m_gc;
  Atom m_atomMessage;
  Atom m_atomReply;
  Atom m_atomPid;
  Atom m_atomNetName;
  Atom m_atomUtf8;
  Atom m_atomProtocols;
  Atom m_atomDelete;
  Atom m_atomWmState;
  int m_nWakeRead;
  int m_nWakeWrite;
  std::thread m_eventThread;
  bool m_bStopping = false;

  std::mutex m_mutex;  // own windows and answers
  std::set<Window> m_own;
  std::condition_variable m_answered;
  // The sequence numbers of the WM_COPYDATA now waiting, each with its
  // answer once it came; an answer to any other number is dropped.
  std::map<long, std::optional<long>> m_waiting;
  // The latest WM_COPYDATA given up on, each with the window it went to.
  std::map<long, Window> m_givenUp;
  long m_nNextSequence = 1;
};

// Chooses the X11 backend on the display named by DISPLAY. FALSE (with a
// trace line) when there is none.
BOOL UseX11Backend();
