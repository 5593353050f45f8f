// The X11 backend on a private Xvfb: a message box of our own, answered by
// a touch on its button.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Window/Window.h"
#include "Platform/Window/X11/X11Backend.h"

namespace {

class X11WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
      GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup installs them)";
    }
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    m_nXvfb = ::fork();
    if (m_nXvfb == 0) {
      ::close(pipeFds[0]);
      std::string strFd = std::to_string(pipeFds[1]);
      ::dup2(::open("/dev/null", O_WRONLY), 2);
      ::execlp("Xvfb", "Xvfb", "-displayfd", strFd.c_str(), "-screen", "0", "800x480x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    char szNumber[32] = {0};
    ssize_t nRead = ::read(pipeFds[0], szNumber, sizeof(szNumber) - 1);
    ::close(pipeFds[0]);
    ASSERT_GT(nRead, 0) << "Xvfb did not start";
    m_strDisplay = ":" + std::to_string(std::atoi(szNumber));
    ::setenv("DISPLAY", m_strDisplay.c_str(), 1);
    ASSERT_TRUE(UseX11Backend());
  }
  void TearDown() override {
    if (m_nXvfb > 0) {
      ShutdownWindowBackend();
      ::kill(m_nXvfb, SIGTERM);
      ::waitpid(m_nXvfb, nullptr, 0);
    }
  }
  pid_t m_nXvfb = -1;
  std::string m_strDisplay;
};

// Pixels of the screen that differ from the box's background inside rc.
int MarkedPixels(const RECT& rc) {
  std::vector<DWORD> pixels;
  int nWidth = 0;
  int nHeight = 0;
  if (!GrabX11Screen(&pixels, &nWidth, &nHeight)) return -1;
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

}  // namespace
