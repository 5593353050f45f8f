// The module's side of a pty pair for the link tests: the port side is
// published as COM3, and a reader thread decodes every frame the link sends,
// stamped with the platform's tick count.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommonFiles/Async/Async.h"
#include "Platform/Kernel/Clock.h"

struct SentMessage {
  DWORD dwTick;
  std::vector<BYTE> bytes;
};

class CModulePeer {
 public:
  CModulePeer() : m_decoder(TRUE) {
    char szName[256] = {};
    if (::openpty(&m_nPeer, &m_nPortSide, szName, nullptr, nullptr) != 0) {
      std::abort();
    }
    // The port side stays open here too, so that the peer reads no hang-up
    // while the link closes and reopens the port.
    struct termios tio;
    ::tcgetattr(m_nPortSide, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(m_nPortSide, TCSANOW, &tio);
    m_strPortPath = szName;
    m_reader = std::thread([this] { ReadLoop(); });
  }
  ~CModulePeer() {
    m_bStop = true;
    m_reader.join();
    ::close(m_nPeer);
    ::close(m_nPortSide);
  }
  CModulePeer(const CModulePeer&) = delete;
  CModulePeer& operator=(const CModulePeer&) = delete;

  const std::string& PortPath() const { return m_strPortPath; }

  void WriteRaw(const std::vector<BYTE>& bytes) const {
    if (::write(m_nPeer, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::abort();
    }
  }
  static std::vector<BYTE> Frame(const std::vector<BYTE>& message) {
    CAsync encoder(TRUE);
    encoder.EncodeFrame(message.data(), static_cast<SHORT>(message.size()));
    int nLength = 0;
    const BYTE* pFrame = encoder.GetTxFrame(&nLength);
    return std::vector<BYTE>(pFrame, pFrame + nLength);
  }

  // Waits, in real time, until at least nCount messages have arrived.
  bool WaitForMessages(size_t nCount, int nTimeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&] { return m_messages.size() >= nCount; });
  }
  std::vector<SentMessage> Messages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
  }

 private:
  void ReadLoop() {
    while (!m_bStop) {
      struct pollfd pfd = {m_nPeer, POLLIN, 0};
      if (::poll(&pfd, 1, 10) <= 0) {
        continue;
      }
      BYTE abyChunk[4096];
      const ssize_t nRead = ::read(m_nPeer, abyChunk, sizeof(abyChunk));
      const DWORD dwTick = GetTickCount();
      for (ssize_t i = 0; i < nRead; ++i) {
        if (m_decoder.ProcessRxByte(abyChunk[i]) == CAsync::RX_FRAME_OK) {
          int nLength = 0;
          const BYTE* pMessage = m_decoder.GetRxPayload(&nLength);
          std::lock_guard<std::mutex> lock(m_mutex);
          m_messages.push_back({dwTick, std::vector<BYTE>(pMessage, pMessage + nLength)});
          m_cv.notify_all();
        }
        if (abyChunk[i] == 0x7E) {
          m_decoder.ClearRx();
        }
      }
    }
  }

  CAsync m_decoder;
  int m_nPeer = -1;
  int m_nPortSide = -1;
  std::string m_strPortPath;
  std::atomic<bool> m_bStop{false};
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::vector<SentMessage> m_messages;
  std::thread m_reader;
};
