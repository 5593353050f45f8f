// Touches and timers of the main window on the headless backend with the
// clock frozen: the rows of the full screen with and without an update
// pending, the bars' hide button, the long press on the setup button, the
// delay button and its settings file, the clock refresh.
#include <algorithm>
#include <ctime>
#include <thread>

#include "ConfigFile.h"
#include "DialogFixture.h"
#include "Screens/LayoutRects.h"

namespace {

const CPoint kSetupButton(680, 20);
const CPoint kDelayButton(100, 20);
const CPoint kClimateBand(400, 450);
const CPoint kElsewhere(400, 300);
const CPoint kNoticeButton(400, 240);
const CPoint kQuestionNo(500, 330);
const CPoint kQuestionYes(250, 330);

class TouchTimersTest : public DialogFixture {
 protected:
  void Press(CPoint pt) {
    ::PostMessage(m_pDlg->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    AfxPumpWaitingMessages();
  }
  void Release(CPoint pt) {
    ::PostMessage(m_pDlg->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    AfxPumpWaitingMessages();
  }
  void Touch(CPoint pt) {
    Press(pt);
    Release(pt);
  }
  void Advance(DWORD dwMilliseconds) {
    AdvanceClock(dwMilliseconds);
    AfxPumpWaitingMessages();
  }
  int SavedDelayIndex() {
    CConfigFile config;
    config.Load();
    return config.GetDelayIndex();
  }
};

TEST_F(TouchTimersTest, TheFullScreenRowsActInOrderAndMostRestWhileAnUpdateIsPending) {
  const struct {
    const char* pszName;
    BOOL bPending;
    BOOL bNotice;
    BOOL bQuestion;
    CPoint pt;
    int nMode;          // the display mode after the touch
    bool bCopyData;     // the notice to "Pamu"
    bool bQuestionShown;
  } cases[] = {
      {"climate band", FALSE, FALSE, FALSE, kClimateBand, LAYOUT_CLIMATE_BAR, false, false},
      {"elsewhere", FALSE, FALSE, FALSE, kElsewhere, LAYOUT_AUDIO_BAR, true, false},
      {"notice button, no notice", FALSE, FALSE, FALSE, kNoticeButton, LAYOUT_AUDIO_BAR, true, false},
      {"question no", FALSE, FALSE, TRUE, kQuestionNo, LAYOUT_FULL, false, false},
      {"no button, no question", FALSE, FALSE, FALSE, kQuestionNo, LAYOUT_AUDIO_BAR, true, false},
      {"pending, elsewhere", TRUE, FALSE, FALSE, kElsewhere, LAYOUT_FULL, false, false},
      {"pending, climate band", TRUE, FALSE, FALSE, kClimateBand, LAYOUT_FULL, false, false},
      {"pending, question no", TRUE, FALSE, TRUE, kQuestionNo, LAYOUT_FULL, false, false},
      {"pending, question yes without a volume", TRUE, FALSE, TRUE, kQuestionYes, LAYOUT_FULL, false, true},
  };
  ::setenv("VORN_REMOVABLE_VOLUMES", "", 1);
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    m_pDlg->m_bUpdatePending = c.bPending;
    m_pDlg->m_drawMain.ShowUpdateNotice(c.bNotice);
    m_pDlg->m_drawMain.ShowUpdateQuestion(c.bQuestion);
    SetMode(LAYOUT_FULL);
    ForgetAll();
    Touch(c.pt);
    EXPECT_EQ(m_pDlg->GetDisplayMode(), c.nMode);
    EXPECT_EQ(TakeNaviMainMessages(), c.bCopyData ? Messages({"copydata 1325"}) : Messages());
    EXPECT_EQ(m_pDlg->m_drawMain.IsUpdateQuestionShown(), c.bQuestionShown ? TRUE : FALSE);
  }
}

// Each touch area holds its left and top edges and ends before its right and
// bottom ones; a touch just outside falls through to the later rows. The no
// button overlaps the yes button and, tested first, wins.
TEST_F(TouchTimersTest, EachTouchAreaEndsAtItsRectangleEdges) {
  enum Action { OPENS_DIALOG, HIDES_QUESTION, KEEPS_QUESTION, LONG_PRESS, DELAY, CLIMATE_BAR, AUDIO_BAR };
  const struct {
    CPoint pt;
    BOOL bNotice;
    BOOL bQuestion;
    Action eAction;
  } cases[] = {
      {{340, 219}, TRUE, FALSE, OPENS_DIALOG},   {{580, 269}, TRUE, FALSE, OPENS_DIALOG},
      {{339, 240}, TRUE, FALSE, AUDIO_BAR},      {{581, 240}, TRUE, FALSE, AUDIO_BAR},
      {{400, 270}, TRUE, FALSE, AUDIO_BAR},      {{405, 306}, FALSE, TRUE, HIDES_QUESTION},
      {{648, 364}, FALSE, TRUE, HIDES_QUESTION}, {{415, 330}, FALSE, TRUE, HIDES_QUESTION},
      {{649, 330}, FALSE, TRUE, AUDIO_BAR},      {{500, 365}, FALSE, TRUE, AUDIO_BAR},
      {{172, 306}, FALSE, TRUE, KEEPS_QUESTION}, {{404, 364}, FALSE, TRUE, KEEPS_QUESTION},
      {{171, 330}, FALSE, TRUE, AUDIO_BAR},      {{300, 305}, FALSE, TRUE, AUDIO_BAR},
      {{626, 0}, FALSE, FALSE, LONG_PRESS},      {{735, 54}, FALSE, FALSE, LONG_PRESS},
      {{625, 20}, FALSE, FALSE, AUDIO_BAR},      {{736, 20}, FALSE, FALSE, AUDIO_BAR},
      {{680, 55}, FALSE, FALSE, AUDIO_BAR},      {{69, 0}, FALSE, FALSE, DELAY},
      {{178, 54}, FALSE, FALSE, DELAY},          {{68, 20}, FALSE, FALSE, AUDIO_BAR},
      {{179, 20}, FALSE, FALSE, AUDIO_BAR},      {{100, 55}, FALSE, FALSE, AUDIO_BAR},
      {{0, 400}, FALSE, FALSE, CLIMATE_BAR},     {{799, 479}, FALSE, FALSE, CLIMATE_BAR},
      {{400, 399}, FALSE, FALSE, AUDIO_BAR},
  };
  // The yes button then finds no volume to stage on and leaves the question.
  ::setenv("VORN_REMOVABLE_VOLUMES", "", 1);
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
    m_pDlg->m_drawMain.ShowUpdateNotice(c.bNotice);
    m_pDlg->m_drawMain.ShowUpdateQuestion(c.bQuestion);
    SetMode(LAYOUT_FULL);
    const int nIndex = m_pDlg->GetAutoReturnIndex();
    bool bOpened = false;
    // Where no dialog is due, one that came anyway is still closed.
    std::thread user = CloseUpdateDialogOnceShown(&bOpened, c.eAction == OPENS_DIALOG ? 20000 : 50);
    Press(c.pt);
    user.join();
    EXPECT_EQ(bOpened, c.eAction == OPENS_DIALOG);
    EXPECT_EQ(m_pDlg->m_bLongPress, c.eAction == LONG_PRESS ? TRUE : FALSE);
    Release(c.pt);
    EXPECT_EQ(m_pDlg->GetAutoReturnIndex() != nIndex, c.eAction == DELAY);
    EXPECT_EQ(m_pDlg->GetDisplayMode(),
              c.eAction == AUDIO_BAR ? LAYOUT_AUDIO_BAR : c.eAction == CLIMATE_BAR ? LAYOUT_CLIMATE_BAR : LAYOUT_FULL);
    if (c.bQuestion) {
      EXPECT_EQ(m_pDlg->m_drawMain.IsUpdateQuestionShown(), c.eAction == HIDES_QUESTION ? FALSE : TRUE);
    }
    if (c.bNotice) {
      EXPECT_EQ(m_pDlg->m_drawMain.IsUpdateNoticeShown(), c.eAction == OPENS_DIALOG ? FALSE : TRUE);
    }
  }
}

TEST_F(TouchTimersTest, InABarTheLeftSixtyFivePixelsHideAndTheRestShowsTheFullScreen) {
  Start();
  const struct {
    int nBar;
    int x;
    int nMode;
  } cases[] = {
      {LAYOUT_AUDIO_BAR, 64, LAYOUT_HIDDEN},
      {LAYOUT_AUDIO_BAR, 65, LAYOUT_FULL},
      {LAYOUT_CLIMATE_BAR, 0, LAYOUT_HIDDEN},
      {LAYOUT_CLIMATE_BAR, 799, LAYOUT_FULL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    SetMode(c.nBar);
    ForgetAll();
    Touch(CPoint(c.x, 20));
    EXPECT_EQ(m_pDlg->GetDisplayMode(), c.nMode);
    if (c.nMode == LAYOUT_FULL) {
      EXPECT_EQ(TakeInvalidations().back(), std::make_pair(CRect(0, 0, 800, 480), FALSE));
    }
  }
}

TEST_F(TouchTimersTest, HoldingTheSetupButtonThreeSecondsOpensTheUpdateDialog) {
  Start();
  SetMode(LAYOUT_FULL);
  // Released after 2 s: nothing.
  Press(kSetupButton);
  EXPECT_TRUE(m_pDlg->m_bLongPress);
  Advance(2000);
  Release(kSetupButton);
  EXPECT_FALSE(m_pDlg->m_bLongPress);
  Advance(2000);
  EXPECT_TRUE(HeadlessMessageBoxes().empty());

  // Held: the auto-return timer (index 1, 5 s) fires during the hold and
  // does nothing; after 3 s the dialog opens, and once it has closed the
  // auto-return timer runs again.
  SetMode(LAYOUT_FULL);
  Advance(4000);
  Press(kSetupButton);
  Advance(1000);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
  bool bOpened = false;
  std::thread user = CloseUpdateDialogOnceShown(&bOpened);
  Advance(2000);
  user.join();
  EXPECT_TRUE(bOpened);
  EXPECT_FALSE(m_pDlg->m_bLongPress);
  EXPECT_NE(m_pDlg->GetAutoReturnTimer(), 0u);
  Release(kSetupButton);
  Advance(5000);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
}

TEST_F(TouchTimersTest, TheAutoReturnTimerWaitsForTheReleaseOfTheSetupButton) {
  Start();
  SetMode(LAYOUT_FULL);
  Advance(4000);
  Press(kSetupButton);
  Advance(1000);  // timer 100 fires during the hold
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
  Advance(1000);
  Release(kSetupButton);
  // The timer keeps its period: its next firing, 5 s after the last, hides.
  Advance(3999);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
  Advance(1);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
}

TEST_F(TouchTimersTest, TheSetupButtonDoesNothingWithASourceOrWhileItsTimerRuns) {
  Start();
  SetMode(LAYOUT_FULL);
  g_guiAudioData.m_nSource = 0x01;
  Press(kSetupButton);
  // With a source the touch falls through to the audio bar.
  EXPECT_FALSE(m_pDlg->m_bLongPress);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_AUDIO_BAR);
  Release(kSetupButton);
  // A second press while the first is held falls through too.
  g_guiAudioData.m_nSource = 0x00;
  SetMode(LAYOUT_FULL);
  Press(kSetupButton);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
  Press(kSetupButton);
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_AUDIO_BAR);
}

TEST_F(TouchTimersTest, WithAnUpdatePendingTheNoticeButtonOpensTheDialogAndHidesTheNotice) {
  Start();
  m_pDlg->m_bUpdatePending = TRUE;
  SetMode(LAYOUT_FULL);
  m_pDlg->m_drawMain.ShowUpdateNotice(TRUE);
  bool bOpened = false;
  std::thread user = CloseUpdateDialogOnceShown(&bOpened);
  Touch(kNoticeButton);
  user.join();
  EXPECT_TRUE(bOpened);
  EXPECT_FALSE(m_pDlg->m_drawMain.IsUpdateNoticeShown());
  EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
}

TEST_F(TouchTimersTest, TheDelayButtonCyclesItsIndexSavesItAndRestartsTheTimer) {
  m_program.Write("AppTest.cfg", "3\r\n5\r\n");
  Start();
  SetMode(LAYOUT_FULL);
  EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);  // index 3: the window stays
  const struct {
    int nIndex;
    DWORD dwDelay;
  } cycle[] = {{0, 3000}, {1, 5000}, {2, 7000}, {3, 0}, {0, 3000}};
  for (const auto& step : cycle) {
    SCOPED_TRACE(step.nIndex);
    SetMode(LAYOUT_FULL);
    Touch(kDelayButton);
    EXPECT_EQ(m_pDlg->GetAutoReturnIndex(), step.nIndex);
    EXPECT_EQ(SavedDelayIndex(), step.nIndex);
    EXPECT_EQ(m_program.Read("AppTest.cfg"), std::to_string(step.nIndex) + "\r\n5\r\n");
    if (step.dwDelay == 0) {
      EXPECT_EQ(m_pDlg->GetAutoReturnTimer(), 0u);
      continue;
    }
    Advance(step.dwDelay - 1);
    EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_FULL);
    Advance(1);
    EXPECT_EQ(m_pDlg->GetDisplayMode(), LAYOUT_HIDDEN);
  }
  // An index from the file outside 0 to 3 starts again at 0.
  m_program.Write("AppTest.cfg", "7\r\n5\r\n");
  TearDown();
  SetUp();
  m_program.Write("AppTest.cfg", "7\r\n5\r\n");
  Start();
  SetMode(LAYOUT_FULL);
  Touch(kDelayButton);
  EXPECT_EQ(m_pDlg->GetAutoReturnIndex(), 0);
  EXPECT_EQ(SavedDelayIndex(), 0);
}

TEST_F(TouchTimersTest, TheClockTimerRefreshesTheClockEveryTwentySeconds) {
  Start();
  SetMode(LAYOUT_FULL);
  ForgetAll();
  const std::time_t started = std::time(nullptr);
  Advance(19999);
  for (const auto& inv : TakeInvalidations()) EXPECT_NE(inv.first, CRect(g_rcBigClock));
  // The clock shows the time of day: let it move on by a second.
  while (std::time(nullptr) == started) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  Advance(1);
  const Invalidations invalidations = TakeInvalidations();
  EXPECT_NE(std::find(invalidations.begin(), invalidations.end(), std::make_pair(CRect(g_rcBigClock), FALSE)),
            invalidations.end());
}

}  // namespace
