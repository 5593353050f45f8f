// Messages between this program and others on the headless backend: a
// window takes from another program only the ids it allows, and a program
// that stopped answering is waited for once.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Window/Headless/Headless.h"
#include "Platform/Window/Mfc/WinApp.h"
#include "Platform/Window/Window.h"

namespace {

class ForeignMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HeadlessReset();
    SetClockScale(0.0);
    m_hWnd = CreatePlatformWindow(L"ForeignMessageTest", RECT{0, 0, 100, 50}, 0, 0,
                                  [this](HWND, UINT uMsg, WPARAM wParam, LPARAM) {
                                    m_received.push_back(uMsg);
                                    return static_cast<LRESULT>(wParam) + 1;
                                  });
    ASSERT_NE(m_hWnd, nullptr);
    m_hPeer = HeadlessAddForeignWindow(L"Pamu", 4242);
  }
  void TearDown() override {
    DestroyWindow(m_hWnd);
    SetClockScale(1.0);
  }
  // What the window got, pumped, and forgotten.
  std::vector<UINT> Received() {
    AfxPumpWaitingMessages();
    std::vector<UINT> received;
    received.swap(m_received);
    return received;
  }

  HWND m_hWnd = nullptr;
  HWND m_hPeer = nullptr;
  std::vector<UINT> m_received;
};

TEST_F(ForeignMessageTest, AWindowTakesFromOtherProgramsOnlyTheIdsItAllows) {
  const UINT kRequest = 1439;
  const UINT kQuit = 1775;
  const UINT kActivate = 0x3439;
  for (UINT uMsg : {kRequest, kQuit, kActivate, static_cast<UINT>(WM_COPYDATA)}) {
    ASSERT_TRUE(ChangeWindowMessageFilterEx(m_hWnd, uMsg, MSGFLT_ALLOW, nullptr));
  }
  const struct {
    UINT uMsg;
    bool bTaken;
  } cases[] = {
      {kRequest, true},       {kQuit, true},           {kActivate, true},   {WM_COPYDATA, true},
      {WM_TIMER, false},      {WM_COMMAND, false},     {WM_CLOSE, false},   {WM_LBUTTONDOWN, false},
      {WM_KEYDOWN, false},    {WM_DESTROY, false},     {WM_USER, false},    {kRequest + 1, false},
      {WM_APP + 1, false},    {REGISTERED_MESSAGE_FIRST, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.uMsg);
    CTraceCapture trace;
    EXPECT_EQ(HeadlessPostFromForeign(m_hPeer, m_hWnd, c.uMsg, 0, 0) != FALSE, c.bTaken);
    EXPECT_EQ(Received(), c.bTaken ? std::vector<UINT>{c.uMsg} : std::vector<UINT>{});
    EXPECT_EQ(trace.Contains(L"from another program") != FALSE, !c.bTaken);
    // This program's own posts are not filtered (a destroy message never
    // reaches a handler, whoever posts it).
    EXPECT_TRUE(PostMessage(m_hWnd, c.uMsg, 0, 0));
    EXPECT_EQ(Received(), c.uMsg == WM_DESTROY ? std::vector<UINT>{} : std::vector<UINT>{c.uMsg});
  }

  // A WM_COPYDATA sent from outside is answered by the window when it takes
  // it, else at once with 0; taking it back drops it again.
  LRESULT lAnswer = -1;
  EXPECT_TRUE(HeadlessSendCopyDataFromForeign(m_hWnd, 1325, &lAnswer));
  EXPECT_EQ(Received(), std::vector<UINT>{WM_COPYDATA});
  EXPECT_EQ(lAnswer, 1);
  ASSERT_TRUE(ChangeWindowMessageFilterEx(m_hWnd, WM_COPYDATA, MSGFLT_DISALLOW, nullptr));
  EXPECT_FALSE(HeadlessSendCopyDataFromForeign(m_hWnd, 1325, &lAnswer));
  EXPECT_EQ(lAnswer, 0);
  EXPECT_TRUE(Received().empty());
  // A reset takes back every id.
  ASSERT_TRUE(ChangeWindowMessageFilterEx(m_hWnd, 0, MSGFLT_RESET, nullptr));
  EXPECT_FALSE(HeadlessPostFromForeign(m_hPeer, m_hWnd, kRequest, 0, 0));
  EXPECT_TRUE(Received().empty());
}

TEST_F(ForeignMessageTest, TheFilterReportsWhatItHadAndRefusesWhatItCannotChange) {
  const struct {
    DWORD dwAction;
    DWORD dwStatus;
  } steps[] = {
      {MSGFLT_ALLOW, MSGFLTINFO_NONE},
      {MSGFLT_ALLOW, MSGFLTINFO_ALREADYALLOWED_FORWND},
      {MSGFLT_DISALLOW, MSGFLTINFO_NONE},
      {MSGFLT_DISALLOW, MSGFLTINFO_ALREADYDISALLOWED_FORWND},
      {MSGFLT_RESET, MSGFLTINFO_NONE},
  };
  for (const auto& step : steps) {
    CHANGEFILTERSTRUCT status{sizeof(CHANGEFILTERSTRUCT), 99};
    EXPECT_TRUE(ChangeWindowMessageFilterEx(m_hWnd, 1439, step.dwAction, &status));
    EXPECT_EQ(status.ExtStatus, step.dwStatus) << step.dwAction;
  }

  CHANGEFILTERSTRUCT wrongSize{sizeof(CHANGEFILTERSTRUCT) + 1, 0};
  const struct {
    HWND hWnd;
    DWORD dwAction;
    PCHANGEFILTERSTRUCT pStatus;
    DWORD dwError;
  } refused[] = {
      {m_hPeer, MSGFLT_ALLOW, nullptr, ERROR_ACCESS_DENIED},
      {reinterpret_cast<HWND>(0x7777), MSGFLT_ALLOW, nullptr, ERROR_INVALID_HANDLE},
      {m_hWnd, 3, nullptr, ERROR_INVALID_PARAMETER},
      {m_hWnd, MSGFLT_ALLOW, &wrongSize, ERROR_INVALID_PARAMETER},
  };
  for (const auto& r : refused) {
    SetLastError(0);
    EXPECT_FALSE(ChangeWindowMessageFilterEx(r.hWnd, 1439, r.dwAction, r.pStatus));
    EXPECT_EQ(GetLastError(), r.dwError);
  }
  EXPECT_FALSE(HeadlessPostFromForeign(m_hPeer, m_hWnd, 1439, 0, 0));
}

// A program is waited for until one send to it has gone unanswered; then
// sends to any window of it give up at once, until it answers what it was
// sent or posts naming a window of its own. Other programs are waited for
// as before.
TEST_F(ForeignMessageTest, AProgramThatStoppedAnsweringIsWaitedForOnce) {
  HWND hManager = HeadlessAddForeignWindow(L"TavProcMgr", 4242);
  HWND hOther = HeadlessAddForeignWindow(L"Other", 5151);
  for (HWND hWnd : {m_hPeer, hManager, hOther}) HeadlessSetForeignHung(hWnd, TRUE);
  // The wait each send was given; -1 for a send that failed otherwise.
  auto Send = [&](HWND hTo) {
    HeadlessClearForeignMessages(hTo);
    COPYDATASTRUCT data{1325, 0, nullptr};
    SetLastError(0);
    LRESULT lResult = SendMessage(hTo, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    std::vector<ForeignMessageRecord> sent = HeadlessForeignMessages(hTo);
    if (sent.size() != 1) return -1L;
    EXPECT_EQ(lResult, GetLastError() == WAIT_TIMEOUT ? 0 : TRUE);
    return static_cast<long>(sent[0].dwTimeout);
  };
  const long kWait = static_cast<long>(SendMessageTimeoutMs());

  EXPECT_EQ(Send(m_hPeer), kWait);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(Send(m_hPeer), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(Send(hManager), 0) << "another window of the same program";
  EXPECT_EQ(Send(hOther), kWait) << "another program";

  // A post that names no sender says nothing of who runs; one from a
  // window of the hung program does, whether its id is taken or not.
  HeadlessPostFromForeign(nullptr, m_hWnd, 1439, 0, 0);
  EXPECT_EQ(Send(m_hPeer), 0);
  HeadlessPostFromForeign(hManager, m_hWnd, 1439, 0, 0);
  EXPECT_EQ(Send(m_hPeer), kWait);
  EXPECT_EQ(Send(m_hPeer), 0);

  // The program answers what it was sent, late: it is waited for again.
  HeadlessSetForeignHung(m_hPeer, FALSE);
  EXPECT_EQ(Send(m_hPeer), kWait);
  EXPECT_EQ(GetLastError(), 0u);
  EXPECT_EQ(Send(m_hPeer), kWait);
  EXPECT_EQ(Send(hOther), 0);
}

}  // namespace
