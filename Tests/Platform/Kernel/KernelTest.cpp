#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "Platform/Kernel/Kernel.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

long long RealMsSince(SteadyClock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start).count();
}

// Every test leaves the clock as it found it.
class KernelTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SetClockScale(1.0);
    SetTickCountOffset(0);
  }
};

TEST_F(KernelTest, ManualResetEventStaysSignalledAutoResetIsConsumedByOneWait) {
  HANDLE hManual = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE hAuto = CreateEvent(nullptr, FALSE, TRUE, L"ignored name");
  ASSERT_NE(hManual, nullptr);
  ASSERT_NE(hAuto, nullptr);

  EXPECT_EQ(WaitForSingleObject(hManual, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(SetEvent(hManual));
  EXPECT_EQ(WaitForSingleObject(hManual, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(hManual, 10), WAIT_OBJECT_0);
  EXPECT_TRUE(ResetEvent(hManual));
  EXPECT_EQ(WaitForSingleObject(hManual, 0), WAIT_TIMEOUT);

  EXPECT_EQ(WaitForSingleObject(hAuto, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(hAuto, 0), WAIT_TIMEOUT);

  EXPECT_TRUE(CloseHandle(hManual));
  EXPECT_TRUE(CloseHandle(hAuto));
  EXPECT_FALSE(SetEvent(hManual));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(KernelTest, WaitForMultipleObjectsReportsTheFirstSignalledAndBadArguments) {
  HANDLE ahEvents[3] = {CreateEvent(nullptr, TRUE, FALSE, nullptr), CreateEvent(nullptr, FALSE, FALSE, nullptr),
                        CreateEvent(nullptr, TRUE, FALSE, nullptr)};
  EXPECT_EQ(WaitForMultipleObjects(3, ahEvents, FALSE, 0), WAIT_TIMEOUT);
  SetEvent(ahEvents[2]);
  SetEvent(ahEvents[1]);
  EXPECT_EQ(WaitForMultipleObjects(3, ahEvents, FALSE, INFINITE), WAIT_OBJECT_0 + 1);
  EXPECT_EQ(WaitForMultipleObjects(3, ahEvents, FALSE, INFINITE), WAIT_OBJECT_0 + 2);
  EXPECT_EQ(WaitForMultipleObjects(3, ahEvents, TRUE, 0), WAIT_TIMEOUT);

  EXPECT_EQ(WaitForMultipleObjects(0, ahEvents, FALSE, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  HANDLE hBogus = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x7FFFFFF0));
  EXPECT_EQ(WaitForSingleObject(hBogus, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  for (HANDLE hEvent : ahEvents) CloseHandle(hEvent);
}

TEST_F(KernelTest, SetEventWakesAWaitingThreadAtOnce) {
  HANDLE hEvent = CreateEvent(nullptr, FALSE, FALSE, nullptr);
  std::atomic<DWORD> dwResult{0xDEAD};
  std::thread waiter([&] { dwResult = WaitForSingleObject(hEvent, 10000); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  auto start = SteadyClock::now();
  SetEvent(hEvent);
  waiter.join();
  EXPECT_EQ(dwResult, WAIT_OBJECT_0);
  EXPECT_LT(RealMsSince(start), 1000);
  CloseHandle(hEvent);
}

DWORD WINAPI ReturnParameterAfterEvent(LPVOID pParam) {
  WaitForSingleObject(*static_cast<HANDLE*>(pParam), INFINITE);
  return 42;
}

TEST_F(KernelTest, ThreadHandleIsSignalledAtTheEndForEveryWait) {
  HANDLE hGo = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  DWORD dwThreadId = 0;
  HANDLE hThread = CreateThread(nullptr, 0, ReturnParameterAfterEvent, &hGo, 0, &dwThreadId);
  ASSERT_NE(hThread, nullptr);
  EXPECT_NE(dwThreadId, 0u);
  EXPECT_NE(dwThreadId, GetCurrentThreadId());

  DWORD dwExitCode = 0;
  EXPECT_TRUE(GetExitCodeThread(hThread, &dwExitCode));
  EXPECT_EQ(dwExitCode, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(hThread, 20), WAIT_TIMEOUT);

  SetEvent(hGo);
  EXPECT_EQ(WaitForSingleObject(hThread, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(hThread, 0), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeThread(hThread, &dwExitCode));
  EXPECT_EQ(dwExitCode, 42u);
  CloseHandle(hThread);
  CloseHandle(hGo);
}

DWORD WINAPI ReportOwnIdAndPriority(LPVOID pParam) {
  auto* pdwOut = static_cast<DWORD*>(pParam);
  pdwOut[0] = GetCurrentThreadId();
  CeSetThreadPriority(GetCurrentThread(), 250);
  pdwOut[1] = static_cast<DWORD>(CeGetThreadPriority(GetCurrentThread()));
  return 0;
}

TEST_F(KernelTest, ThreadIdAndPriorityAreThoseOfTheCreatedThread) {
  DWORD adwOut[2] = {};
  DWORD dwThreadId = 0;
  HANDLE hThread = CreateThread(nullptr, 0, ReportOwnIdAndPriority, adwOut, 0, &dwThreadId);
  WaitForSingleObject(hThread, INFINITE);
  EXPECT_EQ(adwOut[0], dwThreadId);
  EXPECT_EQ(adwOut[1], 250u);
  EXPECT_EQ(CeGetThreadPriority(hThread), 250);
  EXPECT_TRUE(SetThreadPriority(hThread, THREAD_PRIORITY_NORMAL));
  EXPECT_EQ(CeGetThreadPriority(hThread), CE_THREAD_PRIORITY_NORMAL);
  EXPECT_EQ(GetThreadPriority(hThread), THREAD_PRIORITY_NORMAL);
  EXPECT_FALSE(CeSetThreadPriority(hThread, 256));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  CloseHandle(hThread);
  EXPECT_EQ(CeGetThreadPriority(GetCurrentThread()), CE_THREAD_PRIORITY_NORMAL);
}

TEST_F(KernelTest, InterlockedIncrementIsAtomicAcrossThreads) {
  LONG volatile lCount = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&] {
      for (int n = 0; n < 10000; ++n) InterlockedIncrement(&lCount);
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(lCount, 40000);
  EXPECT_EQ(InterlockedExchange(&lCount, 5), 40000);
  EXPECT_EQ(InterlockedDecrement(&lCount), 4);
  EXPECT_EQ(InterlockedCompareExchange(&lCount, 9, 4), 4);
  EXPECT_EQ(lCount, 9);
}

TEST_F(KernelTest, ScaledClockRunsSleepsWaitsAndTicksFaster) {
  SetClockScale(100.0);
  DWORD dwBefore = GetTickCount();
  auto start = SteadyClock::now();
  Sleep(2000);
  long long llSleepReal = RealMsSince(start);
  DWORD dwElapsed = GetTickCount() - dwBefore;

  HANDLE hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  start = SteadyClock::now();
  EXPECT_EQ(WaitForSingleObject(hEvent, 3000), WAIT_TIMEOUT);
  long long llWaitReal = RealMsSince(start);
  CloseHandle(hEvent);

  EXPECT_GE(dwElapsed, 2000u);
  EXPECT_LT(llSleepReal, 1000);
  EXPECT_GE(llSleepReal, 15);
  EXPECT_LT(llWaitReal, 1500);
}

TEST_F(KernelTest, FrozenClockMovesOnlyWhenAdvanced) {
  SetClockScale(0.0);
  DWORD dwFrozen = GetTickCount();
  HANDLE hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  std::atomic<DWORD> dwResult{0xDEAD};
  std::thread waiter([&] { dwResult = WaitForSingleObject(hEvent, 5000); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(GetTickCount(), dwFrozen);
  EXPECT_EQ(dwResult, 0xDEADu);

  AdvanceClock(4999);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(dwResult, 0xDEADu);
  AdvanceClock(1);
  waiter.join();
  EXPECT_EQ(dwResult, WAIT_TIMEOUT);
  EXPECT_EQ(GetTickCount() - dwFrozen, 5000u);
  CloseHandle(hEvent);
}

TEST_F(KernelTest, TickCountOffsetReachesTheWrapWithoutMovingDeadlines) {
  SetClockScale(0.0);
  DWORD dwNow = GetTickCount();
  SetTickCountOffset(0xFFFFFFF0u - dwNow);
  DWORD dwBeforeWrap = GetTickCount();
  EXPECT_EQ(dwBeforeWrap, 0xFFFFFFF0u);
  AdvanceClock(0x20);
  DWORD dwAfterWrap = GetTickCount();
  EXPECT_EQ(dwAfterWrap, 0x10u);
  EXPECT_EQ(dwAfterWrap - dwBeforeWrap, 0x20u);

  HANDLE hEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  std::atomic<DWORD> dwResult{0xDEAD};
  std::thread waiter([&] { dwResult = WaitForSingleObject(hEvent, 100); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  SetTickCountOffset(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(dwResult, 0xDEADu);
  AdvanceClock(100);
  waiter.join();
  EXPECT_EQ(dwResult, WAIT_TIMEOUT);
  CloseHandle(hEvent);
}

}  // namespace
