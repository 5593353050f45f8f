#include "Platform/Window/X11/X11Backend.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Process.h"
#include "Platform/Window/Core/Delivery.h"
#include "Platform/Window/Window.h"

namespace {

Window XidOf(HWND hWnd) { return static_cast<Window>(reinterpret_cast<uintptr_t>(hWnd)); }
HWND HandleOf(Window window) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(window)); }

// Windows of other programs come and go while we look at them: a request on
// a vanished window must not end this program. The serial of the last such
// request tells a sender that its target is gone.
std::atomic<unsigned long> g_nLastBadWindowSerial{0};

int IgnoreXError(Display*, XErrorEvent* pError) {
  if (pError->error_code == BadWindow) g_nLastBadWindowSerial = pError->serial;
  return 0;
}

// The most events taken from Xlib's queue before they are handled.
const size_t kEventBatch = 64;

// The most sends given up on whose late answer is still told to the window
// services; the oldest are forgotten first.
const size_t kGivenUpKept = 64;

// The 32-bit fields of a client message carry signed values.
long ToField(intptr_t nValue) { return static_cast<long>(static_cast<int32_t>(nValue)); }
intptr_t FromField(long nField) { return static_cast<intptr_t>(static_cast<int32_t>(nField)); }

// One property of a window as the server holds it, given back to Xlib
// when it goes out of scope.
class CXProperty {
 public:
  CXProperty(Display* pDisplay, Window window, Atom property, long nLongs, Atom requested) {
    unsigned long nAfter = 0;
    if (XGetWindowProperty(pDisplay, window, property, 0, nLongs, False, requested, &m_type, &m_nFormat, &m_nItems,
                           &nAfter, &m_pData) != Success) {
      m_type = None;
      m_pData = nullptr;
    }
  }
  ~CXProperty() {
    if (m_pData != nullptr) XFree(m_pData);
  }
  CXProperty(const CXProperty&) = delete;
  CXProperty& operator=(const CXProperty&) = delete;
  bool Exists() const { return m_type != None; }

  Atom m_type = None;
  int m_nFormat = 0;
  unsigned long m_nItems = 0;
  unsigned char* m_pData = nullptr;
};

WPARAM KeyCodeOf(KeySym keySym) {
  switch (keySym) {
    case XK_Return:
    case XK_KP_Enter:
      return VK_RETURN;
    case XK_Escape:
      return VK_ESCAPE;
    case XK_space:
      return VK_SPACE;
    default:
      if (keySym >= XK_a && keySym <= XK_z) return static_cast<WPARAM>(keySym - XK_a + 'A');
      return static_cast<WPARAM>(keySym & 0xFF);
  }
}

}  // namespace

std::unique_ptr<CX11Backend> CX11Backend::Open(const char* pszDisplay) {
  XInitThreads();
  Display* pDisplay = XOpenDisplay(pszDisplay);
  if (pDisplay == nullptr) return nullptr;
  XSetErrorHandler(IgnoreXError);
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    XCloseDisplay(pDisplay);
    return nullptr;
  }
  return std::unique_ptr<CX11Backend>(new CX11Backend(pDisplay, pipeFds[0], pipeFds[1]));
}

CX11Backend::CX11Backend(Display* pDisplay, int nWakeRead, int nWakeWrite)
    : m_pDisplay(pDisplay),
      m_nScreen(DefaultScreen(pDisplay)),
      m_root(RootWindow(pDisplay, DefaultScreen(pDisplay))),
      m_nWakeRead(nWakeRead),
      m_nWakeWrite(nWakeWrite) {
  m_atomMessage = XInternAtom(m_pDisplay, "_VORN_WINMSG", False);
  m_atomReply = XInternAtom(m_pDisplay, "_VORN_WINMSG_REPLY", False);
  m_atomPid = XInternAtom(m_pDisplay, "_NET_WM_PID", False);
  m_atomNetName = XInternAtom(m_pDisplay, "_NET_WM_NAME", False);
  m_atomUtf8 = XInternAtom(m_pDisplay, "UTF8_STRING", False);
  m_atomProtocols = XInternAtom(m_pDisplay, "WM_PROTOCOLS", False);
  m_atomDelete = XInternAtom(m_pDisplay, "WM_DELETE_WINDOW", False);
  m_atomWmState = XInternAtom(m_pDisplay, "WM_STATE", False);
  m_gc = XCreateGC(m_pDisplay, m_root, 0, nullptr);
  // Answers to our WM_COPYDATA come to this window: no title, no process
  // id, so that nobody finds it by either.
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  m_replyWindow = XCreateWindow(m_pDisplay, m_root, -10, -10, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                                CWOverrideRedirect, &attributes);
  m_own.insert(m_replyWindow);
  XFlush(m_pDisplay);
  m_eventThread = std::thread([this] { EventLoop(); });
}

CX11Backend::~CX11Backend() { Shutdown(); }

void CX11Backend::Shutdown() {
  if (!m_eventThread.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStopping = true;
  }
  Wake();
  m_eventThread.join();
  XFlush(m_pDisplay);
}

void CX11Backend::Wake() {
  char ch = 1;
  // A full pipe already holds a wake-up.
  (void)!::write(m_nWakeWrite, &ch, 1);
}

void CX11Backend::EventLoop() {
  bool bBacklog = false;
  for (;;) {
    if (!bBacklog) {
      pollfd fds[2] = {{ConnectionNumber(m_pDisplay), POLLIN, 0}, {m_nWakeRead, POLLIN, 0}};
      ::poll(fds, 2, -1);
      if ((fds[1].revents & POLLIN) != 0) {
        char buffer[64];
        while (::read(m_nWakeRead, buffer, sizeof(buffer)) > 0) {
        }
      }
    }
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_bStopping) return;
    }
    // A bounded batch, so that a flood of events is read no faster than
    // it is handled and waits in the server instead of in this process.
    std::vector<XEvent> events;
    XLockDisplay(m_pDisplay);
    while (events.size() < kEventBatch && XPending(m_pDisplay) > 0) {
      XEvent event;
      XNextEvent(m_pDisplay, &event);
      events.push_back(event);
    }
    XUnlockDisplay(m_pDisplay);
    bBacklog = events.size() == kEventBatch;
    for (const XEvent& event : events) HandleEvent(event);
  }
}

void CX11Backend::HandleEvent(const XEvent& event) {
  HWND hWnd = HandleOf(event.xany.window);
  switch (event.type) {
    case Expose: {
      RECT rc{event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
              event.xexpose.y + event.xexpose.height};
      InvalidateRect(hWnd, &rc, FALSE);
      break;
    }
    case ButtonPress:
    case ButtonRelease:
      if (event.xbutton.button == Button1) {
        DeliverPostedMessage(hWnd, event.type == ButtonPress ? WM_LBUTTONDOWN : WM_LBUTTONUP,
                             event.type == ButtonPress ? MK_LBUTTON : 0, MAKELPARAM(event.xbutton.x, event.xbutton.y));
      }
      break;
    case KeyPress:
    case KeyRelease: {
      XKeyEvent key = event.xkey;
      KeySym keySym = XLookupKeysym(&key, 0);
      DeliverPostedMessage(hWnd, event.type == KeyPress ? WM_KEYDOWN : WM_KEYUP, KeyCodeOf(keySym), 0);
      break;
    }
    case ClientMessage:
      HandleClientMessage(event.xclient);
      break;
    default:
      break;
  }
}

void CX11Backend::HandleClientMessage(const XClientMessageEvent& event) {
  HWND hWnd = HandleOf(event.window);
  if (event.message_type == m_atomProtocols && static_cast<Atom>(event.data.l[0]) == m_atomDelete) {
    DeliverPostedMessage(hWnd, WM_CLOSE, 0, 0);
    return;
  }
  if (event.message_type == m_atomReply) {
    Window lateFrom = 0;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      auto it = m_waiting.find(event.data.l[0]);
      if (it != m_waiting.end()) {
        it->second = event.data.l[1];
        m_answered.notify_all();
        return;
      }
      auto itLate = m_givenUp.find(event.data.l[0]);
      if (itLate == m_givenUp.end()) return;
      lateFrom = itLate->second;
      m_givenUp.erase(itLate);
    }
    // Too late for its sender, but the peer runs again.
    DeliverLateAnswer(HandleOf(lateFrom));
    return;
  }
  if (event.message_type != m_atomMessage || event.format != 32) return;
  UINT uMsg = static_cast<UINT>(event.data.l[0]);
  auto wParam = static_cast<WPARAM>(FromField(event.data.l[1]));
  if (uMsg != WM_COPYDATA) {
    DeliverForeignPost(hWnd, uMsg, wParam, FromField(event.data.l[2]), HandleOf(static_cast<Window>(event.data.l[3])));
    return;
  }
  auto pData = std::make_shared<COPYDATASTRUCT>(
      COPYDATASTRUCT{static_cast<ULONG_PTR>(static_cast<uint32_t>(event.data.l[2])), 0, nullptr});
  Window answerTo = static_cast<Window>(event.data.l[3]);
  long nSequence = event.data.l[4];
  auto onDone = [this, answerTo, nSequence](LRESULT lResult) {
    if (answerTo == 0 || nSequence == 0) return;
    const long values[5] = {nSequence, ToField(lResult), 0, 0, 0};
    SendClientMessage(answerTo, m_atomReply, values);
  };
  if (!DeliverSentMessage(hWnd, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(pData.get()), onDone, pData)) onDone(0);
}

BOOL CX11Backend::SendClientMessage(Window target, Atom type, const long (&values)[5]) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = target;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  for (int i = 0; i < 5; ++i) event.xclient.data.l[i] = values[i];
  XLockDisplay(m_pDisplay);
  unsigned long nSerial = NextRequest(m_pDisplay);
  Status status = XSendEvent(m_pDisplay, target, False, NoEventMask, &event);
  // The round trip reports a target that has vanished since it was found,
  // so that a WM_COPYDATA to it fails at once instead of waiting out the
  // time for an answer. It runs under the display lock so that this thread
  // reads the error itself: Xlib calls the error handler of a thread that
  // reads events with the display unlocked, so the event thread could still
  // be on its way to recording the error when the round trip returns.
  XSync(m_pDisplay, False);
  XUnlockDisplay(m_pDisplay);
  Wake();
  return status != 0 && g_nLastBadWindowSerial != nSerial ? TRUE : FALSE;
}

HWND CX11Backend::CreateNativeWindow(const CString& strTitle, const RECT& rcWindow, BOOL) {
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixmap = None;
  attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | KeyPressMask | KeyReleaseMask;
  unsigned int nWidth = static_cast<unsigned int>(std::max<LONG>(1, rcWindow.right - rcWindow.left));
  unsigned int nHeight = static_cast<unsigned int>(std::max<LONG>(1, rcWindow.bottom - rcWindow.top));
  Window window = XCreateWindow(m_pDisplay, m_root, rcWindow.left, rcWindow.top, nWidth, nHeight, 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixmap | CWEventMask,
                                &attributes);
  if (window == 0) return nullptr;
  long nPid = static_cast<long>(GetCurrentProcessId());
  XChangeProperty(m_pDisplay, window, m_atomPid, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&nPid), 1);
  XSetWMProtocols(m_pDisplay, window, &m_atomDelete, 1);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_own.insert(window);
  }
  SetNativeTitle(HandleOf(window), strTitle);
  return HandleOf(window);
}

void CX11Backend::DestroyNativeWindow(HWND hWnd) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_own.erase(XidOf(hWnd));
  }
  XDestroyWindow(m_pDisplay, XidOf(hWnd));
  XFlush(m_pDisplay);
}

void CX11Backend::SetNativeTitle(HWND hWnd, const CString& strTitle) {
  std::string strUtf8 = WideToUtf8(strTitle);
  auto* pBytes = reinterpret_cast<const unsigned char*>(strUtf8.c_str());
  int nLength = static_cast<int>(strUtf8.size());
  XChangeProperty(m_pDisplay, XidOf(hWnd), XA_WM_NAME, XA_STRING, 8, PropModeReplace, pBytes, nLength);
  XChangeProperty(m_pDisplay, XidOf(hWnd), m_atomNetName, m_atomUtf8, 8, PropModeReplace, pBytes, nLength);
  XFlush(m_pDisplay);
}

void CX11Backend::SetNativeGeometry(HWND hWnd, const RECT& rcWindow) {
  unsigned int nWidth = static_cast<unsigned int>(std::max<LONG>(1, rcWindow.right - rcWindow.left));
  unsigned int nHeight = static_cast<unsigned int>(std::max<LONG>(1, rcWindow.bottom - rcWindow.top));
  XMoveResizeWindow(m_pDisplay, XidOf(hWnd), rcWindow.left, rcWindow.top, nWidth, nHeight);
  XFlush(m_pDisplay);
}

void CX11Backend::SetNativeVisible(HWND hWnd, BOOL bVisible) {
  if (bVisible) {
    XMapWindow(m_pDisplay, XidOf(hWnd));
  } else {
    XUnmapWindow(m_pDisplay, XidOf(hWnd));
  }
  XFlush(m_pDisplay);
}

void CX11Backend::RaiseNative(const std::vector<HWND>& topFirst) {
  if (topFirst.empty()) return;
  // The first one goes to the top; the restack then slides the others in
  // beneath it, so that a window never passes over one meant to lie above
  // it (which would then show the other's pixels until it is repainted).
  std::vector<Window> windows;
  for (HWND hWnd : topFirst) windows.push_back(XidOf(hWnd));
  XRaiseWindow(m_pDisplay, windows[0]);
  if (windows.size() > 1) XRestackWindows(m_pDisplay, windows.data(), static_cast<int>(windows.size()));
  XFlush(m_pDisplay);
}

void CX11Backend::Present(HWND hWnd, const DWORD* pPixels, int nWidth, int nHeight, const std::vector<RECT>& rects) {
  if (pPixels == nullptr || nWidth <= 0 || nHeight <= 0) return;
  Visual* pVisual = DefaultVisual(m_pDisplay, m_nScreen);
  int nDepth = DefaultDepth(m_pDisplay, m_nScreen);
  // The image only borrows the frame; it is taken back before destruction.
  XImage* pImage = XCreateImage(m_pDisplay, pVisual, static_cast<unsigned int>(nDepth), ZPixmap, 0,
                                reinterpret_cast<char*>(const_cast<DWORD*>(pPixels)), static_cast<unsigned int>(nWidth),
                                static_cast<unsigned int>(nHeight), 32, nWidth * 4);
  if (pImage == nullptr) return;
  pImage->byte_order = LSBFirst;
  for (const RECT& rc : rects) {
    int nLeft = std::max<int>(0, rc.left);
    int nTop = std::max<int>(0, rc.top);
    int nRight = std::min<int>(nWidth, rc.right);
    int nBottom = std::min<int>(nHeight, rc.bottom);
    if (nRight <= nLeft || nBottom <= nTop) continue;
    XPutImage(m_pDisplay, XidOf(hWnd), m_gc, pImage, nLeft, nTop, nLeft, nTop, static_cast<unsigned int>(nRight - nLeft),
              static_cast<unsigned int>(nBottom - nTop));
  }
  pImage->data = nullptr;
  XDestroyImage(pImage);
  XFlush(m_pDisplay);
}

BOOL CX11Backend::IsOwn(Window window) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_own.count(window) != 0 ? TRUE : FALSE;
}

BOOL CX11Backend::HasProperty(Window window, Atom property) {
  return CXProperty(m_pDisplay, window, property, 0, AnyPropertyType).Exists() ? TRUE : FALSE;
}

BOOL CX11Backend::TitleOf(Window window, CString* pstrTitle) {
  for (Atom property : {m_atomNetName, static_cast<Atom>(XA_WM_NAME)}) {
    CXProperty value(m_pDisplay, window, property, 1024, AnyPropertyType);
    if (value.Exists() && value.m_pData != nullptr && value.m_nFormat == 8) {
      std::string strUtf8(reinterpret_cast<char*>(value.m_pData), value.m_nItems);
      *pstrTitle = Utf8ToWide(strUtf8.c_str());
      return TRUE;
    }
  }
  return FALSE;
}

std::vector<HWND> CX11Backend::ForeignWindows() {
  std::vector<HWND> windows;
  Window rootReturn = 0;
  Window parent = 0;
  Window* pChildren = nullptr;
  unsigned int nChildren = 0;
  if (XQueryTree(m_pDisplay, m_root, &rootReturn, &parent, &pChildren, &nChildren) != 0) {
    // XQueryTree lists bottom to top; the platform enumerates top first.
    for (unsigned int i = nChildren; i-- > 0;) {
      Window window = pChildren[i];
      if (IsOwn(window)) continue;
      CString strTitle;
      if (TitleOf(window, &strTitle) || HasProperty(window, m_atomPid)) {
        windows.push_back(HandleOf(window));
        continue;
      }
      // A window manager's frame: the program's window is inside it.
      Window* pInner = nullptr;
      unsigned int nInner = 0;
      if (XQueryTree(m_pDisplay, window, &rootReturn, &parent, &pInner, &nInner) != 0) {
        for (unsigned int j = nInner; j-- > 0;) {
          if (HasProperty(pInner[j], m_atomWmState) && !IsOwn(pInner[j])) {
            windows.push_back(HandleOf(pInner[j]));
            break;
          }
        }
        if (pInner != nullptr) XFree(pInner);
      }
    }
    if (pChildren != nullptr) XFree(pChildren);
  }
  Wake();
  return windows;
}

BOOL CX11Backend::ForeignTitle(HWND hWnd, CString* pstrTitle) {
  BOOL bFound = TitleOf(XidOf(hWnd), pstrTitle);
  Wake();
  return bFound;
}

BOOL CX11Backend::ForeignProcessId(HWND hWnd, DWORD* pdwProcessId) {
  CXProperty value(m_pDisplay, XidOf(hWnd), m_atomPid, 1, XA_CARDINAL);
  BOOL bFound = FALSE;
  if (value.m_pData != nullptr && value.m_nItems == 1 && value.m_nFormat == 32) {
    *pdwProcessId = static_cast<DWORD>(*reinterpret_cast<unsigned long*>(value.m_pData));
    bFound = TRUE;
  }
  Wake();
  return bFound;
}

BOOL CX11Backend::ShowForeign(HWND hWnd, int nCmdShow) {
  if (nCmdShow == SW_HIDE) {
    XUnmapWindow(m_pDisplay, XidOf(hWnd));
  } else {
    XMapWindow(m_pDisplay, XidOf(hWnd));
  }
  XFlush(m_pDisplay);
  return TRUE;
}

BOOL CX11Backend::RaiseForeign(HWND hWnd) {
  XRaiseWindow(m_pDisplay, XidOf(hWnd));
  XFlush(m_pDisplay);
  return TRUE;
}

BOOL CX11Backend::PostForeign(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, HWND hFrom) {
  const long values[5] = {static_cast<long>(uMsg), ToField(static_cast<intptr_t>(wParam)), ToField(lParam),
                          static_cast<long>(XidOf(hFrom)), 0};
  if (!SendClientMessage(XidOf(hWnd), m_atomMessage, values)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

BOOL CX11Backend::SendCopyDataForeign(HWND hWnd, HWND hFrom, WPARAM wParam, const COPYDATASTRUCT& data,
                                      DWORD dwTimeout, LRESULT* plResult) {
  if (data.cbData != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  long nSequence;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    nSequence = m_nNextSequence++;
    // Waiting from before the send, as the answer may come at once.
    m_waiting[nSequence] = std::nullopt;
  }
  Window answerTo = hFrom != nullptr ? XidOf(hFrom) : m_replyWindow;
  const long values[5] = {static_cast<long>(WM_COPYDATA), ToField(static_cast<intptr_t>(wParam)),
                          static_cast<long>(static_cast<uint32_t>(data.dwData)), static_cast<long>(answerTo), nSequence};
  bool bSent = SendClientMessage(XidOf(hWnd), m_atomMessage, values) != FALSE;
  std::chrono::microseconds wait(0);
  if (!ClockRealDuration(static_cast<ULONGLONG>(dwTimeout) * 1000u, &wait)) wait = std::chrono::microseconds(0);
  std::unique_lock<std::mutex> lock(m_mutex);
  if (bSent) m_answered.wait_for(lock, wait, [&] { return m_waiting[nSequence].has_value(); });
  std::optional<long> answer = m_waiting[nSequence];
  // From here on an answer to this message only tells that the peer runs.
  m_waiting.erase(nSequence);
  if (bSent && !answer) {
    m_givenUp[nSequence] = XidOf(hWnd);
    if (m_givenUp.size() > kGivenUpKept) m_givenUp.erase(m_givenUp.begin());
  }
  lock.unlock();
  if (!bSent) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!answer) {
    SetLastError(WAIT_TIMEOUT);
    return FALSE;
  }
  *plResult = FromField(*answer);
  return TRUE;
}

BOOL CX11Backend::GrabScreen(std::vector<DWORD>* pPixels, int* pnWidth, int* pnHeight) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(m_pDisplay, m_root, &attributes) == 0) return FALSE;
  XImage* pImage = XGetImage(m_pDisplay, m_root, 0, 0, static_cast<unsigned int>(attributes.width),
                             static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
  Wake();
  if (pImage == nullptr) return FALSE;
  pPixels->resize(static_cast<size_t>(attributes.width) * static_cast<size_t>(attributes.height));
  for (int y = 0; y < attributes.height; ++y) {
    for (int x = 0; x < attributes.width; ++x) {
      (*pPixels)[static_cast<size_t>(y) * static_cast<size_t>(attributes.width) + static_cast<size_t>(x)] =
          static_cast<DWORD>(XGetPixel(pImage, x, y) & 0x00FFFFFFu);
    }
  }
  XDestroyImage(pImage);
  *pnWidth = attributes.width;
  *pnHeight = attributes.height;
  return TRUE;
}

BOOL UseX11Backend() {
  const char* pszDisplay = std::getenv("DISPLAY");
  std::unique_ptr<CX11Backend> pBackend = CX11Backend::Open(pszDisplay);
  if (!pBackend) {
    TRACE(L"X11 : cannot open the display \"%hs\"\r\n", pszDisplay != nullptr ? pszDisplay : "");
    return FALSE;
  }
  SetWindowBackend(std::move(pBackend));
  return TRUE;
}
