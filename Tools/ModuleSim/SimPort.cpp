#include "Tools/ModuleSim/SimPort.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
const int kWriteWaitMs = 50;

// The line never blocks: a head unit that stops reading must not keep a
// signal from ending the simulator.
void MakeNonBlocking(int nFd) { ::fcntl(nFd, F_SETFL, ::fcntl(nFd, F_GETFL) | O_NONBLOCK); }

void MakeRaw(int nFd) {
  struct termios tio;
  if (::tcgetattr(nFd, &tio) != 0) return;
  ::cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  ::cfsetispeed(&tio, B115200);
  ::cfsetospeed(&tio, B115200);
  ::tcsetattr(nFd, TCSANOW, &tio);
}
}  // namespace

CSimPort::~CSimPort() {
  if (m_nFd >= 0) ::close(m_nFd);
  if (m_nPortSide >= 0) ::close(m_nPortSide);
}

bool CSimPort::OpenDevice(const std::string& strPath, std::string* pstrError) {
  m_nFd = ::open(strPath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (m_nFd < 0) {
    *pstrError = "cannot open " + strPath + ": " + std::strerror(errno);
    return false;
  }
  if (::isatty(m_nFd)) MakeRaw(m_nFd);
  MakeNonBlocking(m_nFd);
  return true;
}

bool CSimPort::CreatePty(std::string* pstrPortPath, std::string* pstrError) {
  char szName[256] = {};
  if (::openpty(&m_nFd, &m_nPortSide, szName, nullptr, nullptr) != 0) {
    *pstrError = std::string("cannot create a pty: ") + std::strerror(errno);
    return false;
  }
  ::fcntl(m_nFd, F_SETFD, FD_CLOEXEC);
  ::fcntl(m_nPortSide, F_SETFD, FD_CLOEXEC);
  MakeRaw(m_nPortSide);
  MakeNonBlocking(m_nFd);
  *pstrPortPath = szName;
  return true;
}

bool CSimPort::Write(const BYTE* pData, size_t nCount) {
  size_t nDone = 0;
  while (nDone < nCount) {
    ssize_t nWritten = ::write(m_nFd, pData + nDone, nCount - nDone);
    if (nWritten < 0 && errno == EINTR) continue;
    if (nWritten < 0 && errno == EAGAIN) {
      if (m_bStop) return false;
      struct pollfd pfd = {m_nFd, POLLOUT, 0};
      ::poll(&pfd, 1, kWriteWaitMs);
      continue;
    }
    if (nWritten <= 0) return false;
    nDone += static_cast<size_t>(nWritten);
  }
  return true;
}

int CSimPort::Read(BYTE* pBuffer, size_t nSize, int nTimeoutMs) {
  struct pollfd pfd = {m_nFd, POLLIN, 0};
  int nReady = ::poll(&pfd, 1, nTimeoutMs);
  if (nReady == 0 || (nReady < 0 && errno == EINTR)) return 0;
  if (nReady < 0 || (pfd.revents & POLLIN) == 0) return -1;
  ssize_t nRead = ::read(m_nFd, pBuffer, nSize);
  if (nRead < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
  return nRead > 0 ? static_cast<int>(nRead) : -1;
}
