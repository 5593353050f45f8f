#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "CommonFiles/Thread/WorkerThread.h"
#include "Platform/Kernel/Kernel.h"

namespace {

// A body that follows the convention of the system's workers: it polls the
// stop event and pauses by waiting on it.
class CPausingWorker : public CWorkerThread {
 public:
  ~CPausingWorker() override { Stop(); }

  int Run() override {
    ++m_nRuns;
    while (!IsStopEventSet()) {
      ++m_nPasses;
      WaitForSingleObject(m_hStopEvent, 1000);
    }
    return 1;
  }

  std::atomic<int> m_nRuns{0};
  std::atomic<int> m_nPasses{0};
  HANDLE StopEvent() const { return m_hStopEvent; }
  HANDLE Thread() const { return m_hThread; }
  DWORD ThreadId() const { return m_dwThreadId; }
};

// A body that ends by itself, as a finished download does.
class CShortWorker : public CWorkerThread {
 public:
  ~CShortWorker() override { Stop(); }
  int Run() override {
    ++m_nRuns;
    return 7;
  }
  std::atomic<int> m_nRuns{0};
  HANDLE Thread() const { return m_hThread; }
};

TEST(WorkerThreadTest, AWorkerNeverStartedIsIdle) {
  CPausingWorker worker;
  EXPECT_FALSE(worker.IsRunning());
  EXPECT_FALSE(worker.Stop());
  EXPECT_EQ(worker.StopEvent(), nullptr);
}

TEST(WorkerThreadTest, StartRunsTheBodyOnceAndStopEndsItsPauseAtOnce) {
  CPausingWorker worker;
  ASSERT_TRUE(worker.Start(0));
  EXPECT_NE(worker.ThreadId(), 0u);
  HANDLE hFirstEvent = worker.StopEvent();
  EXPECT_FALSE(worker.Start(0));
  EXPECT_EQ(worker.StopEvent(), hFirstEvent);
  EXPECT_TRUE(worker.IsRunning());
  while (worker.m_nPasses == 0) Sleep(1);

  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(worker.Stop());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(worker.m_nRuns, 1);
  EXPECT_FALSE(worker.IsRunning());
  EXPECT_EQ(worker.StopEvent(), nullptr);
  EXPECT_EQ(worker.Thread(), nullptr);
  EXPECT_EQ(worker.ThreadId(), 0u);
  EXPECT_FALSE(worker.Stop());
}

TEST(WorkerThreadTest, RestartAfterStopRunsTheBodyAgainWithAFreshEvent) {
  CPausingWorker worker;
  ASSERT_TRUE(worker.Start(0));
  EXPECT_TRUE(worker.Stop());
  ASSERT_TRUE(worker.Start(0));
  EXPECT_EQ(WaitForSingleObject(worker.StopEvent(), 0), WAIT_TIMEOUT);
  while (worker.m_nRuns < 2) Sleep(1);
  EXPECT_TRUE(worker.IsRunning());
  EXPECT_TRUE(worker.Stop());
  EXPECT_EQ(worker.m_nRuns, 2);
}

TEST(WorkerThreadTest, AWorkerThatEndedByItselfCanBeStartedAgain) {
  CShortWorker worker;
  ASSERT_TRUE(worker.Start(0));
  HANDLE hFirstThread = worker.Thread();
  WaitForSingleObject(hFirstThread, INFINITE);
  EXPECT_FALSE(worker.IsRunning());

  // The ended thread's handles are released by the new start.
  ASSERT_TRUE(worker.Start(0));
  EXPECT_EQ(WaitForSingleObject(hFirstThread, 0), WAIT_FAILED);
  WaitForSingleObject(worker.Thread(), INFINITE);
  DWORD dwExitCode = 0;
  EXPECT_TRUE(GetExitCodeThread(worker.Thread(), &dwExitCode));
  EXPECT_EQ(dwExitCode, 7u);
  EXPECT_EQ(worker.m_nRuns, 2);
  EXPECT_TRUE(worker.Stop());
}

}  // namespace
