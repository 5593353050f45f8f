#include "PrivateXServer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>


CPrivateXServer::~CPrivateXServer() {
  if (m_nPid > 0) {
    ::kill(m_nPid, SIGTERM);
    ::waitpid(m_nPid, nullptr, 0);
  }
}

bool CPrivateXServer::Start() {
  // Xvfb picks a free display and writes its number to the given descriptor.
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return false;
  m_nPid = ::fork();
  if (m_nPid == 0) {
    ::close(pipeFds[0]);
    std::string strFd = std::to_string(pipeFds[1]);
    int nNull = ::open("/dev/null", O_WRONLY);
    ::dup2(nNull, 2);
    ::execlp("Xvfb", "Xvfb", "-displayfd", strFd.c_str(), "-screen", "0", "800x480x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  // Xvfb writes the number and the line end separately, and ends itself when
  // the second write finds the pipe closed: read up to the line end.
  std::string strNumber;
  char ch = 0;
  while (m_nPid > 0 && ::read(pipeFds[0], &ch, 1) == 1 && ch != '\n') strNumber += ch;
  ::close(pipeFds[0]);
  if (ch != '\n' || strNumber.empty()) return false;
  m_strDisplay = ":" + strNumber;
  return true;
}
