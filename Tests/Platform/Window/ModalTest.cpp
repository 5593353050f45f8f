// Owners and modal runs on the headless backend: owned windows stay above
// their owner, a modal run disables its owner and a message box every other
// window, runs on two threads over one owner, boxes come one at a time, and
// what ends a modal run from outside.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Window/Core/WindowHooks.h"
#include "Platform/Window/Headless/Headless.h"
#include "Platform/Window/Mfc/Dialog.h"
#include "Platform/Window/Mfc/WinApp.h"
#include "Platform/Window/Window.h"

namespace {

const UINT kStep = WM_USER + 7;
using Step = std::function<void()>;

// A window that counts the touches and keys it takes and plays a script,
// one step per posted message. Each step posts the next before it runs, so
// that the steps after one that opens a modal run are played inside it.
class CScriptWnd : public CWnd {
 public:
  BOOL Create(LPCTSTR lpszTitle) {
    return CreateEx(0, nullptr, lpszTitle, WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 480), nullptr, 0);
  }
  void Play(std::vector<Step> steps) {
    m_steps = std::move(steps);
    m_nNext = 0;
    m_nDone = 0;
    PostMessage(kStep);
    while (m_nDone < m_steps.size()) AfxPumpWaitingMessages();
  }
  void Touch() {
    PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PostMessage(WM_KEYDOWN, VK_RETURN, 0);
  }
  int m_nInput = 0;

 protected:
  DECLARE_MESSAGE_MAP()
  afx_msg void OnLButtonDown(UINT, CPoint) { ++m_nInput; }
  afx_msg void OnLButtonUp(UINT, CPoint) { ++m_nInput; }
  afx_msg LRESULT OnKeyDown(WPARAM, LPARAM) {
    ++m_nInput;
    return 0;
  }
  afx_msg LRESULT OnStep(WPARAM, LPARAM) {
    if (m_nNext >= m_steps.size()) return 0;
    Step step = m_steps[m_nNext++];
    if (m_nNext < m_steps.size()) PostMessage(kStep);
    step();
    ++m_nDone;
    return 0;
  }

 private:
  std::vector<Step> m_steps;
  size_t m_nNext = 0;
  size_t m_nDone = 0;
};

BEGIN_MESSAGE_MAP(CScriptWnd, CWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
  ON_MESSAGE(kStep, OnStep)
END_MESSAGE_MAP()

// The answer of a touch on a button of the box with this caption, given at
// once, so that the step that gives it is the last one played in the box's
// run; a message posted after it wakes the loop of a box on another thread.
// The box is 480 x 200, its buttons 120 x 44, 24 apart, 16 pixels above its
// bottom.
void AnswerBox(LPCTSTR lpszCaption, int nButton, int nButtons) {
  HWND hBox = FindWindow(nullptr, lpszCaption);
  ASSERT_NE(hBox, nullptr) << "no box";
  int nLeft = (480 - nButtons * 120 - (nButtons - 1) * 24) / 2 + nButton * 144;
  SendMessage(hBox, WM_LBUTTONUP, 0, MAKELPARAM(nLeft + 60, 162));
  PostMessage(hBox, WM_NULL, 0, 0);
}

// The window titled so once it exists, NULL when it does not come.
HWND WaitForWindow(LPCTSTR lpszTitle) {
  HWND hWnd = nullptr;
  for (int i = 0; i < 5000 && (hWnd = FindWindow(nullptr, lpszTitle)) == nullptr; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return hWnd;
}

class ModalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    HeadlessRunMessageBoxes(TRUE);
    RegisterDialogTemplate(778, DialogTemplate{100, 60, TRUE, {}});
    ASSERT_TRUE(m_wnd.Create(L"script"));
  }
  void TearDown() override { HeadlessReset(); }
  CScriptWnd m_wnd;
};

TEST_F(ModalTest, OwnedWindowsStayAboveTheirOwnerWhateverBringsItUp) {
  const struct {
    const char* pszName;
    std::function<void(HWND)> bringUp;
  } cases[] = {
      {"BringWindowToTop", [](HWND h) { BringWindowToTop(h); }},
      {"SetForegroundWindow", [](HWND h) { SetForegroundWindow(h); }},
      {"SetWindowPos to the top", [](HWND h) { SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"SetWindowPos topmost", [](HWND h) { SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
      {"ShowWindow after a hide",
       [](HWND h) {
         ShowWindow(h, SW_HIDE);
         ShowWindow(h, SW_SHOW);
       }},
      {"SetWindowPos showing after a hide",
       [](HWND h) {
         ShowWindow(h, SW_HIDE);
         SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
       }},
  };
  const RECT rc{0, 0, 100, 100};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    HWND hOwner = CreatePlatformWindow(L"owner", rc, WS_VISIBLE, 0, nullptr);
    HWND hDialog = CreateOwnedWindow(hOwner, L"dialog", rc, WS_VISIBLE, 0, nullptr);
    HWND hBox = CreateOwnedWindow(hDialog, L"box", rc, WS_VISIBLE, 0, nullptr);
    HWND hHidden = CreateOwnedWindow(hOwner, L"hidden", rc, 0, 0, nullptr);
    HWND hOther = CreatePlatformWindow(L"other", rc, WS_VISIBLE, 0, nullptr);
    EXPECT_EQ(GetWindow(hBox, GW_OWNER), hDialog);
    c.bringUp(hOwner);
    std::vector<HWND> stacking = HeadlessStacking();
    ASSERT_GE(stacking.size(), 4u);
    EXPECT_EQ(std::vector<HWND>(stacking.begin(), stacking.begin() + 4),
              std::vector<HWND>({hBox, hDialog, hOwner, hOther}));
    EXPECT_FALSE(IsWindowVisible(hHidden));
    EXPECT_EQ(IsWindowTopmost(hBox), IsWindowTopmost(hOwner));
    for (HWND hWnd : {hOther, hHidden, hBox, hDialog, hOwner}) DestroyWindow(hWnd);
  }
  EXPECT_EQ(CreateOwnedWindow(reinterpret_cast<HWND>(0x7777), L"orphan", rc, 0, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

// While a dialog runs modally its owner takes no input, and while a box is
// up no window does: touches and keys queued before the run, sent during
// it, and sent just before it ends all go nowhere. A dialog or box of no
// window of ours belongs to the application's main window.
TEST_F(ModalTest, ADisabledOwnerTakesNoInputNeitherDuringNorAfterTheRun) {
  CWinApp app(L"ModalTest");
  app.m_pMainWnd = &m_wnd;
  CDialog* pDialog = nullptr;
  auto box = [] { return FindWindow(nullptr, L"box"); };
  auto dialog = [&] { return pDialog->m_hWnd; };
  const struct {
    const char* pszName;
    std::function<void()> open;
    std::function<HWND()> window;
    std::function<void()> end;
  } cases[] = {
      {"dialog of the window",
       [&] {
         CDialog modal(778, &m_wnd);
         pDialog = &modal;
         modal.DoModal();
       },
       dialog, [&] { pDialog->EndDialog(IDOK); }},
      {"dialog of no parent",
       [&] {
         CDialog modal(778);
         pDialog = &modal;
         modal.DoModal();
       },
       dialog, [&] { pDialog->EndDialog(IDOK); }},
      {"box of the window", [&] { MessageBox(m_wnd, L"text", L"box", MB_OK); }, box, [] { AnswerBox(L"box", 0, 1); }},
      {"box of no window", [&] { MessageBox(nullptr, L"text", L"box", MB_OK); }, box, [] { AnswerBox(L"box", 0, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    m_wnd.m_nInput = 0;
    HWND hRun = nullptr;
    m_wnd.Play({[&] {
                  m_wnd.Touch();
                  c.open();
                },
                [&] {
                  hRun = c.window();
                  EXPECT_EQ(GetWindow(hRun, GW_OWNER), m_wnd.m_hWnd);
                  EXPECT_FALSE(m_wnd.IsWindowEnabled());
                  m_wnd.Touch();
                },
                [&] {
                  c.end();
                  m_wnd.Touch();
                }});
    EXPECT_FALSE(IsWindow(hRun));
    EXPECT_TRUE(m_wnd.IsWindowEnabled());
    AfxPumpWaitingMessages();
    EXPECT_EQ(m_wnd.m_nInput, 0);
    m_wnd.Touch();
    AfxPumpWaitingMessages();
    EXPECT_EQ(m_wnd.m_nInput, 3);
  }
}

// The dialog under a box and the windows of other threads are disabled too
// (a key queued for the dialog before the box came is not pre-translated
// either); at the end only what the box disabled is enabled again.
TEST_F(ModalTest, ABoxDisablesEveryOtherWindowAndGivesBackWhatItFound) {
  CDialog dialog(778, &m_wnd);
  CScriptWnd disabledBefore;
  ASSERT_TRUE(disabledBefore.Create(L"disabled before"));
  disabledBefore.EnableWindow(FALSE);
  HWND hElsewhere = nullptr;
  std::thread other([&] { hElsewhere = CreatePlatformWindow(L"elsewhere", RECT{0, 0, 10, 10}, 0, 0, nullptr); });
  other.join();
  std::vector<BOOL> enabledDuringBox;
  m_wnd.Play({[&] { dialog.DoModal(); },
              [&] {
                dialog.PostMessage(WM_KEYDOWN, VK_ESCAPE);
                MessageBox(dialog, L"text", L"box", MB_OK);
              },
              [&] {
                for (HWND hWnd : {m_wnd.m_hWnd, dialog.m_hWnd, disabledBefore.m_hWnd, hElsewhere, FindWindow(nullptr, L"box")}) {
                  enabledDuringBox.push_back(IsWindowEnabled(hWnd));
                }
              },
              [&] { AnswerBox(L"box", 0, 1); },
              [&] {
                EXPECT_TRUE(dialog.IsWindowEnabled());
                EXPECT_TRUE(dialog.IsWindowVisible()) << "the queued Escape cancelled the dialog";
                EXPECT_FALSE(m_wnd.IsWindowEnabled()) << "the dialog still runs";
                dialog.EndDialog(IDOK);
              }});
  EXPECT_EQ(enabledDuringBox, std::vector<BOOL>({FALSE, FALSE, FALSE, FALSE, TRUE}));
  EXPECT_TRUE(m_wnd.IsWindowEnabled());
  EXPECT_TRUE(IsWindowEnabled(hElsewhere));
  EXPECT_FALSE(disabledBefore.IsWindowEnabled());
  DestroyWindow(hElsewhere);
}

// A box of a worker thread (as the download's port message is) holds the
// program like any other: owned by the main window, which it stays above,
// it disables the main thread's windows, and it paints while they paint.
TEST_F(ModalTest, ABoxOfAWorkerThreadHoldsTheProgramLikeAnyOther) {
  CWinApp app(L"ModalTest");
  app.m_pMainWnd = &m_wnd;
  RegisterDialogTemplate(779, DialogTemplate{100, 60, TRUE, {{-1, ControlKind::Label, RECT{4, 4, 96, 20}, L"보른", FALSE}}});
  CDialog labelled(779, &m_wnd);
  ASSERT_TRUE(labelled.Create(779, &m_wnd));
  int nAnswer = 0;
  std::thread worker([&] { nAnswer = MessageBox(nullptr, L"Failed to open : COM 3 - Error Code : 2", L"worker", MB_OK); });
  // Up once it is shown on top.
  HWND hBox = nullptr;
  for (int i = 0; i < 5000 && ((hBox = FindWindow(nullptr, L"worker")) == nullptr || HeadlessStacking().front() != hBox);
       ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_NE(hBox, nullptr);
  EXPECT_EQ(GetWindow(hBox, GW_OWNER), m_wnd.m_hWnd);
  EXPECT_FALSE(m_wnd.IsWindowEnabled());
  EXPECT_FALSE(labelled.IsWindowEnabled());
  m_wnd.BringWindowToTop();
  EXPECT_EQ(HeadlessStacking().front(), hBox);
  for (int i = 0; i < 20; ++i) {
    labelled.Invalidate();
    AfxPumpWaitingMessages();
    InvalidateRect(hBox, nullptr, TRUE);
  }
  AnswerBox(L"worker", 0, 1);
  worker.join();
  EXPECT_EQ(nAnswer, IDOK);
  EXPECT_TRUE(m_wnd.IsWindowEnabled());
  labelled.DestroyWindow();
}

// What two threads tell each other while they run the cases below: waits
// that end when a condition holds, or after a time that only a fault takes.
class CMeetingPoint {
 public:
  void Change(const std::function<void()>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    change();
    m_changed.notify_all();
  }
  bool WaitFor(const std::function<bool()>& bHolds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(10), bHolds);
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
};

// A dialog that tells when its modal run has begun.
class CRunDialog : public CDialog {
 public:
  CRunDialog(CWnd* pOwner, CMeetingPoint* pMeeting, HWND* phShown)
      : CDialog(778, pOwner), m_pMeeting(pMeeting), m_phShown(phShown) {}
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    m_pMeeting->Change([this] { *m_phShown = m_hWnd; });
    return TRUE;
  }

 private:
  CMeetingPoint* m_pMeeting;
  HWND* m_phShown;
};

// Two modal runs that start at once on two threads over one owner: both
// have begun before either disables it (the first is held right before it
// does until the second has come to the same point). Only the first finds
// it enabled, so only the first enables it again: the second's end leaves
// it disabled under the first.
TEST_F(ModalTest, OfTwoRunsStartingAtOnceOnTwoThreadsOnlyTheOneThatDisabledTheOwnerEnablesIt) {
  const HWND hOwner = m_wnd.m_hWnd;
  CMeetingPoint meeting;
  int nArrived = 0;
  HWND hFirst = nullptr;
  HWND hSecond = nullptr;
  std::shared_ptr<const WindowHooks> pHeadlessHooks = WindowHooksInForce();
  auto pHooks = std::make_shared<WindowHooks>(pHeadlessHooks ? *pHeadlessHooks : WindowHooks());
  pHooks->onEnableWindow = [&](HWND hWnd, BOOL bEnable) {
    if (hWnd != hOwner || bEnable) return;
    int nMine = 0;
    meeting.Change([&] { nMine = ++nArrived; });
    if (nMine == 1) {
      EXPECT_TRUE(meeting.WaitFor([&] { return nArrived == 2; })) << "the second run never came";
    } else if (nMine == 2) {
      EXPECT_TRUE(meeting.WaitFor([&] { return hFirst != nullptr; })) << "the first run never began";
    }
  };
  SetWindowHooks(pHooks);
  auto run = [&](HWND* phShown) {
    CRunDialog dialog(&m_wnd, &meeting, phShown);
    EXPECT_EQ(dialog.DoModal(), IDOK);
  };
  std::thread first(run, &hFirst);
  ASSERT_TRUE(meeting.WaitFor([&] { return nArrived == 1; }));
  std::thread second(run, &hSecond);
  const bool bBothRun = meeting.WaitFor([&] { return hFirst != nullptr && hSecond != nullptr; });
  SetWindowHooks(pHeadlessHooks);
  EXPECT_TRUE(bBothRun);
  EXPECT_FALSE(m_wnd.IsWindowEnabled());

  PostMessage(hSecond, WM_COMMAND, IDOK, 0);
  second.join();
  EXPECT_FALSE(m_wnd.IsWindowEnabled()) << "the second run gave back what the first holds";
  PostMessage(hFirst, WM_COMMAND, IDOK, 0);
  first.join();
  EXPECT_TRUE(m_wnd.IsWindowEnabled());
}

// A box asked for on another thread waits until the box that is up has
// ended; one asked for beneath a box on the same thread is not shown and
// answers as if its last button were pressed.
TEST_F(ModalTest, OneBoxAtATime) {
  int nSecond = 0;
  int nBeneath = 0;
  bool bSecondWhileFirst = true;
  std::thread second;
  m_wnd.Play({[&] { EXPECT_EQ(MessageBox(m_wnd, L"text", L"first", MB_OK), IDOK); },
              [&] {
                second = std::thread([&] { nSecond = MessageBox(nullptr, L"text", L"second", MB_YESNO); });
                while (HeadlessMessageBoxes().size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                bSecondWhileFirst = FindWindow(nullptr, L"second") != nullptr;
                nBeneath = MessageBox(m_wnd, L"text", L"beneath", MB_YESNO);
              },
              [&] { AnswerBox(L"first", 0, 1); }});
  EXPECT_FALSE(bSecondWhileFirst);
  EXPECT_EQ(nBeneath, IDNO);
  for (int i = 0; i < 5000 && FindWindow(nullptr, L"second") == nullptr; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  AnswerBox(L"second", 0, 2);
  second.join();
  EXPECT_EQ(nSecond, IDYES);
  EXPECT_TRUE(m_wnd.IsWindowEnabled());
}

// A modal run ends when its owner is destroyed or its owning dialog ends
// (a box then answers as if its last button were pressed), and when WM_QUIT
// comes, which stays for the loop outside.
TEST_F(ModalTest, AModalRunEndsWithItsOwnerAndOnQuit) {
  CScriptWnd owner;
  CDialog* pDialog = nullptr;
  INT_PTR nDialogResult = 0;
  const struct {
    const char* pszName;
    std::function<int()> run;
    std::function<void()> end;
    int nExpected;
  } cases[] = {
      {"box, owner destroyed", [&] { return MessageBox(owner, L"text", L"box", MB_OK); }, [&] { owner.DestroyWindow(); },
       IDOK},
      {"box, owning dialog ended",
       [&] {
         CDialog dialog(778, &owner);
         pDialog = &dialog;
         int nAnswer = 0;
         owner.Play({[&] { nDialogResult = dialog.DoModal(); },
                     [&] { nAnswer = MessageBox(dialog, L"text", L"box", MB_YESNO); },
                     [&] { dialog.EndDialog(5); }});
         return nAnswer;
       },
       nullptr, IDNO},
      {"box, quit", [&] { return MessageBox(owner, L"text", L"box", MB_OKCANCEL); }, [] { PostQuitMessage(3); },
       IDCANCEL},
      {"dialog, owner destroyed",
       [&] {
         CDialog dialog(778, &owner);
         return static_cast<int>(dialog.DoModal());
       },
       [&] { owner.DestroyWindow(); }, -1},
      {"dialog, quit",
       [&] {
         CDialog dialog(778, &owner);
         return static_cast<int>(dialog.DoModal());
       },
       [] { PostQuitMessage(3); }, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    ASSERT_TRUE(owner.Create(L"owner"));
    int nResult = 0;
    std::vector<Step> steps = {[&] { nResult = c.run(); }};
    if (c.end) steps.push_back(c.end);
    m_wnd.Play(steps);
    EXPECT_EQ(nResult, c.nExpected);
    EXPECT_EQ(FindWindow(nullptr, L"box"), nullptr);
    MSG msg;
    const bool bQuitLeft = PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_QUIT;
    EXPECT_EQ(bQuitLeft, std::string(c.pszName).find("quit") != std::string::npos);
    owner.DestroyWindow();
  }
  EXPECT_EQ(nDialogResult, 5);
}

// A box of another thread ends with its owner as one of the owner's own
// thread does: when the owner is destroyed or ends its modal run, the box
// answers as if its last button were pressed.
TEST_F(ModalTest, ABoxOfAnotherThreadEndsWithItsOwnerToo) {
  CScriptWnd owner;
  const struct {
    const char* pszName;
    bool bOwnedByDialog;
  } cases[] = {{"owner destroyed", false}, {"owning dialog ended", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    ASSERT_TRUE(owner.Create(L"owner"));
    CDialog dialog(778, &owner);
    std::promise<int> answer;
    std::future<int> answered = answer.get_future();
    std::thread worker;
    auto openBox = [&](HWND hBoxOwner) {
      worker = std::thread([&answer, hBoxOwner] { answer.set_value(MessageBox(hBoxOwner, L"text", L"worker", MB_OKCANCEL)); });
      ASSERT_NE(WaitForWindow(L"worker"), nullptr);
      EXPECT_EQ(GetWindow(FindWindow(nullptr, L"worker"), GW_OWNER), hBoxOwner);
    };
    if (c.bOwnedByDialog) {
      m_wnd.Play({[&] { dialog.DoModal(); },
                  [&] {
                    openBox(dialog);
                    dialog.EndDialog(IDOK);
                  }});
    } else {
      openBox(owner);
      owner.DestroyWindow();
    }
    const bool bEnded = answered.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    EXPECT_TRUE(bEnded) << "the box outlived its owner";
    if (!bEnded) AnswerBox(L"worker", 0, 2);
    worker.join();
    EXPECT_EQ(answered.get(), bEnded ? IDCANCEL : IDOK);
    EXPECT_EQ(FindWindow(nullptr, L"worker"), nullptr);
    owner.DestroyWindow();
  }
  EXPECT_TRUE(m_wnd.IsWindowEnabled());
}

}  // namespace
