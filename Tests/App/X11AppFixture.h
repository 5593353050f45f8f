// The program on a real X server, for the end-to-end tests: VornGUI with
// the navigation stand-in and the module simulator as child processes.
// Each test runs its own Xvfb (so that tests running side by side never see
// each other's windows, which carry fixed titles) and its own program folder.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <png.h>

#include "AppFixture.h"
#include "PrivateXServer.h"

extern char** environ;

using Clock = std::chrono::steady_clock;

inline bool WaitFor(const std::function<bool()>& condition, int nSeconds = 10) {
  Clock::time_point deadline = Clock::now() + std::chrono::seconds(nSeconds);
  while (Clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return condition();
}

// A child process with its standard output in a file.
class CChild {
 public:
  CChild(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& strOutput,
         bool bStdinPipe = false, bool bStderrToo = false) {
    std::vector<char*> argv;
    for (const std::string& strArg : args) argv.push_back(const_cast<char*>(strArg.c_str()));
    argv.push_back(nullptr);
    // The given settings replace the inherited ones of the same name.
    std::vector<std::string> fullEnv(env);
    for (char** p = environ; *p != nullptr; ++p) {
      std::string strVar(*p);
      std::string strName = strVar.substr(0, strVar.find('=') + 1);
      bool bReplaced = false;
      for (const std::string& strSet : env) bReplaced = bReplaced || strSet.compare(0, strName.size(), strName) == 0;
      if (!bReplaced) fullEnv.push_back(strVar);
    }
    std::vector<char*> envp;
    for (const std::string& strVar : fullEnv) envp.push_back(const_cast<char*>(strVar.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, strOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (bStderrToo) posix_spawn_file_actions_adddup2(&actions, 1, 2);
    int pipeFds[2] = {-1, -1};
    if (bStdinPipe && ::pipe(pipeFds) == 0) {
      posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
      posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
      m_nStdin = pipeFds[1];
    } else {
      posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    }
    if (posix_spawn(&m_nPid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) m_nPid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pipeFds[0] >= 0) ::close(pipeFds[0]);
  }
  ~CChild() {
    if (m_nStdin >= 0) ::close(m_nStdin);
    if (Running()) {
      ::kill(m_nPid, SIGKILL);
      ::waitpid(m_nPid, nullptr, 0);
    }
  }
  bool Started() const { return m_nPid > 0; }
  bool Running() {
    if (m_nPid <= 0 || m_bEnded) return false;
    int nStatus = 0;
    if (::waitpid(m_nPid, &nStatus, WNOHANG) == m_nPid) {
      m_bEnded = true;
      m_nStatus = nStatus;
      return false;
    }
    return true;
  }
  // The exit code once it ended within nSeconds, else -1.
  int WaitExit(int nSeconds) {
    if (!WaitFor([&] { return !Running(); }, nSeconds)) return -1;
    return WIFEXITED(m_nStatus) ? WEXITSTATUS(m_nStatus) : -1;
  }
  void Terminate() {
    if (Running()) ::kill(m_nPid, SIGTERM);
  }
  bool WriteInput(const std::string& strText) {
    return m_nStdin >= 0 && ::write(m_nStdin, strText.data(), strText.size()) == static_cast<ssize_t>(strText.size());
  }

 private:
  pid_t m_nPid = -1;
  int m_nStdin = -1;
  bool m_bEnded = false;
  int m_nStatus = 0;
};

inline std::string ReadFile(const std::string& strPath) {
  std::ifstream file(strPath);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> Lines(const std::string& strText) {
  std::vector<std::string> lines;
  std::istringstream stream(strText);
  std::string strLine;
  while (std::getline(stream, strLine)) lines.push_back(strLine);
  return lines;
}

inline std::string RunCommand(const std::string& strCommand) {
  std::string strOutput;
  if (FILE* pPipe = ::popen(strCommand.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pPipe) != nullptr) strOutput += buffer;
    ::pclose(pPipe);
  }
  return strOutput;
}

// The pixels of a PNG file as 0x00RRGGBB, row by row.
inline std::vector<DWORD> ReadPngPixels(const std::string& strPath, int* pnWidth, int* pnHeight) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  std::vector<DWORD> pixels;
  if (!png_image_begin_read_from_file(&image, strPath.c_str())) return pixels;
  image.format = PNG_FORMAT_BGRA;
  pixels.resize(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) pixels.clear();
  for (DWORD& pixel : pixels) pixel &= 0x00FFFFFFu;
  *pnWidth = static_cast<int>(image.width);
  *pnHeight = static_cast<int>(image.height);
  return pixels;
}

inline bool HaveTool(const char* pszTool) { return !RunCommand(std::string("command -v ") + pszTool + " 2>/dev/null").empty(); }

class X11AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* pszTool : {"Xvfb", "xdotool", "xwininfo"}) {
      if (!HaveTool(pszTool)) GTEST_SKIP() << pszTool << " is not installed (scripts/setup installs it)";
    }
    ASSERT_TRUE(m_xserver.Start()) << "Xvfb did not start";
    m_strDisplay = m_xserver.Display();
    m_env = {"DISPLAY=" + m_strDisplay, "VORN_PROGRAM_DIR=" + m_folder.Path(), "VORN_ART_DIR=" VORN_TEST_ART_DIR,
             "VORN_REMOVABLE_VOLUMES=", "VORN_TRACE=0", "COM3="};
  }
  void TearDown() override {
    m_gui.reset();
    m_navi.reset();
    m_sim.reset();
  }

  std::string X(const std::string& strCommand) { return RunCommand("DISPLAY=" + m_strDisplay + " " + strCommand + " 2>/dev/null"); }

  void StartNavi(const std::vector<std::string>& options = {}) {
    std::vector<std::string> args{VORN_NAVISTUB};
    args.insert(args.end(), options.begin(), options.end());
    m_navi = std::make_unique<CChild>(args, m_env, m_folder.Path("navi.log"), true);
    ASSERT_TRUE(WaitFor([&] { return ReadFile(m_folder.Path("navi.log")).find("ready") != std::string::npos; }));
  }
  // ModuleSim on a pty of its own, playing a scenario written here.
  void StartSimulator(const std::string& strScenario, const std::vector<std::string>& options = {}) {
    m_folder.Write("test.scn", strScenario);
    std::vector<std::string> args{VORN_MODULESIM, "run"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(m_folder.Path("test.scn"));
    m_sim = std::make_unique<CChild>(args, m_env, m_folder.Path("sim.log"));
    std::string strPort;
    ASSERT_TRUE(WaitFor([&] {
      std::vector<std::string> lines = Lines(ReadFile(m_folder.Path("sim.log")));
      if (!lines.empty()) strPort = lines[0];
      return !strPort.empty();
    }));
    for (std::string& strVar : m_env) {
      if (strVar.compare(0, 5, "COM3=") == 0) strVar = "COM3=" + strPort;
    }
  }
  std::unique_ptr<CChild> StartGui(const std::string& strLog, bool bStderrToo = false) {
    return std::make_unique<CChild>(std::vector<std::string>{VORN_GUI}, m_env, m_folder.Path(strLog), false,
                                    bStderrToo);
  }
  void Post(const std::string& strArgs) { X(std::string(VORN_NAVISTUB) + " post " + strArgs); }
  // The whole screen, row by row; empty when it could not be taken.
  std::vector<DWORD> Screenshot() {
    const std::string strShot = m_folder.Path("shot.png");
    X(std::string(VORN_NAVISTUB) + " shot " + strShot);
    int nWidth = 0;
    int nHeight = 0;
    std::vector<DWORD> screen = ReadPngPixels(strShot, &nWidth, &nHeight);
    if (nWidth != 800 || nHeight != 480) screen.clear();
    return screen;
  }

  // "x y width height mapped" of the window titled VORN, as xwininfo sees it.
  std::string Geometry() {
    std::string strInfo = X("xwininfo -name VORN");
    auto field = [&](const std::string& strName) {
      size_t nAt = strInfo.find(strName);
      if (nAt == std::string::npos) return std::string("?");
      std::istringstream value(strInfo.substr(nAt + strName.size()));
      std::string strValue;
      value >> strValue;
      return strValue;
    };
    return field("Absolute upper-left X:") + " " + field("Absolute upper-left Y:") + " " + field("Width:") + " " +
           field("Height:") + " " + field("Map State:");
  }
  bool GeometryBecomes(const std::string& strExpected) {
    return WaitFor([&] { return Geometry() == strExpected; }, 5);
  }
  std::vector<std::string> NaviLines() {
    std::vector<std::string> lines = Lines(ReadFile(m_folder.Path("navi.log")));
    if (!lines.empty() && lines[0] == "ready") lines.erase(lines.begin());
    return lines;
  }

  // The lines of one of NaviStub's windows. Each window keeps the order of
  // what it got; across the two, a sent WM_COPYDATA may be handled before
  // a message posted to the other window just ahead of it, as the platform
  // handles sent messages before posted ones.
  std::vector<std::string> NaviLines(const std::string& strTitle) {
    std::vector<std::string> lines;
    for (const std::string& strLine : NaviLines()) {
      if (strLine.compare(0, strTitle.size() + 1, strTitle + " ") == 0) lines.push_back(strLine.substr(strTitle.size() + 1));
    }
    return lines;
  }

  TempFolder m_folder;
  CPrivateXServer m_xserver;
  std::string m_strDisplay;
  std::vector<std::string> m_env;
  std::unique_ptr<CChild> m_navi;
  std::unique_ptr<CChild> m_sim;
  std::unique_ptr<CChild> m_gui;
};
