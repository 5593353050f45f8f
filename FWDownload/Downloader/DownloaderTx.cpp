#include "FWDownload/Downloader/DownloaderTx.h"

#include <algorithm>
#include <array>

#include "FWDownload/Downloader/DownloadFrameLayout.h"
#include "FWDownload/Downloader/DownloaderCtrl.h"
#include "FWDownload/Downloader/DownloaderRx.h"
#include "FWDownload/FileIdentity.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/Kernel/Thread.h"

namespace {

const wchar_t kTextInitialising[] = L"초기화 중입니다.";
const wchar_t kTextCannotOpenPath[] = L"화일을 열 수 없습니다. [%s]";
const wchar_t kTextEmptyFile[] = L"화일 사이즈가 0 입니다. [%s]";
const wchar_t kTextTooLarge[] = L"화일 사이즈가 너무 큽니다. [%s]";
const wchar_t kTextPreparing[] = L"보른 펌웨어 업데이트 준비중입니다.";
const wchar_t kTextCannotOpen[] = L"화일을 열 수 없습니다.";
const wchar_t kTextUpdating[] = L"보른 펌웨어 업데이트 중입니다.";
const wchar_t kTextResending[] = L"재 전송 중입니다. %d 남음.";
const wchar_t kTextStopped[] = L"보른 펌웨어 업데이트가 중지되었습니다.";
const wchar_t kTextFailed[] = L"보른 펌웨어 업데이트에 실패 했습니다.";
const wchar_t kTextChecksumFailed[] = L"보른 펌웨어 업데이트가 실패 했습니다.";

// CRC-16/KERMIT: polynomial 0x1021 bit-reflected, initial value 0.
constexpr std::array<WORD, 256> MakeKermitTable() {
  std::array<WORD, 256> table = {};
  for (unsigned n = 0; n < 256; ++n) {
    unsigned crc = n;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) != 0 ? (crc >> 1) ^ 0x8408u : crc >> 1;
    table[n] = static_cast<WORD>(crc);
  }
  return table;
}
constexpr std::array<WORD, 256> kKermitTable = MakeKermitTable();

// The CRC wCrc continued over the bytes.
WORD KermitAdd(WORD wCrc, const BYTE* pData, size_t nCount) {
  for (size_t i = 0; i < nCount; ++i) wCrc = static_cast<WORD>((wCrc >> 8) ^ kKermitTable[(wCrc ^ pData[i]) & 0xFFu]);
  return wCrc;
}

void PutWord(BYTE* pOut, WORD w) {
  pOut[0] = LOBYTE(w);
  pOut[1] = HIBYTE(w);
}

}  // namespace

CDownloaderTx::CDownloaderTx(CDownloaderRx* pRx, DWORD dwCommand)
    : m_pRx(pRx), m_nPort(1), m_dwFileSize(0), m_dwCommand(dwCommand), m_nFinished(0), m_file{}, m_wFileCrc(0) {}

CDownloaderTx::~CDownloaderTx() { Stop(); }

int CDownloaderTx::Run() {
  const DWORD dwThreadId = GetCurrentThreadId();
  if (m_pRx != nullptr && m_pRx->GetCtrl() != nullptr) {
    m_nPort = m_pRx->GetCtrl()->GetPort();
    TRACE(L"%s : QZ Downloader Logic Thread [0x%x] is started for [COM %d].\r\n", L"DNLD_TX", dwThreadId, m_nPort);
    SendStartCommand();
    if (SendSizeFrame() && SendDataBlocks()) SendChecksumFrame();
  }
  m_pFile.reset();
  TRACE(L"%s : QZ Downloader Logic Thread [0x%x] is stopped for [COM %d].\r\n", L"DNLD_TX", dwThreadId, m_nPort);
  InterlockedIncrement(&m_nFinished);
  return 1;
}

BOOL CDownloaderTx::Start() {
  if (CWorkerThread::Start(0)) return TRUE;
  InterlockedIncrement(&m_nFinished);
  return FALSE;
}

BOOL CDownloaderTx::IsDone() { return InterlockedCompareExchange(&m_nFinished, 0, 0) == 1; }

void CDownloaderTx::SendStartCommand() {
  Report(kTextInitialising);
  BYTE abyCommand[4];
  PutWord(abyCommand, LOWORD(m_dwCommand));
  PutWord(abyCommand + 2, HIWORD(m_dwCommand));
  m_pRx->SendFrame(abyCommand, sizeof abyCommand);
}

BOOL CDownloaderTx::SendSizeFrame() {
  m_dwFileSize = 0;
  const CString strPath = m_pRx->GetFilePath();
  // No read-ahead: each block is read as it goes out, so that a file cut
  // short under the download fails at the first block it no longer has.
  const HANDLE hFile = CreateFile(strPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  m_pFile.reset(hFile == INVALID_HANDLE_VALUE ? nullptr : hFile);
  CString strText;
  if (m_pFile == nullptr || !GetFileInformationByHandle(m_pFile.get(), &m_file)) {
    m_pFile.reset();
    strText.Format(kTextCannotOpenPath, strPath.GetString());
    Report(strText);
    return FALSE;
  }
  const ULONGLONG qwSize = GetFileSizeOf(m_pFile.get());
  if (qwSize == 0 || qwSize > DOWNLOAD_MAX_FILE_BYTES) {
    // Cut to four bytes, a larger size would announce another file.
    strText.Format(qwSize == 0 ? kTextEmptyFile : kTextTooLarge, strPath.GetString());
    Report(strText);
    return FALSE;
  }
  m_dwFileSize = static_cast<DWORD>(qwSize);

  BYTE abyFrame[DOWNLOAD_SIZE_FRAME_BYTES] = {DOWNLOAD_FRAME_START};
  PutWord(abyFrame + 1, LOWORD(m_dwFileSize));
  PutWord(abyFrame + 3, HIWORD(m_dwFileSize));
  abyFrame[5] = DOWNLOAD_FRAME_END;
  BYTE abyCrc[DOWNLOAD_CRC_BYTES];
  PutWord(abyCrc, Crc16Kermit(abyFrame, sizeof abyFrame));

  const AckResult eResult = SendUntilAcknowledged([&] { WriteFrame(abyFrame, sizeof abyFrame, abyCrc); },
                                                  [&] { Report(kTextPreparing); }, DOWNLOAD_SIZE_WAIT_MS, kSizeAttempts);
  if (eResult == ACK_RECEIVED) {
    Report(kTextPreparing);
    return TRUE;
  }
  Report(eResult == ACK_STOPPED ? kTextStopped : kTextFailed);
  return FALSE;
}

BOOL CDownloaderTx::SendDataBlocks() {
  if (m_pFile == nullptr) {
    Report(kTextCannotOpen);
    return FALSE;
  }
  m_wFileCrc = 0;
  DWORD dwSent = 0;
  BYTE abyFrame[DOWNLOAD_DATA_HEADER_BYTES + DOWNLOAD_BLOCK_BYTES + 1];
  BYTE* const pBlock = abyFrame + DOWNLOAD_DATA_HEADER_BYTES;
  while (dwSent < m_dwFileSize) {
    const WORD wCount = static_cast<WORD>(std::min(DOWNLOAD_BLOCK_BYTES, m_dwFileSize - dwSent));
    DWORD dwRead = 0;
    if (!ReadFile(m_pFile.get(), pBlock, wCount, &dwRead, nullptr) || dwRead != wCount) {
      // The file ended before the size announced, or its read failed: the
      // module would take a short image for a whole one.
      Report(kTextFailed);
      return FALSE;
    }
    abyFrame[0] = DOWNLOAD_FRAME_START;
    PutWord(abyFrame + 1, wCount);
    pBlock[wCount] = DOWNLOAD_FRAME_END;
    const int nLength = DOWNLOAD_DATA_HEADER_BYTES + wCount + 1;
    BYTE abyCrc[DOWNLOAD_CRC_BYTES];
    PutWord(abyCrc, Crc16Kermit(abyFrame, static_cast<WORD>(nLength)));
    m_wFileCrc = KermitAdd(m_wFileCrc, pBlock, wCount);

    dwSent += wCount;
    const auto reportSent = [&] {
      Report(kTextUpdating);
      ReportProgress(dwSent);
    };
    const AckResult eResult = SendUntilAcknowledged([&] { WriteSlicedFrame(abyFrame, nLength, abyCrc); }, reportSent,
                                                    DOWNLOAD_BLOCK_WAIT_MS, kBlockAttempts);
    if (eResult != ACK_RECEIVED) {
      Report(eResult == ACK_STOPPED ? kTextStopped : kTextFailed);
      return FALSE;
    }
  }
  return TRUE;
}

void CDownloaderTx::SendChecksumFrame() {
  TRACE(L"File name : |%s|\r\n", m_pRx->GetFilePath().GetString());
  if (!IsFileAsSent()) {
    TRACE(L"%s : The F/W file is no longer the one sent [%s].\r\n", L"DNLD_TX", m_pRx->GetFilePath().GetString());
    Report(kTextChecksumFailed);
    return;
  }
  BYTE abyFrame[DOWNLOAD_CHECKSUM_FRAME_BYTES] = {DOWNLOAD_FRAME_START, DOWNLOAD_CHECKSUM_TAG};
  PutWord(abyFrame + 2, m_wFileCrc);
  abyFrame[4] = DOWNLOAD_FRAME_END;
  BYTE abyCrc[DOWNLOAD_CRC_BYTES];
  PutWord(abyCrc, Crc16Kermit(abyFrame, sizeof abyFrame));

  const AckResult eResult = SendUntilAcknowledged([&] { WriteFrame(abyFrame, sizeof abyFrame, abyCrc); },
                                                  [&] { Report(kTextUpdating); }, DOWNLOAD_CHECKSUM_WAIT_MS,
                                                  kChecksumAttempts);
  if (eResult == ACK_RECEIVED) {
    m_pRx->GetCtrl()->SetSentFile(SentFirmware{m_file, m_wFileCrc});
    Report(DOWNLOAD_COMPLETED_TEXT);
  } else {
    Report(eResult == ACK_STOPPED ? kTextStopped : kTextChecksumFailed);
  }
}

BOOL CDownloaderTx::IsFileAsSent() {
  BY_HANDLE_FILE_INFORMATION now;
  if (!GetFileInformationByHandle(m_pFile.get(), &now)) return FALSE;
  const ULONGLONG qwSize = (static_cast<ULONGLONG>(now.nFileSizeHigh) << 32) | now.nFileSizeLow;
  WORD wCrc = 0;
  // The name last, closest to the frame it lets go out.
  if (qwSize != m_dwFileSize || !FileCrc16(m_pFile.get(), m_dwFileSize, &wCrc) || wCrc != m_wFileCrc ||
      !PathOpensFile(m_pRx->GetFilePath(), now)) {
    return FALSE;
  }
  m_file = now;
  return TRUE;
}

WORD CDownloaderTx::Crc16Kermit(const BYTE* pData, WORD wLength) { return KermitAdd(0, pData, wLength); }

BOOL CDownloaderTx::FileCrc16(HANDLE hFile, DWORD dwSize, WORD* pwCrc) {
  if (SetFilePointer(hFile, 0, nullptr, FILE_BEGIN) != 0) return FALSE;
  BYTE abyBlock[DOWNLOAD_BLOCK_BYTES];
  WORD wCrc = 0;
  for (DWORD dwDone = 0; dwDone < dwSize;) {
    const DWORD dwWanted = std::min(DOWNLOAD_BLOCK_BYTES, dwSize - dwDone);
    DWORD dwRead = 0;
    if (!ReadFile(hFile, abyBlock, dwWanted, &dwRead, nullptr) || dwRead != dwWanted) return FALSE;
    wCrc = KermitAdd(wCrc, abyBlock, dwRead);
    dwDone += dwRead;
  }
  // Nor any byte after the size.
  DWORD dwRead = 0;
  if (!ReadFile(hFile, abyBlock, 1, &dwRead, nullptr) || dwRead != 0) return FALSE;
  *pwCrc = wCrc;
  return TRUE;
}

ULONGLONG CDownloaderTx::GetFileSizeOf(HANDLE hFile) {
  DWORD dwHigh = 0;
  SetLastError(ERROR_SUCCESS);
  const DWORD dwLow = GetFileSize(hFile, &dwHigh);
  if (dwLow == INVALID_FILE_SIZE && GetLastError() != ERROR_SUCCESS) return 0;
  return (static_cast<ULONGLONG>(dwHigh) << 32) | dwLow;
}

CDownloaderTx::AckResult CDownloaderTx::SendUntilAcknowledged(const std::function<void()>& writeFrame,
                                                              const std::function<void()>& reportSent,
                                                              DWORD dwWaitMs, int nAttempts) {
  ForgetStaleAck();
  writeFrame();
  reportSent();
  for (;;) {
    const AckResult eResult = WaitForAck(dwWaitMs);
    if (eResult != ACK_TIMED_OUT || --nAttempts <= 0) return eResult;
    writeFrame();
    ReportResend(nAttempts);
  }
}

CDownloaderTx::AckResult CDownloaderTx::WaitForAck(DWORD dwTimeoutMs) {
  const HANDLE ahWait[2] = {m_hStopEvent, m_pRx->GetAckEvent()};
  switch (WaitForMultipleObjects(2, ahWait, FALSE, dwTimeoutMs)) {
    case WAIT_OBJECT_0:
      return ACK_STOPPED;
    case WAIT_OBJECT_0 + 1:
      return ACK_RECEIVED;
    case WAIT_TIMEOUT:
      return ACK_TIMED_OUT;
    default:
      // A wait that cannot be made counts as one that timed out, after the
      // same time, so that a lasting failure neither spins nor hangs.
      WaitForSingleObject(m_hStopEvent, dwTimeoutMs);
      return IsStopEventSet() ? ACK_STOPPED : ACK_TIMED_OUT;
  }
}

void CDownloaderTx::WriteFrame(const BYTE* pFrame, int nLength, const BYTE* pCrc) {
  m_pRx->WriteRaw(pFrame, static_cast<DWORD>(nLength));
  m_pRx->WriteRaw(pCrc, DOWNLOAD_CRC_BYTES);
}

void CDownloaderTx::WriteSlicedFrame(const BYTE* pFrame, int nLength, const BYTE* pCrc) {
  const int nSlice = nLength / kSliceCount;
  const int nRemainder = nLength % kSliceCount;
  if (nSlice >= 1) {
    for (int i = 0; i < kSliceCount; ++i) {
      m_pRx->WriteRaw(pFrame + i * nSlice, static_cast<DWORD>(nSlice));
      Sleep(kSlicePauseMs);
    }
  }
  if (nRemainder >= 1) {
    m_pRx->WriteRaw(pFrame + kSliceCount * nSlice, static_cast<DWORD>(nRemainder));
    Sleep(kSlicePauseMs);
  }
  m_pRx->WriteRaw(pCrc, DOWNLOAD_CRC_BYTES);
  Sleep(kSlicePauseMs);
}

void CDownloaderTx::ForgetStaleAck() { ResetEvent(m_pRx->GetAckEvent()); }

void CDownloaderTx::Report(LPCTSTR pszMessage) { m_pRx->GetCtrl()->SetMessage(pszMessage); }

void CDownloaderTx::ReportProgress(DWORD dwSent) {
  if (m_dwFileSize == 0) return;
  const int nPercent = static_cast<int>(static_cast<double>(dwSent) / static_cast<double>(m_dwFileSize) * 100.0);
  m_pRx->GetCtrl()->SetProgress(static_cast<BYTE>(nPercent));
}

void CDownloaderTx::ReportResend(int nLeft) {
  CString strText;
  strText.Format(kTextResending, nLeft);
  Report(strText);
}
