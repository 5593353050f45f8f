// The module simulator as a child process for tests: started with its
// arguments and a clock scale, it prints the path of its pty first; the test
// reads its later lines as they come. It stays on the line after its
// scenario; it is ended with SIGTERM, so that it reports what it still holds
// before it exits.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

class CModuleSimProcess {
 public:
  CModuleSimProcess(const std::string& strProgram, const std::vector<std::string>& args, double dClockScale) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    const std::string strScale = std::to_string(dClockScale);
    m_nPid = ::fork();
    if (m_nPid == 0) {
      ::dup2(pipeFds[1], 1);
      ::close(pipeFds[0]);
      ::close(pipeFds[1]);
      ::setenv("VORN_CLOCK_SCALE", strScale.c_str(), 1);
      std::vector<char*> argv;
      argv.push_back(const_cast<char*>(strProgram.c_str()));
      for (const std::string& strArg : args) argv.push_back(const_cast<char*>(strArg.c_str()));
      argv.push_back(nullptr);
      ::execv(strProgram.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(pipeFds[1]);
    m_nOutput = pipeFds[0];
    m_strPortPath = ReadLine(10000);
  }
  ~CModuleSimProcess() {
    End();
    if (m_nOutput >= 0) ::close(m_nOutput);
  }
  CModuleSimProcess(const CModuleSimProcess&) = delete;
  CModuleSimProcess& operator=(const CModuleSimProcess&) = delete;

  // The pty the head unit opens; "" when the simulator did not start.
  const std::string& PortPath() const { return m_strPortPath; }

  // The next line that starts with strPrefix, waiting in real time; "" when
  // none came.
  std::string WaitForLine(const std::string& strPrefix, int nTimeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    for (;;) {
      const int nLeft = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
      if (nLeft <= 0) return "";
      std::string strLine = ReadLine(nLeft);
      if (strLine.compare(0, strPrefix.size(), strPrefix) == 0 && m_bLineEnded) return strLine;
      if (!m_bLineEnded) return "";
    }
  }

  // Asks the simulator to end and waits for it; its output stays readable.
  // Returns its exit code, -1 when it was not running or did not exit.
  int End() {
    if (m_nPid <= 0) return -1;
    ::kill(m_nPid, SIGTERM);
    int nStatus = 0;
    const pid_t nEnded = ::waitpid(m_nPid, &nStatus, 0);
    m_nPid = -1;
    return nEnded > 0 && WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
  }

 private:
  std::string ReadLine(int nTimeoutMs) {
    std::string strLine;
    m_bLineEnded = false;
    while (m_nOutput >= 0) {
      if (m_buffer.find('\n') != std::string::npos) {
        const size_t nEnd = m_buffer.find('\n');
        strLine = m_buffer.substr(0, nEnd);
        m_buffer.erase(0, nEnd + 1);
        m_bLineEnded = true;
        return strLine;
      }
      struct pollfd pfd = {m_nOutput, POLLIN, 0};
      if (::poll(&pfd, 1, nTimeoutMs) <= 0) break;
      char szChunk[4096];
      const ssize_t nRead = ::read(m_nOutput, szChunk, sizeof szChunk);
      if (nRead <= 0) break;
      m_buffer.append(szChunk, static_cast<size_t>(nRead));
    }
    return strLine;
  }

  pid_t m_nPid = -1;
  int m_nOutput = -1;
  std::string m_buffer;
  bool m_bLineEnded = false;
  std::string m_strPortPath;
};
