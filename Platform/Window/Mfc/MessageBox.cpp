// Message boxes. The headless backend records and answers them unless a
// test has them run; otherwise the box is a small topmost window of this
// process in the middle of the screen, drawn with a Hangul-capable font,
// answered by a touch on one of its buttons (Enter is the first button,
// Escape the last), and run in a nested message loop, so that timers and
// messages keep working while every other window of the program is disabled.
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Core/Trace.h"
#include "Platform/Gdi/Gdi.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/Window/Core/WindowHooks.h"
#include "Platform/Window/Mfc/ModalRun.h"
#include "Platform/Window/Mfc/Wnd.h"
#include "Platform/Window/Mfc/WindowDC.h"
#include "Platform/Window/Queue/MessageQueue.h"

namespace {

const int kBoxWidth = 480;
const int kBoxHeight = 200;
const int kScreenWidth = 800;
const int kScreenHeight = 480;
const int kButtonWidth = 120;
const int kButtonHeight = 44;
const COLORREF kBackground = RGB(0x26, 0x2B, 0x33);
const COLORREF kButtonFace = RGB(0x3C, 0x64, 0x96);
const COLORREF kText = RGB(0xFF, 0xFF, 0xFF);

struct BoxButton {
  CRect rc;
  CString strLabel;
  int nAnswer;
};

class CMessageBoxWnd : public CWnd {
 public:
  CMessageBoxWnd(const CString& strText, const CString& strCaption, UINT uType)
      : m_strText(strText), m_strCaption(strCaption) {
    UINT uButtons = uType & 0x0Fu;
    if (uButtons == MB_YESNO) {
      AddButtons({{L"예", IDYES}, {L"아니요", IDNO}});
    } else if (uButtons == MB_OKCANCEL) {
      AddButtons({{L"확인", IDOK}, {L"취소", IDCANCEL}});
    } else {
      AddButtons({{L"확인", IDOK}});
    }
  }

  // What the box answers when it ends without a touch.
  int LastAnswer() const { return m_buttons.back().nAnswer; }

  int Run(HWND hOwner) {
    CRect rc(CPoint((kScreenWidth - kBoxWidth) / 2, (kScreenHeight - kBoxHeight) / 2), CSize(kBoxWidth, kBoxHeight));
    if (!CreatePlatform(m_strCaption, rc, WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, hOwner)) return LastAnswer();
    ::BringWindowToTop(m_hWnd);
    RunModalLoop([this] { return m_nAnswer != 0 || m_hWnd == nullptr; });
    if (m_hWnd != nullptr) DestroyWindow();
    return m_nAnswer != 0 ? m_nAnswer : LastAnswer();
  }

  BOOL PreTranslateMessage(MSG* pMsg) override {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) m_nAnswer = m_buttons.front().nAnswer;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) m_nAnswer = m_buttons.back().nAnswer;
    return FALSE;
  }

 protected:
  DECLARE_MESSAGE_MAP()

  afx_msg void OnPaint() {
    CPaintDC dc(this);
    if (dc.GetSafeHdc() == nullptr) return;
    CRect rcClient;
    GetClientRect(&rcClient);
    dc.FillSolidRect(&rcClient, kBackground);
    HFONT hFont = CreateFont(22, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, L"NanumGothic");
    HGDIOBJ hOld = SelectObject(dc.GetSafeHdc(), hFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kText);
    dc.SetTextAlign(TA_CENTER | TA_TOP);
    CRect rcText(16, 16, kBoxWidth - 16, kBoxHeight - kButtonHeight - 32);
    DrawLines(dc, rcText);
    for (const BoxButton& button : m_buttons) {
      dc.FillSolidRect(&button.rc, kButtonFace);
      int y = button.rc.top + (button.rc.Height() - 22) / 2;
      dc.ExtTextOut(button.rc.left + button.rc.Width() / 2, y, ETO_CLIPPED, &button.rc, button.strLabel, nullptr);
    }
    SelectObject(dc.GetSafeHdc(), hOld);
    DeleteObject(hFont);
  }

  afx_msg void OnLButtonUp(UINT, CPoint point) {
    for (const BoxButton& button : m_buttons) {
      if (button.rc.PtInRect(point)) m_nAnswer = button.nAnswer;
    }
  }

 private:
  void AddButtons(std::vector<std::pair<LPCTSTR, int>> buttons) {
    int nCount = static_cast<int>(buttons.size());
    int nGap = 24;
    int nLeft = (kBoxWidth - nCount * kButtonWidth - (nCount - 1) * nGap) / 2;
    for (const auto& button : buttons) {
      CRect rc(CPoint(nLeft, kBoxHeight - kButtonHeight - 16), CSize(kButtonWidth, kButtonHeight));
      m_buttons.push_back(BoxButton{rc, button.first, button.second});
      nLeft += kButtonWidth + nGap;
    }
  }

  // The text's own line breaks (CR LF or LF) make the lines, centred.
  void DrawLines(CDC& dc, const CRect& rcText) {
    CString strText = m_strText;
    strText.Replace(L"\r\n", L"\n");
    int y = rcText.top;
    int nStart = 0;
    while (nStart <= strText.GetLength() && y < rcText.bottom) {
      int nEnd = strText.Find(L'\n', nStart);
      if (nEnd < 0) nEnd = strText.GetLength();
      CString strLine = strText.Mid(nStart, nEnd - nStart);
      dc.ExtTextOut(rcText.left + rcText.Width() / 2, y, ETO_CLIPPED, &rcText, strLine, nullptr);
      y += 28;
      nStart = nEnd + 1;
    }
  }

  CString m_strText;
  CString m_strCaption;
  std::vector<BoxButton> m_buttons;
  int m_nAnswer = 0;
};

BEGIN_MESSAGE_MAP(CMessageBoxWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// The top-level windows of this process, of every thread.
std::vector<HWND> OwnTopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(
      [](HWND hWnd, LPARAM lParam) -> BOOL {
        if (IsOwnWindow(hWnd)) reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// The one box of the program at a time. A thread that asks while another
// thread's box is up waits in a message loop of its own, so that its
// windows go on (disabled by that box), and is woken when the box ends.
std::mutex g_turnMutex;
DWORD g_dwTurnThread = 0;  // the thread whose box is up, 0 for none
std::vector<std::shared_ptr<CMessageQueue>> g_waiting;

class CBoxTurn {
 public:
  CBoxTurn() {
    RunModalLoop([this] { return TakeOrWait(); });
  }
  ~CBoxTurn() {
    if (m_bHeld) Release();
  }
  CBoxTurn(const CBoxTurn&) = delete;
  CBoxTurn& operator=(const CBoxTurn&) = delete;
  // FALSE when a box of this thread is up already (this one would open
  // beneath it) or WM_QUIT came while waiting.
  bool Held() const { return m_bHeld; }

 private:
  // Whether the wait is over: the turn is taken (held) or a box of this
  // thread is up already. Else this thread is woken when the box ends.
  bool TakeOrWait() {
    std::lock_guard<std::mutex> lock(g_turnMutex);
    if (g_dwTurnThread == 0) {
      g_dwTurnThread = GetCurrentThreadId();
      m_bHeld = true;
      return true;
    }
    if (g_dwTurnThread == GetCurrentThreadId()) return true;
    std::shared_ptr<CMessageQueue> pQueue = CurrentThreadQueue();
    if (std::find(g_waiting.begin(), g_waiting.end(), pQueue) == g_waiting.end()) g_waiting.push_back(pQueue);
    return false;
  }
  static void Release() {
    std::vector<std::shared_ptr<CMessageQueue>> waiting;
    {
      std::lock_guard<std::mutex> lock(g_turnMutex);
      g_dwTurnThread = 0;
      waiting.swap(g_waiting);
    }
    for (const auto& pQueue : waiting) pQueue->Post(MSG{nullptr, WM_NULL, 0, 0, GetTickCount(), POINT{0, 0}});
  }

  bool m_bHeld = false;
};

}  // namespace

int MessageBox(HWND hWnd, LPCTSTR lpText, LPCTSTR lpCaption, UINT uType) {
  CString strText(lpText != nullptr ? lpText : L"");
  CString strCaption(lpCaption != nullptr ? lpCaption : L"");
  int nAnswer = IDOK;
  if (HookAnswerMessageBox(hWnd, strText, strCaption, uType, &nAnswer)) return nAnswer;
  CMessageBoxWnd box(strText, strCaption, uType);
  const bool bOwnParent = IsOwnWindow(hWnd) != FALSE;
  CBoxTurn turn;
  if (!turn.Held()) {
    TRACE(L"MessageBox : \"%s\" not shown (a box of this thread is up, or the quit came)\r\n",
          static_cast<LPCTSTR>(strText));
    return box.LastAnswer();
  }
  // A window that went while the box waited has nothing more to ask.
  if (bOwnParent && !IsOwnWindow(hWnd)) return box.LastAnswer();
  CModalDisabled disabled;
  for (HWND hOther : OwnTopLevelWindows()) disabled.Disable(hOther);
  return box.Run(CWnd::GetSafeOwner(hWnd));
}
