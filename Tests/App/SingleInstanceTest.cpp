// Single instance: the process-id file and the activation of the first
// instance by a second start.
#include <sys/stat.h>

#include <memory>

#include "AppFixture.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Process.h"
#include "Platform/Window/Mfc/Wnd.h"
#include "ProgramMessages.h"
#include "VornGUI.h"
#include "VornGUIDlg.h"

namespace {

class SingleInstanceTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    m_strName.Format(L"Global\\{vorn-test-%d}", static_cast<int>(GetCurrentProcessId()));
    m_pFirst = std::make_unique<CNamedMutex>(m_strName);
  }
  void TearDown() override {
    g_pSingleInstanceMutex = nullptr;
    AppFixture::TearDown();
  }
  // Makes the app see a second start (the name is held already).
  void BecomeSecondStart() {
    m_pSecond = std::make_unique<CNamedMutex>(m_strName);
    ASSERT_TRUE(m_pSecond->AlreadyExists());
    g_pSingleInstanceMutex = m_pSecond.get();
  }

  CString m_strName;
  std::unique_ptr<CNamedMutex> m_pFirst;
  std::unique_ptr<CNamedMutex> m_pSecond;
  CVornGUIApp m_app;
};

TEST_F(SingleInstanceTest, FirstStartWritesItsProcessId) {
  EXPECT_FALSE(m_pFirst->AlreadyExists());
  g_pSingleInstanceMutex = m_pFirst.get();
  EXPECT_TRUE(m_app.CheckSingleInstance());
  EXPECT_EQ(m_program.Read("AppTest.proc"), std::to_string(GetCurrentProcessId()) + "\r\n");
}

TEST_F(SingleInstanceTest, FirstStartGoesOnWhenTheFileCannotBeWritten) {
  ::setenv("VORN_PROGRAM_DIR", m_program.Path("missing").c_str(), 1);
  g_pSingleInstanceMutex = m_pFirst.get();
  EXPECT_TRUE(m_app.CheckSingleInstance());
}

// A FIFO as the process-id file would hang either start; it is a file that
// does not open, and it stays as it is.
TEST_F(SingleInstanceTest, FifoAsThePidFileHangsNeitherStart) {
  ASSERT_EQ(::mkfifo(m_program.Path("AppTest.proc").c_str(), 0666), 0);
  g_pSingleInstanceMutex = m_pFirst.get();
  EXPECT_TRUE(m_app.CheckSingleInstance());
  BecomeSecondStart();
  HWND hFirst = HeadlessAddForeignWindow(L"VORN", 703);
  EXPECT_FALSE(m_app.CheckSingleInstance());
  EXPECT_TRUE(HeadlessForeignMessages(hFirst).empty());
  struct stat st;
  ASSERT_EQ(::stat(m_program.Path("AppTest.proc").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

struct PidFileCase {
  const char* pszName;
  bool bFile;
  std::string strContent;
  bool bActivates;
  std::string strReport;  // the one line on stderr; PROC stands for the file's path
};

// Whatever it finds, a second start says so in one line on stderr, naming
// the process and whether its window was brought forward.
TEST_F(SingleInstanceTest, SecondStartActivatesOnlyTheWindowThePidFileNamesAndSaysWhatItFound) {
  const std::string kBroughtForward = "VornGUI: already running as process 703; brought it forward\n";
  const std::string kNoProcess = "VornGUI: already running, but PROC names no process; nothing was brought forward\n";
  const PidFileCase cases[] = {
      {"blanks, digits and a letter", true, "  703x\r\n", true, kBroughtForward},
      {"leading digits of a long line", true, "703" + std::string(80, '9') + "\r\n", false,
       "VornGUI: already running, but process 2147483647, named in PROC, has no window titled VORN; "
       "nothing was brought forward\n"},
      {"digits then a long tail", true, "703 " + std::string(80, 'x') + "\r\n", true, kBroughtForward},
      {"a process whose window is not ours", true, "704\r\n", false,
       "VornGUI: already running, but process 704, named in PROC, has no window titled VORN; "
       "nothing was brought forward\n"},
      {"empty file", true, "", false, kNoProcess},
      {"no file", false, "", false,
       "VornGUI: already running, but PROC cannot be read; nothing was brought forward\n"},
  };
  BecomeSecondStart();
  for (const PidFileCase& test : cases) {
    SCOPED_TRACE(test.pszName);
    HeadlessReset();
    HWND hFirst = HeadlessAddForeignWindow(L"VORN", 703);
    HWND hOther = HeadlessAddForeignWindow(L"Notepad", 704);
    std::remove(m_program.Path("AppTest.proc").c_str());
    if (test.bFile) m_program.Write("AppTest.proc", test.strContent);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(m_app.CheckSingleInstance());
    std::string strReport = test.strReport;
    const size_t nProc = strReport.find("PROC");
    if (nProc != std::string::npos) strReport.replace(nProc, 4, m_program.Path("AppTest.proc"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), strReport);
    std::vector<ForeignMessageRecord> got = HeadlessForeignMessages(hFirst);
    EXPECT_EQ(got.size(), test.bActivates ? 1u : 0u);
    if (!got.empty()) {
      EXPECT_EQ(got[0].message, WM_VORN_ACTIVATE);
    }
    EXPECT_EQ(HeadlessForeignShowCount(hFirst), test.bActivates ? 1 : 0);
    EXPECT_EQ(HeadlessForeignRaiseCount(hFirst), test.bActivates ? 1 : 0);
    EXPECT_TRUE(HeadlessForeignMessages(hOther).empty());
    // A second start never writes the file.
    EXPECT_EQ(m_program.Exists("AppTest.proc"), test.bFile);
  }
}

TEST_F(SingleInstanceTest, SecondStartBringsTheHiddenFirstInstanceToFullScreen) {
  // The first instance's link thread writes its trace lines meanwhile; they
  // go here, so that stderr holds only what the second start says.
  CTraceCapture traces;
  g_pSingleInstanceMutex = m_pFirst.get();
  ASSERT_TRUE(m_app.CheckSingleInstance());
  CVornGUIDlg first(nullptr);
  ASSERT_TRUE(first.Create(IDD_VORNGUI_DIALOG));
  AfxPumpWaitingMessages();
  ASSERT_EQ(first.GetDisplayMode(), LAYOUT_HIDDEN);
  TakeManagerMessages();

  BecomeSecondStart();
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(m_app.CheckSingleInstance());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "VornGUI: already running as process " + std::to_string(GetCurrentProcessId()) + "; brought it forward\n");
  AfxPumpWaitingMessages();
  EXPECT_EQ(first.GetDisplayMode(), LAYOUT_FULL);
  EXPECT_TRUE(::IsWindowVisible(first.m_hWnd));
  EXPECT_EQ(TakeManagerMessages(), Messages({"1437 1 -1"}));
  // The auto-return runs with the saved delay (5 s by default).
  AdvanceClock(4999);
  AfxPumpWaitingMessages();
  EXPECT_EQ(first.GetDisplayMode(), LAYOUT_FULL);
  AdvanceClock(1);
  AfxPumpWaitingMessages();
  EXPECT_EQ(first.GetDisplayMode(), LAYOUT_HIDDEN);
  first.DestroyWindow();
}

}  // namespace
