// The window table and the message loop on the headless backend.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Process.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/Window/Headless/Headless.h"
#include "Platform/Window/Mfc/WindowDC.h"
#include "Platform/Window/Mfc/Wnd.h"
#include "Platform/Window/Window.h"

namespace {

// A window that records the messages it gets and paints itself red.
class CRecordingWnd : public CWnd {
 public:
  BOOL Create(LPCTSTR lpszTitle, const CRect& rc) { return CreateEx(0, nullptr, lpszTitle, WS_POPUP | WS_VISIBLE, rc, nullptr, 0); }
  std::vector<MSG> m_received;
  std::vector<UINT_PTR> m_timers;
  std::vector<RECT> m_paints;
  BOOL m_bEraseAnswer = TRUE;
  COLORREF m_clrPaint = RGB(255, 0, 0);
  int m_nErases = 0;

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    m_paints.push_back(dc.m_ps.rcPaint);
    CRect rc;
    GetClientRect(&rc);
    if (dc.GetSafeHdc() != nullptr) dc.FillSolidRect(&rc, m_clrPaint);
  }
  afx_msg BOOL OnEraseBkgnd(CDC*) {
    ++m_nErases;
    return m_bEraseAnswer;
  }
  afx_msg void OnTimer(UINT_PTR nIDEvent) { m_timers.push_back(nIDEvent); }
  afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam) {
    m_received.push_back(MSG{m_hWnd, WM_USER, wParam, lParam, 0, POINT{0, 0}});
    return static_cast<LRESULT>(wParam) + 1;
  }
};

BEGIN_MESSAGE_MAP(CRecordingWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_TIMER()
  ON_MESSAGE(WM_USER, OnUser)
END_MESSAGE_MAP()

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    SetClockScale(0.0);
    ASSERT_TRUE(m_wnd.Create(L"WindowTest", CRect(0, 0, 100, 50)));
    AfxPumpWaitingMessages();
    m_wnd.m_paints.clear();
    m_wnd.m_nErases = 0;
    HeadlessClearInvalidations(m_wnd.m_hWnd);
  }
  void TearDown() override { SetClockScale(1.0); }
  CRecordingWnd m_wnd;
};

TEST_F(WindowTest, InvalidationsAreRecordedInOrderAndPaintedOnce) {
  CRect rcA(0, 0, 10, 10);
  CRect rcB(20, 0, 40, 48);
  m_wnd.InvalidateRect(&rcA, FALSE);
  m_wnd.InvalidateRect(&rcB, TRUE);
  m_wnd.InvalidateRect(nullptr, FALSE);

  std::vector<InvalidationRecord> record = HeadlessInvalidations(m_wnd.m_hWnd);
  ASSERT_EQ(record.size(), 3u);
  EXPECT_EQ(CRect(record[0].rc), rcA);
  EXPECT_FALSE(record[0].bErase);
  EXPECT_EQ(CRect(record[1].rc), rcB);
  EXPECT_TRUE(record[1].bErase);
  EXPECT_EQ(CRect(record[2].rc), CRect(0, 0, 100, 50));

  AfxPumpWaitingMessages();
  ASSERT_EQ(m_wnd.m_paints.size(), 1u);
  EXPECT_EQ(CRect(m_wnd.m_paints[0]), CRect(0, 0, 100, 50));
  EXPECT_EQ(m_wnd.m_nErases, 1);

  std::vector<DWORD> frame;
  int nWidth = 0;
  int nHeight = 0;
  ASSERT_TRUE(GetWindowFrame(m_wnd.m_hWnd, &frame, &nWidth, &nHeight));
  EXPECT_EQ(nWidth, 100);
  EXPECT_EQ(frame[static_cast<size_t>(49 * 100 + 99)], 0x00FF0000u);
}

TEST_F(WindowTest, PaintIsClippedToTheUpdateRegion) {
  CRect rc(10, 10, 20, 20);
  m_wnd.m_clrPaint = RGB(0, 255, 0);
  m_wnd.InvalidateRect(&rc, FALSE);
  AfxPumpWaitingMessages();
  std::vector<DWORD> frame;
  GetWindowFrame(m_wnd.m_hWnd, &frame, nullptr, nullptr);
  EXPECT_EQ(frame[static_cast<size_t>(15 * 100 + 15)], 0x0000FF00u);
  EXPECT_EQ(frame[static_cast<size_t>(30 * 100 + 30)], 0x00FF0000u);
}

// A window without an erase handler of its own gets the dialog face colour,
// drawn through its paint DC and so only over the region being painted.
TEST_F(WindowTest, DefaultEraseFillsOnlyTheUpdateRegionWithTheFaceColour) {
  HWND hWnd = CreatePlatformWindow(L"EraseTest", CRect(0, 0, 20, 10), WS_POPUP | WS_VISIBLE, 0, nullptr);
  ASSERT_NE(hWnd, nullptr);
  AfxPumpWaitingMessages();
  HDC hDC = GetDC(hWnd);
  const RECT rcAll{0, 0, 20, 10};
  FillSolidRectDC(hDC, &rcAll, RGB(0, 0, 0));
  ReleaseDC(hWnd, hDC);
  const RECT rc{5, 2, 10, 6};
  InvalidateRect(hWnd, &rc, TRUE);
  AfxPumpWaitingMessages();
  std::vector<DWORD> frame;
  ASSERT_TRUE(GetWindowFrame(hWnd, &frame, nullptr, nullptr));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool bInside = x >= 5 && x < 10 && y >= 2 && y < 6;
      ASSERT_EQ(frame[static_cast<size_t>(y * 20 + x)], bInside ? 0x00D4D0C8u : 0u) << x << "," << y;
    }
  DestroyWindow(hWnd);
}

// A few rectangles are painted as they are; a flood of them (exposure
// events from anyone on the display) costs one paint of their bounds.
TEST_F(WindowTest, AFloodOfSmallInvalidationsIsPaintedAsItsBounds) {
  auto PixelAt = [&](int x, int y) {
    std::vector<DWORD> frame;
    GetWindowFrame(m_wnd.m_hWnd, &frame, nullptr, nullptr);
    return frame[static_cast<size_t>(y * 100 + x)];
  };
  m_wnd.m_clrPaint = RGB(0, 255, 0);
  for (int x = 0; x < 8; x += 2) {
    CRect rcDot(x, 0, x + 1, 1);
    m_wnd.InvalidateRect(&rcDot, FALSE);
  }
  AfxPumpWaitingMessages();
  EXPECT_EQ(PixelAt(6, 0), 0x0000FF00u);
  EXPECT_EQ(PixelAt(5, 0), 0x00FF0000u);

  m_wnd.m_paints.clear();
  m_wnd.m_clrPaint = RGB(0, 0, 255);
  for (int y = 10; y < 50; y += 2) {
    for (int x = 10; x < 100; x += 2) {
      CRect rcDot(x, y, x + 1, y + 1);
      m_wnd.InvalidateRect(&rcDot, FALSE);
    }
  }
  AfxPumpWaitingMessages();
  ASSERT_EQ(m_wnd.m_paints.size(), 1u);
  EXPECT_EQ(CRect(m_wnd.m_paints[0]), CRect(10, 10, 99, 49));
  EXPECT_EQ(PixelAt(11, 11), 0x000000FFu);
  EXPECT_EQ(PixelAt(5, 0), 0x00FF0000u);
}

// Only DestroyWindow destroys: a WM_DESTROY that comes as a message (from
// another program, say) reaches no handler and the window stays.
TEST_F(WindowTest, APostedDestroyMessageDestroysNothing) {
  m_wnd.PostMessage(WM_DESTROY, 0, 0);
  AfxPumpWaitingMessages();
  ASSERT_NE(m_wnd.m_hWnd, nullptr);
  EXPECT_TRUE(::IsWindow(m_wnd.m_hWnd));
  m_wnd.InvalidateRect(nullptr, FALSE);
  AfxPumpWaitingMessages();
  EXPECT_EQ(m_wnd.m_paints.size(), 1u);
}

TEST_F(WindowTest, HiddenWindowIsNotPaintedUntilShown) {
  m_wnd.ShowWindow(SW_HIDE);
  m_wnd.Invalidate(FALSE);
  AfxPumpWaitingMessages();
  EXPECT_TRUE(m_wnd.m_paints.empty());
  m_wnd.ShowWindow(SW_SHOW);
  AfxPumpWaitingMessages();
  EXPECT_EQ(m_wnd.m_paints.size(), 1u);
}

TEST_F(WindowTest, UpdateWindowPaintsAtOnceOnItsOwnThread) {
  m_wnd.InvalidateRect(nullptr, FALSE);
  m_wnd.UpdateWindow();
  EXPECT_EQ(m_wnd.m_paints.size(), 1u);
  // From another thread it only wakes the loop: nothing is painted there.
  m_wnd.InvalidateRect(nullptr, FALSE);
  std::thread([&] { ::UpdateWindow(m_wnd.m_hWnd); }).join();
  EXPECT_EQ(m_wnd.m_paints.size(), 1u);
  AfxPumpWaitingMessages();
  EXPECT_EQ(m_wnd.m_paints.size(), 2u);
}

// Only the window's thread draws into the frame, so only it reads it.
TEST_F(WindowTest, TheFrameIsReadOnTheWindowsOwnThreadOnly) {
  BOOL bRead = TRUE;
  DWORD dwError = 0;
  std::thread([&] {
    std::vector<DWORD> frame;
    bRead = GetWindowFrame(m_wnd.m_hWnd, &frame, nullptr, nullptr);
    dwError = GetLastError();
  }).join();
  EXPECT_FALSE(bRead);
  EXPECT_EQ(dwError, static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_TRUE(GetWindowFrame(m_wnd.m_hWnd, nullptr, nullptr, nullptr));
}

TEST_F(WindowTest, GetDCGivesTheFrameAndCanBeMadeToFail) {
  CDC* pDC = m_wnd.GetDC();
  ASSERT_NE(pDC, nullptr);
  pDC->FillSolidRect(0, 0, 1, 1, RGB(0, 0, 255));
  EXPECT_EQ(m_wnd.ReleaseDC(pDC), 1);
  std::vector<DWORD> frame;
  GetWindowFrame(m_wnd.m_hWnd, &frame, nullptr, nullptr);
  EXPECT_EQ(frame[0], 0x000000FFu);

  HeadlessFailGetDC(m_wnd.m_hWnd, TRUE);
  EXPECT_EQ(m_wnd.GetDC(), nullptr);
  EXPECT_EQ(m_wnd.ReleaseDC(nullptr), 0);
}

TEST_F(WindowTest, TimersFireOnTheDrivenClockAndKilledOnesStayQuiet) {
  m_wnd.SetTimer(100, 5000);
  m_wnd.SetTimer(104, 20000);
  AdvanceClock(4999);
  AfxPumpWaitingMessages();
  EXPECT_TRUE(m_wnd.m_timers.empty());
  AdvanceClock(1);
  AfxPumpWaitingMessages();
  EXPECT_EQ(m_wnd.m_timers, std::vector<UINT_PTR>({100}));
  // Restarting counts from now; a long jump gives one WM_TIMER, not many.
  m_wnd.SetTimer(100, 5000);
  AdvanceClock(16000);
  AfxPumpWaitingMessages();
  EXPECT_EQ(m_wnd.m_timers, std::vector<UINT_PTR>({100, 100, 104}));
  AdvanceClock(4000);
  m_wnd.KillTimer(100);
  AfxPumpWaitingMessages();
  EXPECT_EQ(m_wnd.m_timers, std::vector<UINT_PTR>({100, 100, 104}));
  AdvanceClock(60000);
  AfxPumpWaitingMessages();
  EXPECT_EQ(m_wnd.m_timers, std::vector<UINT_PTR>({100, 100, 104, 104}));
  EXPECT_FALSE(m_wnd.KillTimer(100));
}

TEST_F(WindowTest, MessagesPostedFromManyThreadsArriveInEachSendersOrder) {
  std::vector<std::thread> senders;
  for (int nSender = 0; nSender < 4; ++nSender) {
    senders.emplace_back([&, nSender] {
      for (int i = 0; i < 100; ++i) m_wnd.PostMessage(WM_USER, static_cast<WPARAM>(nSender), i);
    });
  }
  for (std::thread& sender : senders) sender.join();
  AfxPumpWaitingMessages();
  ASSERT_EQ(m_wnd.m_received.size(), 400u);
  std::vector<LPARAM> last(4, -1);
  for (const MSG& msg : m_wnd.m_received) {
    EXPECT_EQ(msg.lParam, last[msg.wParam] + 1);
    last[msg.wParam] = msg.lParam;
  }
}

// A thread's queue takes posted messages once the thread has made it, and
// a posted WM_QUIT ends the thread's message loop.
TEST_F(WindowTest, PostThreadMessageReachesAThreadThatHasAQueue) {
  DWORD dwThreadId = 0;
  std::thread worker([&] {
    dwThreadId = GetCurrentThreadId();
    EXPECT_FALSE(PostThreadMessage(dwThreadId, WM_APP, 0, 0)) << "no queue yet";
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_TRUE(PostThreadMessage(dwThreadId, WM_APP, 7, 8));
    EXPECT_TRUE(PostThreadMessage(dwThreadId, WM_QUIT, 3, 0));
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, WM_APP);
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(msg.lParam, 8);
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 3u);
  });
  worker.join();
  EXPECT_FALSE(PostThreadMessage(dwThreadId, WM_APP, 0, 0)) << "the thread has ended";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
}

TEST_F(WindowTest, SendMessageFromAnotherThreadWaitsForTheAnswer) {
  LRESULT lResult = 0;
  std::thread sender([&] { lResult = ::SendMessage(m_wnd.m_hWnd, WM_USER, 41, 0); });
  while (m_wnd.m_received.empty()) AfxPumpWaitingMessages();
  sender.join();
  EXPECT_EQ(lResult, 42);
  EXPECT_EQ(m_wnd.SendMessage(WM_USER, 1, 0), 2);
}

TEST_F(WindowTest, ForeignWindowsAreFoundByTitleAndRecordWhatTheyGet) {
  HWND hManager = HeadlessAddForeignWindow(L"TavProcMgr", 4242);
  HWND hMain = HeadlessAddForeignWindow(L"Pamu", 4242);
  EXPECT_EQ(FindWindow(nullptr, L"TavProcMgr"), hManager);
  EXPECT_EQ(FindWindow(nullptr, L"WindowTest"), m_wnd.m_hWnd);
  EXPECT_EQ(FindWindow(nullptr, L"nobody"), nullptr);

  EXPECT_TRUE(PostMessage(hManager, 1437, 1, -1));
  COPYDATASTRUCT data{1325, 0, nullptr};
  EXPECT_EQ(SendMessage(hMain, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), TRUE);
  HeadlessSetForeignHung(hMain, TRUE);
  EXPECT_EQ(SendMessage(hMain, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(WAIT_TIMEOUT));

  std::vector<ForeignMessageRecord> posted = HeadlessForeignMessages(hManager);
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].message, 1437u);
  EXPECT_EQ(posted[0].lParam, -1);
  std::vector<ForeignMessageRecord> sent = HeadlessForeignMessages(hMain);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].bSent);
  EXPECT_EQ(sent[0].dwData, 1325u);

  DWORD dwProcessId = 0;
  GetWindowThreadProcessId(hMain, &dwProcessId);
  EXPECT_EQ(dwProcessId, 4242u);
  GetWindowThreadProcessId(m_wnd.m_hWnd, &dwProcessId);
  EXPECT_EQ(dwProcessId, GetCurrentProcessId());
}

TEST_F(WindowTest, EnumerationStopsWhenTheCallbackSaysSo) {
  HeadlessAddForeignWindow(L"one", 1);
  HeadlessAddForeignWindow(L"two", 2);
  static std::vector<HWND> seen;
  seen.clear();
  auto stopAtTheSecond = [](HWND hWnd, LPARAM) -> BOOL {
    seen.push_back(hWnd);
    return seen.size() < 2;
  };
  EXPECT_FALSE(EnumWindows(stopAtTheSecond, 0));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], m_wnd.m_hWnd);
  EXPECT_EQ(seen[1], FindWindow(nullptr, L"two"));
  // One that goes through every window.
  seen.clear();
  EXPECT_TRUE(EnumWindows([](HWND hWnd, LPARAM) -> BOOL {
    seen.push_back(hWnd);
    return TRUE;
  }, 0));
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(WindowTest, DestroyedWindowDropsItsMessagesAndTimers) {
  m_wnd.SetTimer(1, 10);
  m_wnd.PostMessage(WM_USER, 0, 0);
  HWND hWnd = m_wnd.m_hWnd;
  EXPECT_TRUE(m_wnd.DestroyWindow());
  EXPECT_EQ(m_wnd.m_hWnd, nullptr);
  EXPECT_FALSE(IsWindow(hWnd));
  AdvanceClock(100);
  AfxPumpWaitingMessages();
  EXPECT_TRUE(m_wnd.m_received.empty());
  EXPECT_TRUE(m_wnd.m_timers.empty());
  EXPECT_FALSE(PostMessage(hWnd, WM_USER, 0, 0));
  EXPECT_FALSE(InvalidateRect(hWnd, nullptr, FALSE));
}

TEST(RegisteredMessageTest, SameNameSameIdAcrossCase) {
  UINT nProgress = RegisterWindowMessage(L"WM_FW_DNLD_PROGRESS");
  EXPECT_GE(nProgress, 0xC000u);
  EXPECT_EQ(RegisterWindowMessage(L"wm_fw_dnld_progress"), nProgress);
  EXPECT_NE(RegisterWindowMessage(L"WM_FW_DNLD_MESSAGE"), nProgress);
  EXPECT_EQ(RegisterWindowMessage(L""), 0u);
}

TEST(MessageBoxTest, HeadlessBoxesAreRecordedAndAnswered) {
  HeadlessReset();
  HeadlessQueueMessageBoxAnswer(IDNO);
  EXPECT_EQ(MessageBox(nullptr, L"업데이트 하시겠습니까?", L"VORN", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBox(nullptr, L"done", L"VORN", MB_YESNO), IDYES);
  EXPECT_EQ(MessageBox(nullptr, L"done", nullptr, MB_OK), IDOK);
  std::vector<MessageBoxRecord> boxes = HeadlessMessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].strText, CString(L"업데이트 하시겠습니까?"));
  EXPECT_EQ(boxes[0].uType, static_cast<UINT>(MB_YESNO));
}

}  // namespace
