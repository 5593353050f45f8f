// The X11 backend on a private Xvfb: a message box of our own, answered by
// a touch on its button; owned windows stacked above their owner; messages
// between programs, what a window takes of them, and a peer that stopped
// answering.
#include <gtest/gtest.h>

#include <poll.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Window/Backend.h"
#include "Platform/Window/Window.h"
#include "Platform/Window/X11/X11Backend.h"
#include "PrivateXServer.h"

namespace {

class X11WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
      GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup installs them)";
    }
    ASSERT_TRUE(m_xserver.Start()) << "Xvfb did not start";
    m_strDisplay = m_xserver.Display();
    ::setenv("DISPLAY", m_strDisplay.c_str(), 1);
    ASSERT_TRUE(UseX11Backend());
  }
  void TearDown() override {
    if (!m_strDisplay.empty()) ShutdownWindowBackend();
  }
  CPrivateXServer m_xserver;
  std::string m_strDisplay;
};

// Another program on the display: its own connection and a window of its
// own, to which our window messages come.
class CPeerProgram {
 public:
  CPeerProgram(const std::string& strDisplay, const char* pszTitle) : m_pDisplay(XOpenDisplay(strDisplay.c_str())) {
    m_window = XCreateSimpleWindow(m_pDisplay, DefaultRootWindow(m_pDisplay), 0, 0, 10, 10, 0, 0, 0);
    XStoreName(m_pDisplay, m_window, pszTitle);
    XSync(m_pDisplay, False);
    m_atomMessage = XInternAtom(m_pDisplay, "_VORN_WINMSG", False);
    m_atomReply = XInternAtom(m_pDisplay, "_VORN_WINMSG_REPLY", False);
    m_atomProtocols = XInternAtom(m_pDisplay, "WM_PROTOCOLS", False);
    m_atomDelete = XInternAtom(m_pDisplay, "WM_DELETE_WINDOW", False);
  }
  ~CPeerProgram() { XCloseDisplay(m_pDisplay); }
  CPeerProgram(const CPeerProgram&) = delete;
  CPeerProgram& operator=(const CPeerProgram&) = delete;

  // The next window message (or answer) to our window; false when none
  // came in 5 s.
  bool NextMessage(XClientMessageEvent* pMessage) { return Next(m_atomMessage, pMessage); }
  bool NextAnswer(XClientMessageEvent* pAnswer) { return Next(m_atomReply, pAnswer); }
  bool Next(Atom type, XClientMessageEvent* pMessage) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      while (XPending(m_pDisplay) > 0) {
        XEvent event;
        XNextEvent(m_pDisplay, &event);
        if (event.type == ClientMessage && event.xclient.message_type == type) {
          *pMessage = event.xclient;
          return true;
        }
      }
      pollfd fd{ConnectionNumber(m_pDisplay), POLLIN, 0};
      ::poll(&fd, 1, 50);
    }
    return false;
  }
  void Send(Window target, Atom type, const std::vector<long>& values) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    for (size_t i = 0; i < values.size() && i < 5; ++i) event.xclient.data.l[i] = values[i];
    XSendEvent(m_pDisplay, target, False, NoEventMask, &event);
    XSync(m_pDisplay, False);
  }

  Display* m_pDisplay;
  Window m_window;
  Atom m_atomMessage;
  Atom m_atomReply;
  Atom m_atomProtocols;
  Atom m_atomDelete;
};

Window XidOf(HWND hWnd) { return static_cast<Window>(reinterpret_cast<uintptr_t>(hWnd)); }

// Runs the messages of this thread until the window procedure has seen
// uMsg or 5 s have passed.
void PumpUntil(const std::vector<UINT>& received, UINT uMsg) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  MSG msg;
  while (std::find(received.begin(), received.end(), uMsg) == received.end() && std::chrono::steady_clock::now() < end) {
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      DispatchMessage(&msg);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

// Pixels of the screen that differ from the box's background inside rc.
int MarkedPixels(const RECT& rc) {
  std::vector<DWORD> pixels;
  int nWidth = 0;
  int nHeight = 0;
  if (!WindowBackend().GrabScreen(&pixels, &nWidth, &nHeight)) return -1;
  int nMarked = 0;
  for (LONG y = rc.top; y < rc.bottom; ++y) {
    for (LONG x = rc.left; x < rc.right; ++x) {
      if (pixels[static_cast<size_t>(y * nWidth + x)] != 0x00262B33u) ++nMarked;
    }
  }
  return nMarked;
}

TEST_F(X11WindowTest, MessageBoxShowsItsTextAndTakesTheTouchedAnswer) {
  std::atomic<int> nMarked{-1};
  std::thread user([&] {
    // The box is 480 x 200 in the middle of the screen; "아니요" is its
    // second button, 120 x 44, 16 pixels above its bottom.
    for (int i = 0; i < 200 && FindWindow(nullptr, L"질문") == nullptr; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    nMarked = MarkedPixels(RECT{176, 156, 624, 240});
    std::string strClick = "DISPLAY=" + m_strDisplay + " xdotool mousemove 472 302 click 1";
    (void)std::system(strClick.c_str());
  });
  int nAnswer = MessageBox(nullptr, L"펌웨어를 업데이트 하시겠습니까?", L"질문", MB_YESNO);
  user.join();
  EXPECT_EQ(nAnswer, IDNO);
  EXPECT_GT(nMarked, 200) << "the text was not drawn";
  EXPECT_EQ(FindWindow(nullptr, L"질문"), nullptr);
}

// The stacking on the screen, as another program sees it: whether the
// windows lie in this order, bottom to top.
bool StackedInOrder(const std::string& strDisplay, const std::vector<HWND>& bottomToTop) {
  Display* pDisplay = XOpenDisplay(strDisplay.c_str());
  if (pDisplay == nullptr) return false;
  Window root = 0;
  Window parent = 0;
  Window* pChildren = nullptr;
  unsigned int nChildren = 0;
  std::vector<Window> stacking;
  if (XQueryTree(pDisplay, DefaultRootWindow(pDisplay), &root, &parent, &pChildren, &nChildren) != 0) {
    stacking.assign(pChildren, pChildren + nChildren);
    XFree(pChildren);
  }
  XCloseDisplay(pDisplay);
  std::vector<size_t> places;
  for (HWND hWnd : bottomToTop) {
    auto it = std::find(stacking.begin(), stacking.end(), static_cast<Window>(reinterpret_cast<uintptr_t>(hWnd)));
    if (it == stacking.end()) return false;
    places.push_back(static_cast<size_t>(it - stacking.begin()));
  }
  return std::is_sorted(places.begin(), places.end());
}

TEST_F(X11WindowTest, OwnedWindowsStayAboveTheirOwnerOnTheScreen) {
  const struct {
    const char* pszName;
    std::function<void(HWND)> bringUp;
  } cases[] = {
      {"BringWindowToTop", [](HWND h) { BringWindowToTop(h); }},
      {"ShowWindow after a hide",
       [](HWND h) {
         ShowWindow(h, SW_HIDE);
         ShowWindow(h, SW_SHOW);
       }},
      {"SetWindowPos topmost", [](HWND h) { SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
  };
  const RECT rc{0, 0, 200, 100};
  HWND hOwner = CreatePlatformWindow(L"owner", rc, WS_VISIBLE, 0, nullptr);
  HWND hOwned = CreateOwnedWindow(hOwner, L"owned", rc, WS_VISIBLE, 0, nullptr);
  HWND hOther = CreatePlatformWindow(L"other", rc, WS_VISIBLE, 0, nullptr);
  ASSERT_NE(hOwned, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    BringWindowToTop(hOther);
    c.bringUp(hOwner);
    bool bInOrder = false;
    for (int i = 0; i < 100 && !(bInOrder = StackedInOrder(m_strDisplay, {hOther, hOwner, hOwned})); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(bInOrder);
  }
  for (HWND hWnd : {hOther, hOwner}) DestroyWindow(hWnd);
  EXPECT_FALSE(IsWindow(hOwned));
}

// A window of another program that is gone by the time we write to it:
// the post fails, and WM_COPYDATA fails at once (invalid handle) instead of
// waiting out the time for an answer (258).
TEST_F(X11WindowTest, MessagesToAVanishedWindowFailAtOnce) {
  Display* pOther = XOpenDisplay(m_strDisplay.c_str());
  ASSERT_NE(pOther, nullptr);
  Window gone = XCreateSimpleWindow(pOther, DefaultRootWindow(pOther), 0, 0, 10, 10, 0, 0, 0);
  XStoreName(pOther, gone, "Pamu");
  XSync(pOther, False);
  HWND hGone = FindWindow(nullptr, L"Pamu");
  ASSERT_NE(hGone, nullptr);
  XDestroyWindow(pOther, gone);
  XSync(pOther, False);

  SetSendMessageTimeoutMs(5000);
  EXPECT_FALSE(PostMessage(hGone, 1437, 1, -1));
  COPYDATASTRUCT data{1325, 0, nullptr};
  EXPECT_EQ(SendMessage(hGone, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  SetSendMessageTimeoutMs(1000);
  XCloseDisplay(pOther);
}

// The window that takes the answers to our WM_COPYDATA is in no window
// table: a message to it (a stray one, or a peer acknowledging by posting
// back to it) is dropped, not posted on to itself without end.
TEST_F(X11WindowTest, AMessageToTheReplyWindowIsDropped) {
  CPeerProgram peer(m_strDisplay, "Pamu");
  HWND hPeer = FindWindow(nullptr, L"Pamu");
  ASSERT_NE(hPeer, nullptr);
  LRESULT lResult = 0;
  std::thread sender([&] {
    COPYDATASTRUCT data{1325, 0, nullptr};
    lResult = SendMessage(hPeer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
  });
  XClientMessageEvent copyData{};
  bool bGot = peer.NextMessage(&copyData);
  if (bGot) peer.Send(static_cast<Window>(copyData.data.l[3]), peer.m_atomReply, {copyData.data.l[4], 7});
  sender.join();
  ASSERT_TRUE(bGot);
  EXPECT_EQ(lResult, 7);

  peer.Send(static_cast<Window>(copyData.data.l[3]), peer.m_atomMessage, {1439, 11, 1, 0, 0});
  // A message going round keeps this process busy; a dropped one costs
  // next to nothing.
  timespec before{};
  timespec after{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
  long nBusyMs = (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000;
  EXPECT_LT(nBusyMs, 100) << "the message goes round and round";
}

// Only an answer to a WM_COPYDATA still waiting is kept: a late one is
// dropped, and so is one planted ahead for the next sequence number, which
// would otherwise pass for the answer of a peer that never gives one.
TEST_F(X11WindowTest, AnswersThatNobodyWaitsForAreDropped) {
  CPeerProgram peer(m_strDisplay, "Pamu");
  HWND hPeer = FindWindow(nullptr, L"Pamu");
  ASSERT_NE(hPeer, nullptr);
  std::vector<UINT> marks;
  HWND hOwn = CreatePlatformWindow(L"own", RECT{0, 0, 10, 10}, 0, 0, [&](HWND, UINT uMsg, WPARAM, LPARAM) {
    if (uMsg == WM_USER) marks.push_back(uMsg);
    return LRESULT{0};
  });
  ASSERT_NE(hOwn, nullptr);
  ASSERT_TRUE(ChangeWindowMessageFilterEx(hOwn, WM_USER, MSGFLT_ALLOW, nullptr));
  SetSendMessageTimeoutMs(300);
  auto SendToHungPeer = [&](DWORD* pdwError) {
    COPYDATASTRUCT data{1325, 0, nullptr};
    LRESULT lResult = SendMessage(hPeer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    *pdwError = GetLastError();
    return lResult;
  };

  DWORD dwError = 0;
  LRESULT lResult = -1;
  std::thread sender([&] { lResult = SendToHungPeer(&dwError); });
  XClientMessageEvent copyData{};
  bool bGot = peer.NextMessage(&copyData);
  sender.join();
  ASSERT_TRUE(bGot);
  EXPECT_EQ(lResult, 0);
  EXPECT_EQ(dwError, static_cast<DWORD>(WAIT_TIMEOUT));

  Window replyWindow = static_cast<Window>(copyData.data.l[3]);
  long nSequence = copyData.data.l[4];
  peer.Send(replyWindow, peer.m_atomReply, {nSequence, 5});
  peer.Send(replyWindow, peer.m_atomReply, {nSequence + 1, 6});
  // Events are handled in order: once this mark arrives, so have both.
  peer.Send(static_cast<Window>(reinterpret_cast<uintptr_t>(hOwn)), peer.m_atomMessage, {WM_USER, 0, 0, 0, 0});
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  MSG msg;
  while (marks.empty() && std::chrono::steady_clock::now() < end) {
    if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  ASSERT_EQ(marks.size(), 1u);

  EXPECT_EQ(SendToHungPeer(&dwError), 0);
  EXPECT_EQ(dwError, static_cast<DWORD>(WAIT_TIMEOUT));
  SetSendMessageTimeoutMs(1000);
  DestroyWindow(hOwn);
}

}  // namespace

namespace {

// What another program posts or sends over the display reaches a window
// only when the window allows its id; the window manager's close request
// is the window system's own and always comes. A WM_COPYDATA the window
// does not take is answered 0 at once.
TEST_F(X11WindowTest, AWindowTakesFromOtherProgramsOnlyWhatItAllows) {
  const UINT kRequest = 1439;
  const UINT kMark = WM_USER + 1;
  std::vector<UINT> received;
  HWND hOwn = CreatePlatformWindow(L"VORN", RECT{0, 0, 10, 10}, 0, 0, [&](HWND, UINT uMsg, WPARAM, LPARAM) {
    received.push_back(uMsg);
    return LRESULT{uMsg == WM_COPYDATA ? 9 : 0};
  });
  ASSERT_NE(hOwn, nullptr);
  for (UINT uMsg : {kRequest, kMark}) ASSERT_TRUE(ChangeWindowMessageFilterEx(hOwn, uMsg, MSGFLT_ALLOW, nullptr));
  CPeerProgram peer(m_strDisplay, "Pamu");
  const Window own = XidOf(hOwn);
  for (long nId : {static_cast<long>(WM_TIMER), static_cast<long>(WM_COMMAND), static_cast<long>(kRequest),
                   static_cast<long>(WM_CLOSE), static_cast<long>(WM_LBUTTONDOWN), static_cast<long>(WM_USER)}) {
    peer.Send(own, peer.m_atomMessage, {nId, 101, 0, 0, 0});
  }
  peer.Send(own, peer.m_atomProtocols, {static_cast<long>(peer.m_atomDelete), 0, 0, 0, 0});
  peer.Send(own, peer.m_atomMessage, {WM_COPYDATA, 0, 1325, static_cast<long>(peer.m_window), 41});
  peer.Send(own, peer.m_atomMessage, {kMark, 0, 0, 0, 0});
  PumpUntil(received, kMark);
  EXPECT_EQ(received, std::vector<UINT>({kRequest, WM_CLOSE, kMark}));
  XClientMessageEvent answer{};
  ASSERT_TRUE(peer.NextAnswer(&answer));
  EXPECT_EQ(answer.data.l[0], 41);
  EXPECT_EQ(answer.data.l[1], 0);

  received.clear();
  ASSERT_TRUE(ChangeWindowMessageFilterEx(hOwn, WM_COPYDATA, MSGFLT_ALLOW, nullptr));
  peer.Send(own, peer.m_atomMessage, {WM_COPYDATA, 0, 1325, static_cast<long>(peer.m_window), 42});
  PumpUntil(received, WM_COPYDATA);
  ASSERT_TRUE(peer.NextAnswer(&answer));
  EXPECT_EQ(answer.data.l[0], 42);
  EXPECT_EQ(answer.data.l[1], 9);
  DestroyWindow(hOwn);
}

// A peer that lets one WM_COPYDATA go unanswered is not waited for again
// (a send gives up at once, before the peer answers it soon after) until
// it has answered, late, or posted naming its window; then a send waits
// for its answer again. The wait runs on the kernel clock, four times
// faster here: 250 ms, of which the peer lets 50 pass before it answers.
TEST_F(X11WindowTest, APeerThatStoppedAnsweringIsWaitedForOnce) {
  CPeerProgram peer(m_strDisplay, "Pamu");
  HWND hPeer = FindWindow(nullptr, L"Pamu");
  ASSERT_NE(hPeer, nullptr);
  std::vector<UINT> marks;
  HWND hOwn = CreatePlatformWindow(L"own", RECT{0, 0, 10, 10}, 0, 0, [&](HWND, UINT uMsg, WPARAM, LPARAM) {
    marks.push_back(uMsg);
    return LRESULT{0};
  });
  ASSERT_TRUE(ChangeWindowMessageFilterEx(hOwn, WM_USER, MSGFLT_ALLOW, nullptr));
  SetClockScale(4.0);
  // One send on another thread; unless bAnswer is false the peer answers it
  // with 7 once the send has returned or 50 ms have passed. The result and
  // the error of the send, and what the peer got.
  struct Outcome {
    LRESULT lResult = -1;
    DWORD dwError = 0;
    XClientMessageEvent message{};
  };
  auto SendOnce = [&](bool bAnswer) {
    Outcome outcome;
    std::atomic<bool> bReturned{false};
    std::thread sender([&] {
      COPYDATASTRUCT data{1325, 0, nullptr};
      SetLastError(0);
      outcome.lResult = SendMessage(hPeer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
      outcome.dwError = GetLastError();
      bReturned = true;
    });
    bool bGot = peer.NextMessage(&outcome.message);
    auto soon = std::chrono::steady_clock::now() + std::chrono::milliseconds(50);
    while (!bReturned && std::chrono::steady_clock::now() < soon) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (bGot && bAnswer) {
      peer.Send(static_cast<Window>(outcome.message.data.l[3]), peer.m_atomReply, {outcome.message.data.l[4], 7});
    }
    sender.join();
    EXPECT_TRUE(bGot);
    return outcome;
  };
  // Once this mark has come, every event the peer sent before it has been
  // handled.
  auto Settle = [&](long nFrom) {
    marks.clear();
    peer.Send(XidOf(hOwn), peer.m_atomMessage, {WM_USER, 0, 0, nFrom, 0});
    PumpUntil(marks, WM_USER);
    ASSERT_EQ(marks.size(), 1u);
  };

  EXPECT_EQ(SendOnce(true).lResult, 7);
  Outcome unanswered = SendOnce(false);
  EXPECT_EQ(unanswered.lResult, 0);
  EXPECT_EQ(unanswered.dwError, static_cast<DWORD>(WAIT_TIMEOUT));
  Outcome givenUp = SendOnce(true);
  EXPECT_EQ(givenUp.lResult, 0) << "waited again for a peer that had stopped answering";
  EXPECT_EQ(givenUp.dwError, static_cast<DWORD>(WAIT_TIMEOUT));
  // The peer's (late) answer to that send has come: it runs again.
  Settle(0);
  EXPECT_EQ(SendOnce(true).lResult, 7);

  EXPECT_EQ(SendOnce(false).dwError, static_cast<DWORD>(WAIT_TIMEOUT));
  // A post that names no sender tells nothing; one naming the peer's
  // window does.
  Settle(0);
  EXPECT_EQ(SendOnce(true).lResult, 0);
  EXPECT_EQ(SendOnce(false).dwError, static_cast<DWORD>(WAIT_TIMEOUT));
  Settle(static_cast<long>(peer.m_window));
  EXPECT_EQ(SendOnce(true).lResult, 7);
  SetClockScale(1.0);
  DestroyWindow(hOwn);
}

}  // namespace
