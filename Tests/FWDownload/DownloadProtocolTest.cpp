// The download protocol as the head unit speaks it, against the recording
// fake module: the wire bytes, the slicing, the percentages, the texts, the
// re-sends and the stops.
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>

#include "Tests/FWDownload/DownloadFixture.h"

namespace {

const char kInitialising[] = "초기화 중입니다.";
const char kPreparing[] = "보른 펌웨어 업데이트 준비중입니다.";
const char kUpdating[] = "보른 펌웨어 업데이트 중입니다.";
const char kStopped[] = "보른 펌웨어 업데이트가 중지되었습니다.";
const char kFailed[] = "보른 펌웨어 업데이트에 실패 했습니다.";
const char kChecksumFailed[] = "보른 펌웨어 업데이트가 실패 했습니다.";
const char kCompleted[] = "보른 펌웨어 업데이트가 완료되었습니다. 3초후에 재부팅됩니다.";

std::string Resending(int nLeft) { return "재 전송 중입니다. " + std::to_string(nLeft) + " 남음."; }

// The write sizes of the data frames (the writes between the size frame's
// CRC and the file-CRC frame).
std::vector<size_t> DataWriteSizes(const std::vector<Bytes>& writes) {
  std::vector<size_t> sizes;
  for (size_t i = 3; i + 2 < writes.size(); ++i) sizes.push_back(writes[i].size());
  return sizes;
}

// The messages from the last time strFirst was reported.
std::vector<std::string> MessagesAfter(const std::vector<std::string>& messages, const std::string& strFirst) {
  auto it = std::find(messages.rbegin(), messages.rend(), strFirst);
  return it == messages.rend() ? std::vector<std::string>() : std::vector<std::string>(it.base() - 1, messages.end());
}

const unsigned long long kFourGiB = 4ull << 30;

class DownloadProtocol : public DownloadFixture {
 protected:
  // A file of the size that holds no data blocks on the disk.
  std::string WriteSparse(unsigned long long qwSize, const std::string& strName) {
    const std::string strPath = WriteFirmware({}, strName);
    EXPECT_EQ(::truncate(strPath.c_str(), static_cast<off_t>(qwSize)), 0);
    return strPath;
  }
  static unsigned long long FileSize(const std::string& strPath) {
    struct stat st {};
    return ::stat(strPath.c_str(), &st) == 0 ? static_cast<unsigned long long>(st.st_size) : 0;
  }
};

TEST(DownloadCrc, IsKermitWithItsCheckValue) {
  const BYTE abyDigits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(CDownloaderTx::Crc16Kermit(abyDigits, sizeof abyDigits), 0x2189);
  const BYTE abySizeFrame[] = {0x02, 0x01, 0x00, 0x00, 0x00, 0x03};
  EXPECT_EQ(CDownloaderTx::Crc16Kermit(abySizeFrame, sizeof abySizeFrame), 0x3189);
  EXPECT_EQ(CDownloaderTx::Crc16Kermit(abyDigits, 0), 0x0000);
}

TEST_F(DownloadProtocol, OneByteFileGoesOutAsTheExactTranscript) {
  CFakeDownload run;
  run.Start(WriteFirmware({0xAB}));
  ASSERT_TRUE(run.WaitForEnd());
  const std::vector<Bytes> expected = {
      {0x02, 0x10, 0x00, 0x00, 0x3D, 0x40, 0x7E},  // start command 0x1002, link-framed
      {0x02, 0x01, 0x00, 0x00, 0x00, 0x03}, {0x89, 0x31},  // size 1
      {0x02, 0x01, 0x00, 0xAB, 0x03},       {0xFF, 0x73},  // one data frame, q = 0: one write
      {0x02, 0x01, 0xD9, 0x1B, 0x03},       {0x80, 0x5A},  // file CRC 0x1BD9
  };
  EXPECT_EQ(run.Writes(), expected);
  const std::vector<std::string> texts = {kInitialising, kPreparing, kUpdating, kCompleted};
  EXPECT_EQ(run.Messages(), texts);
  EXPECT_EQ(run.Percents(), std::vector<int>{100});
}

TEST_F(DownloadProtocol, DataFramesAreWrittenInEightSlicesARemainderAndTheCrc) {
  const struct {
    size_t nFileSize;
    std::vector<size_t> writeSizes;
  } cases[] = {
      {256, {32, 32, 32, 32, 32, 32, 32, 32, 4, 2}},
      {100, {13, 13, 13, 13, 13, 13, 13, 13, 2}},
      {3, {7, 2}},
      // Two whole blocks and no empty frame after them.
      {512, {32, 32, 32, 32, 32, 32, 32, 32, 4, 2, 32, 32, 32, 32, 32, 32, 32, 32, 4, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nFileSize);
    CFakeDownload run;
    const Bytes content = Pattern(c.nFileSize);
    run.Start(WriteFirmware(content));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(DataWriteSizes(run.Writes()), c.writeSizes);
    EXPECT_EQ(run.m_module.CountOf(FRAME_DATA), static_cast<int>((c.nFileSize + 255) / 256));
    // The slices put together are the frames: the content comes out whole.
    Bytes sent;
    for (const FakeFrame& frame : run.m_module.Frames()) {
      if (frame.eKind == FRAME_DATA) sent.insert(sent.end(), frame.bytes.begin() + 3, frame.bytes.end() - 3);
    }
    EXPECT_EQ(sent, content);
    EXPECT_EQ(run.LastMessage(), kCompleted);
  }
}

TEST_F(DownloadProtocol, PercentagesFollowTheBlocksSent) {
  const struct {
    size_t nFileSize;
    std::vector<int> percents;
  } cases[] = {
      {1000, {25, 51, 76, 100}},
      {257, {99, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nFileSize);
    CFakeDownload run;
    run.Start(WriteFirmware(Pattern(c.nFileSize)));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Percents(), c.percents);
    // Repeats are passed on once: one "updating" text however many blocks.
    const std::vector<std::string> texts = {kInitialising, kPreparing, kUpdating, kCompleted};
    EXPECT_EQ(run.Messages(), texts);
  }
}

// Every frame that is never acknowledged is sent as often as its step
// allows, its step's wait apart, with the re-send texts counting down, and
// the run ends with the step's failure text and sends nothing more. Other frames are acknowledged;
// a slow scheduler may cost them a re-send, which the checks allow.
TEST_F(DownloadProtocol, AFrameNeverAcknowledgedIsSentUntilItsAttemptsAreUsedUp) {
  const struct {
    const char* pszName;
    FrameKind eKind;
    int nBlock;
    int nSends;
    DWORD dwWaitMs;
    const char* pszFailure;
    std::vector<int> percents;
  } cases[] = {
      {"size", FRAME_SIZE, 0, 50, 300, kFailed, {}},
      {"second block", FRAME_DATA, 2, 5, 10000, kFailed, {42, 85}},
      {"file CRC", FRAME_CHECKSUM, 0, 5, 500, kChecksumFailed, {42, 85, 100}},
  };
  SetClockScale(25.0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    CFakeDownload run;
    run.m_module.SetPolicy(
        [&](const FakeFrame& frame) { return !(frame.eKind == c.eKind && (c.nBlock == 0 || frame.nBlock == c.nBlock)); });
    run.Start(WriteFirmware(Pattern(600)));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.m_module.CountOf(c.eKind, c.nBlock), c.nSends);
    EXPECT_EQ(run.LastMessage(), c.pszFailure);
    std::vector<std::string> countdown;
    for (int nLeft = c.nSends - 1; nLeft >= 1; --nLeft) countdown.push_back(Resending(nLeft));
    countdown.push_back(c.pszFailure);
    std::vector<std::string> tail = MessagesAfter(run.Messages(), Resending(c.nSends - 1));
    EXPECT_EQ(tail, countdown);
    EXPECT_EQ(run.Percents(), c.percents);
    // Nothing follows the failing frame.
    const std::vector<FakeFrame> frames = run.m_module.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back().eKind, c.eKind);
    // A re-send follows a whole wait; the typical gap is the wait and the
    // re-send's own writes, whatever a busy scheduler adds to a few.
    std::vector<DWORD> gaps;
    for (size_t i = 1; i < frames.size(); ++i) {
      if (frames[i].eKind == c.eKind && frames[i].nAttempt > 1) gaps.push_back(frames[i].dwTick - frames[i - 1].dwTick);
    }
    ASSERT_EQ(gaps.size(), static_cast<size_t>(c.nSends - 1));
    for (DWORD dwGap : gaps) EXPECT_GE(dwGap, c.dwWaitMs);
    std::sort(gaps.begin(), gaps.end());
    EXPECT_LT(gaps[gaps.size() / 2], c.dwWaitMs + c.dwWaitMs / 2);
  }
}

// A stop during any wait ends the run at once with the stop text; the
// logic thread has ended before the receiver closes the port.
TEST_F(DownloadProtocol, AStopInAnyWaitEndsTheRunWithTheStopText) {
  const struct {
    const char* pszName;
    FrameKind eKind;
  } cases[] = {{"size", FRAME_SIZE}, {"data", FRAME_DATA}, {"file CRC", FRAME_CHECKSUM}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    CFakeDownload run;
    run.m_module.SetPolicy([&](const FakeFrame& frame) { return frame.eKind != c.eKind; });
    run.Start(WriteFirmware(Pattern(300)));
    ASSERT_TRUE(run.m_module.WaitFor(c.eKind, 0, 20000));
    run.Stop();
    EXPECT_TRUE(run.m_pRx->IsDone());
    EXPECT_EQ(run.LastMessage(), kStopped);
    const size_t nWrites = run.Writes().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(run.Writes().size(), nWrites);
  }
}

// An acknowledgement that is already there when a new frame goes out was
// meant for something else: the new frame waits for its own.
TEST_F(DownloadProtocol, AnAcknowledgementLeftOverBeforeAFrameDoesNotAcknowledgeIt) {
  CFakeDownload run;
  // The stray 0x55 is read while the first text is being shown.
  run.m_pty.PeerWrite({0x55});
  run.m_callback.OnFirstMessage([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
  run.m_module.SetPolicy([](const FakeFrame& frame) { return frame.eKind != FRAME_SIZE || frame.nAttempt > 1; });
  run.Start(WriteFirmware({0xAB}));
  ASSERT_TRUE(run.WaitForEnd());
  EXPECT_EQ(run.m_module.CountOf(FRAME_SIZE), 2);
  const std::vector<std::string> texts = {kInitialising, kPreparing, Resending(49), kPreparing, kUpdating, kCompleted};
  EXPECT_EQ(run.Messages(), texts);
}

// The file is held from the size step on, and the file-CRC frame vouches
// only for the file as it was sent and still is (the change is made by the
// fake module as it takes the frame named): a file cut short under the held
// open ends the data step before the missing bytes; one grown, rewritten in
// place, replaced or removed meanwhile goes out as the held open reads it,
// and then fails the file-CRC step with no file-CRC frame sent. A rewrite
// with the same bytes changes nothing and completes.
TEST_F(DownloadProtocol, OnlyTheFileAsItWasSentAndStillIsCompletesTheDownload) {
  const Bytes content = Pattern(600);
  const Bytes other(600, 0x5A);
  Bytes mixed(content.begin(), content.begin() + 256);
  mixed.insert(mixed.end(), other.begin() + 256, other.end());
  const auto Prefix = [&](size_t nSize) {
    return Bytes(content.begin(), content.begin() + static_cast<std::ptrdiff_t>(nSize));
  };
  // What cp onto an existing file does: the same file, cut and written anew.
  const auto Rewrite = [](const std::string& strPath, const Bytes& bytes) {
    std::ofstream(strPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  const struct {
    const char* pszName;
    FrameKind eWhen;  // the change is made as this frame is taken, once
    std::function<void(const std::string&)> change;
    Bytes sent;
    const char* pszLastText;
  } cases[] = {
      {"cut to 300 bytes before its data", FRAME_SIZE,
       [](const std::string& strPath) { ASSERT_EQ(::truncate(strPath.c_str(), 300), 0); }, Prefix(256), kFailed},
      {"cut to 512 bytes before its data", FRAME_SIZE,
       [](const std::string& strPath) { ASSERT_EQ(::truncate(strPath.c_str(), 512), 0); }, Prefix(512), kFailed},
      {"grown before its data", FRAME_SIZE,
       [&](const std::string& strPath) {
         std::ofstream(strPath, std::ios::binary | std::ios::app).write(reinterpret_cast<const char*>(other.data()), 100);
       },
       content, kChecksumFailed},
      {"replaced before its data", FRAME_SIZE,
       [&](const std::string& strPath) {
         ASSERT_EQ(::rename(WriteFirmware(other, "other.bin").c_str(), strPath.c_str()), 0);
       },
       content, kChecksumFailed},
      {"replaced after its first block", FRAME_DATA,
       [&](const std::string& strPath) {
         ASSERT_EQ(::rename(WriteFirmware(other, "other.bin").c_str(), strPath.c_str()), 0);
       },
       content, kChecksumFailed},
      {"removed after its first block", FRAME_DATA, [](const std::string& strPath) { ::unlink(strPath.c_str()); },
       content, kChecksumFailed},
      {"rewritten in place after its first block", FRAME_DATA,
       [&](const std::string& strPath) { Rewrite(strPath, other); }, mixed, kChecksumFailed},
      {"rewritten in place with its own bytes after its first block", FRAME_DATA,
       [&](const std::string& strPath) { Rewrite(strPath, content); }, content, kCompleted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pszName);
    CFakeDownload run;
    const std::string strPath = WriteFirmware(content);
    bool bChanged = false;
    run.m_module.SetPolicy([&](const FakeFrame& frame) {
      if (frame.eKind == c.eWhen && !bChanged) {
        bChanged = true;
        c.change(strPath);
      }
      return true;
    });
    run.Start(strPath);
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_TRUE(bChanged);
    const std::vector<FakeFrame> frames = run.m_module.Frames();
    Bytes sent;
    const FakeFrame* pChecksum = nullptr;
    for (const FakeFrame& frame : frames) {
      if (frame.eKind == FRAME_DATA) sent.insert(sent.end(), frame.bytes.begin() + 3, frame.bytes.end() - 3);
      if (frame.eKind == FRAME_CHECKSUM) pChecksum = &frame;
    }
    // The size frame announced the size the file had when it opened.
    const std::vector<Bytes> writes = run.Writes();
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[1], (Bytes{0x02, 0x58, 0x02, 0x00, 0x00, 0x03}));
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(run.LastMessage(), c.pszLastText);
    if (std::string(c.pszLastText) == kCompleted) {
      ASSERT_NE(pChecksum, nullptr);
      const WORD wCarried = static_cast<WORD>(pChecksum->bytes[2] | (pChecksum->bytes[3] << 8));
      EXPECT_EQ(wCarried, CDownloaderTx::Crc16Kermit(sent.data(), static_cast<WORD>(sent.size())));
    } else {
      // The module is never handed a CRC for what it got.
      EXPECT_EQ(pChecksum, nullptr);
      EXPECT_EQ(frames.back().eKind, FRAME_DATA);
    }
  }
}

// A size the size frame's four bytes cannot hold (4 GiB and more, sparse
// files here) is refused like a missing or empty file, before any frame of
// the file; the file stays where it is.
TEST_F(DownloadProtocol, AFileThatDoesNotOpenIsEmptyOrTooLargeEndsTheRunAfterTheStartCommand) {
  const struct {
    std::string strPath;
    std::string strText;
  } cases[] = {
      {m_strFolder + "/gone.bin", "화일을 열 수 없습니다. [" + m_strFolder + "/gone.bin]"},
      {WriteFirmware({}, "empty.bin"), "화일 사이즈가 0 입니다. [" + m_strFolder + "/empty.bin]"},
      {WriteSparse(kFourGiB, "4g.bin"), "화일 사이즈가 너무 큽니다. [" + m_strFolder + "/4g.bin]"},
      {WriteSparse(kFourGiB + 1024, "4g1k.bin"), "화일 사이즈가 너무 큽니다. [" + m_strFolder + "/4g1k.bin]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.strPath);
    CFakeDownload run;
    // The controller's own check is passed by a file that is there then.
    const std::string strCheckPath = WriteFirmware({0x01}, "check.bin");
    ASSERT_TRUE(run.m_ctrl.Open(&run.m_callback, CFakeDownload::kPort, 115200, Utf8ToWide(strCheckPath)));
    run.m_pRx = std::make_unique<CRecordingRx>(&run.m_ctrl, CFakeDownload::kPort, Utf8ToWide(c.strPath), &run.m_module);
    ASSERT_TRUE(run.m_pRx->CWorkerThread::Start(0));
    ASSERT_TRUE(run.WaitForEnd());
    EXPECT_EQ(run.Writes().size(), 1u);
    const std::vector<std::string> texts = {kInitialising, c.strText};
    EXPECT_EQ(run.Messages(), texts);
  }
  EXPECT_EQ(FileSize(m_strFolder + "/4g1k.bin"), kFourGiB + 1024);
}

// The largest size the frame holds is announced whole.
TEST_F(DownloadProtocol, AFileOfFourGiBLessOneIsAnnouncedWhole) {
  CFakeDownload run;
  run.Start(WriteSparse(kFourGiB - 1, "4g-1.bin"));
  ASSERT_TRUE(run.m_module.WaitFor(FRAME_DATA, 1, 20000));
  run.Stop();
  const std::vector<Bytes> writes = run.Writes();
  ASSERT_GE(writes.size(), 3u);
  EXPECT_EQ(writes[1], (Bytes{0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x03}));
  EXPECT_EQ(writes[2], (Bytes{0x76, 0x33}));
}

}  // namespace
