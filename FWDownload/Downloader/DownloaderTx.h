// The logic thread of one firmware download: the start command, the file
// size, the file in blocks of at most 256 bytes and the CRC of the whole
// file, each frame re-sent until the module acknowledges it with 0x55 or its
// attempts are used up. Bytes go out through the receiver, which also turns
// the module's acknowledgements into its event; texts and percentages go to
// the controller. The run happens once and the thread ends by itself. The
// receive thread creates, starts, stops and deletes it; the manager thread
// reads IsDone.
//
// The file is opened once, by the size step, and held until the run ends:
// the size announced and the blocks sent come from that one open, and a file
// cut short fails at the first block it lacks. The file-CRC frame vouches
// for the image, so it goes out only for the file as it was sent and still
// is: of the announced size, read again whole through the held open to the
// CRC of the bytes sent, and still the file its path names. A file grown,
// rewritten in place, replaced or removed meanwhile fails the step instead.
#pragma once

#include <functional>
#include <memory>

#include "CommonFiles/Thread/WorkerThread.h"
#include "Platform/Core/CString.h"
#include "Platform/Kernel/File.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Kernel/KernelTypes.h"

class CDownloaderRx;

// The text that reports a completed download, and the only sign of one.
constexpr LPCTSTR DOWNLOAD_COMPLETED_TEXT = L"보른 펌웨어 업데이트가 완료되었습니다. 3초후에 재부팅됩니다.";

class CDownloaderTx : public CWorkerThread {
 public:
  // A data frame goes out in this many slices, each write followed by the
  // pause the module needs.
  static constexpr int kSliceCount = 8;
  static constexpr DWORD kSlicePauseMs = 10;
  // Sends of each frame, the first one included.
  static constexpr int kSizeAttempts = 50;
  static constexpr int kBlockAttempts = 5;
  static constexpr int kChecksumAttempts = 5;

  CDownloaderTx(CDownloaderRx* pRx, DWORD dwCommand);
  // Stops the thread before the members go.
  ~CDownloaderTx() override;

  // A thread that does not start has ended at once: there is no download to
  // wait for, and the object stays until the receiver stops as any other.
  BOOL Start();

  int Run() override;
  BOOL IsDone();

  void SendStartCommand();
  BOOL SendSizeFrame();
  BOOL SendDataBlocks();
  void SendChecksumFrame();

  static WORD Crc16Kermit(const BYTE* pData, WORD wLength);
  // The CRC of the open file read again from its start; FALSE when it does
  // not read as exactly dwSize bytes.
  static BOOL FileCrc16(HANDLE hFile, DWORD dwSize, WORD* pwCrc);
  // The whole size, also where the size frame cannot announce it.
  static ULONGLONG GetFileSizeOf(HANDLE hFile);

 private:
  enum AckResult { ACK_STOPPED, ACK_RECEIVED, ACK_TIMED_OUT };
  struct FileCloser {
    void operator()(HANDLE hFile) const { CloseHandle(hFile); }
  };

  // The one way every frame goes out: written, reported as sent, then waited
  // for dwWaitMs; on every time-out but the last the frame is written again
  // and the re-send reported with the sends still left. nAttempts counts the
  // first send too. ACK_TIMED_OUT: the last wait went unanswered.
  AckResult SendUntilAcknowledged(const std::function<void()>& writeFrame, const std::function<void()>& reportSent,
                                  DWORD dwWaitMs, int nAttempts);
  AckResult WaitForAck(DWORD dwTimeoutMs);
  // A frame and its CRC as two writes.
  void WriteFrame(const BYTE* pFrame, int nLength, const BYTE* pCrc);
  // A data frame in eight slices, its remainder and its CRC, each write
  // followed by the pause the module needs.
  void WriteSlicedFrame(const BYTE* pFrame, int nLength, const BYTE* pCrc);
  // Whether the held file is still the image the data frames made: what the
  // file-CRC frame may vouch for. Then m_file is the file as it was found.
  BOOL IsFileAsSent();
  // A new frame is acknowledged only by what the module answers to it.
  void ForgetStaleAck();
  void Report(LPCTSTR pszMessage);
  // The share of the file sent so far, reported before the block's answer.
  void ReportProgress(DWORD dwSent);
  void ReportResend(int nLeft);

  CDownloaderRx* m_pRx;
  int m_nPort;
  DWORD m_dwFileSize;
  DWORD m_dwCommand;
  LONG m_nFinished;
  // Open from the size step to the end of the run, and which file it is.
  std::unique_ptr<void, FileCloser> m_pFile;
  BY_HANDLE_FILE_INFORMATION m_file;
  // The CRC of the blocks sent, which the file-CRC frame carries.
  WORD m_wFileCrc;
};
