// A pty pair for serial tests: the port side is published as COM<n> so that
// CreateFile("COM<n>:") opens it; the test plays the peer on the other side.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

class CPtyPair {
 public:
  explicit CPtyPair(int nPort) : m_strVariable("COM" + std::to_string(nPort)) {
    char szName[256] = {};
    if (::openpty(&m_nPeer, &m_nPortSide, szName, nullptr, nullptr) != 0) return;
    // The port side stays open here too, so that the peer never sees a
    // hang-up while the code under test closes and reopens it.
    struct termios tio;
    ::tcgetattr(m_nPortSide, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_nPortSide, TCSANOW, &tio);
    m_strPath = szName;
    ::setenv(m_strVariable.c_str(), szName, 1);
  }
  ~CPtyPair() {
    ::unsetenv(m_strVariable.c_str());
    if (m_nPeer >= 0) ::close(m_nPeer);
    if (m_nPortSide >= 0) ::close(m_nPortSide);
  }
  CPtyPair(const CPtyPair&) = delete;
  CPtyPair& operator=(const CPtyPair&) = delete;

  bool IsOpen() const { return m_nPeer >= 0; }
  const std::string& Path() const { return m_strPath; }

  void PeerWrite(const std::vector<unsigned char>& bytes) const {
    if (::write(m_nPeer, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
  }

  // Writes from the port side until the line takes no more, as a peer that
  // stopped reading leaves it; returns the count written.
  size_t FillLine() const {
    int nFlags = ::fcntl(m_nPortSide, F_GETFL);
    ::fcntl(m_nPortSide, F_SETFL, nFlags | O_NONBLOCK);
    size_t nWritten = 0;
    const unsigned char byFill = 0x55;
    while (::write(m_nPortSide, &byFill, 1) == 1) ++nWritten;
    ::fcntl(m_nPortSide, F_SETFL, nFlags);
    return nWritten;
  }

  // Everything the port side sent within the time-out, up to nMax bytes.
  std::vector<unsigned char> PeerRead(size_t nMax, int nTimeoutMs = 1000) const {
    std::vector<unsigned char> bytes;
    while (bytes.size() < nMax) {
      struct pollfd pfd = {m_nPeer, POLLIN, 0};
      if (::poll(&pfd, 1, nTimeoutMs) <= 0) break;
      unsigned char abyChunk[4096];
      ssize_t nRead = ::read(m_nPeer, abyChunk, std::min(sizeof abyChunk, nMax - bytes.size()));
      if (nRead <= 0) break;
      bytes.insert(bytes.end(), abyChunk, abyChunk + nRead);
    }
    return bytes;
  }

 private:
  std::string m_strVariable;
  std::string m_strPath;
  int m_nPeer = -1;
  int m_nPortSide = -1;
};
