// A download's receiver and logic thread against a recording fake module on
// a pty: every write of the head unit is kept as it was made, and the fake
// parses the raw frames by their lengths and acknowledges each one that its
// policy lets through, by writing 0x55 to the pty.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FWDownload/Downloader/DownloaderCtrl.h"
#include "FWDownload/Downloader/DownloaderRx.h"
#include "FWDownload/Downloader/DownloaderTx.h"
#include "FWDownload/FWDownloaderCallback.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/Clock.h"
#include "Tests/Platform/Serial/PtyPair.h"

using Bytes = std::vector<BYTE>;

// Texts and percentages as the dialog would get them.
class CRecordingCallback : public IFWDownloaderCallback {
 public:
  void OnDownloadMessage(const CString& strMessage) override {
    std::function<void()> hook;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_messages.push_back(WideToUtf8(strMessage));
      hook = m_onFirstMessage;
      m_onFirstMessage = nullptr;
    }
    if (hook) hook();
  }
  void OnDownloadProgress(int nPercent) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_percents.push_back(nPercent);
  }
  std::vector<std::string> Messages() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
  }
  std::vector<int> Percents() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_percents;
  }
  void OnFirstMessage(std::function<void()> hook) { m_onFirstMessage = std::move(hook); }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_messages;
  std::vector<int> m_percents;
  std::function<void()> m_onFirstMessage;
};

enum FrameKind { FRAME_SIZE, FRAME_DATA, FRAME_CHECKSUM };

struct FakeFrame {
  FrameKind eKind;
  int nBlock;     // data frames: 1 for the first block
  int nAttempt;   // 1 for the first send
  Bytes bytes;    // with the CRC
  DWORD dwTick;   // when its last byte was written
};

// Parses what the head unit writes after the start command.
class CFakeModule {
 public:
  using Policy = std::function<bool(const FakeFrame&)>;

  void SetPolicy(Policy policy) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_policy = std::move(policy);
  }
  void SetAckWriter(std::function<void()> writer) { m_ackWriter = std::move(writer); }

  void OnWrite(const BYTE* pData, DWORD dwLength) {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (DWORD i = 0; i < dwLength; ++i) {
      m_pending.push_back(pData[i]);
      if (!m_bStarted) {
        // The start command ends with the link's closing flag.
        if (pData[i] == 0x7E) {
          m_bStarted = true;
          m_pending.clear();
        }
        continue;
      }
      const size_t nLength = FrameLength();
      if (nLength == 0 || m_pending.size() < nLength) continue;
      FakeFrame frame{m_eKind, m_nBlock, 1, m_pending, GetTickCount()};
      m_pending.clear();
      if (!m_frames.empty() && m_frames.back().bytes == frame.bytes && m_frames.back().eKind == frame.eKind &&
          !m_bLastAcked) {
        frame.nAttempt = m_frames.back().nAttempt + 1;
      }
      m_frames.push_back(frame);
      m_bLastAcked = m_policy ? m_policy(frame) : true;
      if (m_bLastAcked) {
        Advance(frame);
        if (m_ackWriter) m_ackWriter();
      }
      m_cv.notify_all();
    }
  }

  std::vector<FakeFrame> Frames() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frames;
  }
  int CountOf(FrameKind eKind, int nBlock = 0) {
    int nCount = 0;
    for (const FakeFrame& frame : Frames()) nCount += frame.eKind == eKind && (nBlock == 0 || frame.nBlock == nBlock);
    return nCount;
  }
  // Waits in real time for the first send of a frame.
  bool WaitFor(FrameKind eKind, int nBlock, int nTimeoutMs) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [&] {
      for (const FakeFrame& frame : m_frames) {
        if (frame.eKind == eKind && (nBlock == 0 || frame.nBlock == nBlock)) return true;
      }
      return false;
    });
  }

 private:
  size_t FrameLength() const {
    switch (m_eKind) {
      case FRAME_SIZE:
        return 8;
      case FRAME_CHECKSUM:
        return 7;
      case FRAME_DATA:
        return m_pending.size() < 3 ? 0 : 3 + (m_pending[1] | (m_pending[2] << 8)) + 1 + 2;
    }
    return 0;
  }
  void Advance(const FakeFrame& frame) {
    if (frame.eKind == FRAME_SIZE) {
      m_dwSize = frame.bytes[1] | (frame.bytes[2] << 8) | (frame.bytes[3] << 16) | (static_cast<DWORD>(frame.bytes[4]) << 24);
      m_eKind = FRAME_DATA;
      m_nBlock = 1;
    } else if (frame.eKind == FRAME_DATA) {
      m_dwReceived += frame.bytes.size() - 6;
      ++m_nBlock;
      if (m_dwReceived >= m_dwSize) m_eKind = FRAME_CHECKSUM;
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_cv;
  Policy m_policy;
  std::function<void()> m_ackWriter;
  bool m_bStarted = false;
  Bytes m_pending;
  FrameKind m_eKind = FRAME_SIZE;
  int m_nBlock = 0;
  DWORD m_dwSize = 0;
  DWORD m_dwReceived = 0;
  std::vector<FakeFrame> m_frames;
  bool m_bLastAcked = true;
};

// The receiver with every write recorded on its way to the port.
class CRecordingRx : public CDownloaderRx {
 public:
  CRecordingRx(CDownloaderCtrl* pCtrl, WORD nPort, const CString& strPath, CFakeModule* pModule)
      : CDownloaderRx(pCtrl, nPort, 115200, strPath, 0x1002), m_pModule(pModule) {}
  ~CRecordingRx() override { CWorkerThread::Stop(); }

  LONG Write(const void* pData, DWORD dwLength, DWORD* pdwWritten, LPOVERLAPPED lpOverlapped,
             DWORD dwTimeout) override {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      const BYTE* pBytes = static_cast<const BYTE*>(pData);
      m_writes.emplace_back(pBytes, pBytes + dwLength);
    }
    const LONG lResult = CDownloaderRx::Write(pData, dwLength, pdwWritten, lpOverlapped, dwTimeout);
    m_pModule->OnWrite(static_cast<const BYTE*>(pData), dwLength);
    return lResult;
  }
  std::vector<Bytes> Writes() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writes;
  }

 private:
  CFakeModule* m_pModule;
  std::mutex m_mutex;
  std::vector<Bytes> m_writes;
};

// One download against the fake module: the pty, the fake, the controller
// relaying to a recording callback, and the recording receiver.
class CFakeDownload {
 public:
  static constexpr int kPort = 5;

  CFakeDownload() { m_module.SetAckWriter([this] { m_pty.PeerWrite({0x55}); }); }
  ~CFakeDownload() { m_pRx.reset(); }

  // Starts the receive thread for the file.
  void Start(const std::string& strPath) {
    ASSERT_TRUE(m_pty.IsOpen());
    ASSERT_TRUE(m_ctrl.Open(&m_callback, kPort, 115200, Utf8ToWide(strPath)));
    m_pRx = std::make_unique<CRecordingRx>(&m_ctrl, kPort, Utf8ToWide(strPath), &m_module);
    ASSERT_TRUE(m_pRx->CWorkerThread::Start(0));
  }
  // Waits in real time until the logic thread has run and ended.
  bool WaitForEnd(int nTimeoutMs = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
      if (m_pRx != nullptr && !m_pRx->Writes().empty() && m_pRx->IsDone()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  // Stops the receive thread, which stops the logic thread first.
  void Stop() { m_pRx->CWorkerThread::Stop(); }

  std::vector<Bytes> Writes() { return m_pRx->Writes(); }
  std::vector<std::string> Messages() { return m_callback.Messages(); }
  std::vector<int> Percents() { return m_callback.Percents(); }
  std::string LastMessage() {
    std::vector<std::string> messages = m_callback.Messages();
    return messages.empty() ? "" : messages.back();
  }

  CPtyPair m_pty{kPort};
  CFakeModule m_module;
  CRecordingCallback m_callback;
  CDownloaderCtrl m_ctrl{0x1002};
  std::unique_ptr<CRecordingRx> m_pRx;
};

class DownloadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char szFolder[] = "/tmp/vorn-dnld-XXXXXX";
    ASSERT_NE(::mkdtemp(szFolder), nullptr);
    m_strFolder = szFolder;
  }
  void TearDown() override {
    SetClockScale(1.0);
    std::system(("rm -rf " + m_strFolder).c_str());
  }

  std::string WriteFirmware(const Bytes& content, const std::string& strName = "HN07-SRD-A-V13.bin") {
    const std::string strPath = m_strFolder + "/" + strName;
    std::ofstream(strPath, std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    return strPath;
  }
  static Bytes Pattern(size_t nSize) {
    Bytes bytes(nSize);
    for (size_t i = 0; i < nSize; ++i) bytes[i] = static_cast<BYTE>(i * 7 + 3);
    return bytes;
  }

  std::string m_strFolder;
};
