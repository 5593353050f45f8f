// The X11 backend on a private Xvfb: a message box of our own, answered by
// a touch on its button.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Core/Errors.h"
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

}  // namespace
