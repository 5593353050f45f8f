#include "FWDownload/Downloader/DownloaderTx.h"

#include <array>

#include "FWDownload/Downloader/DownloadFrameLayout.h"
#include "FWDownload/Downloader/DownloaderCtrl.h"
#include "FWDownload/Downloader/DownloaderRx.h"
#include "Platform/Core/Errors.h"
#include "Platform/Core/Trace.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/System/FileSystem.h"

namespace {

const wchar_t kTextInitialising[] = L"초기화 중입니다.";
const wchar_t kTextCannotOpenPath[] = L"화일을 열 수 없습니다. [%s]";
const wchar_t kTextEmptyFile[] = L"화일 사이즈가 0 입니다. [%s]";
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

WORD KermitUpdate(WORD wCrc, BYTE by) { return static_cast<WORD>((wCrc >> 8) ^ kKermitTable[(wCrc ^ by) & 0xFFu]); }

void PutWord(BYTE* pOut, WORD w) {
  pOut[0] = LOBYTE(w);
  pOut[1] = HIBYTE(w);
}

}  // namespace

CDownloaderTx::CDownloaderTx(CDownloaderRx* pRx, DWORD dwCommand)
    : m_pRx(pRx), m_nPort(1), m_dwFileSize(0), m_dwCommand(dwCommand), m_nFinished(0) {}

CDownloaderTx::~CDownloaderTx() { Stop(); }

int CDownloaderTx::Run() {
  const DWORD dwThreadId = GetCurrentThreadId();
  if (m_pRx != nullptr && m_pRx->GetCtrl() != nullptr) {
    m_nPort = m_pRx->GetCtrl()->GetPort();
    TRACE(L"%s : QZ Downloader Logic Thread [0x%x] is started for [COM %d].\r\n", L"DNLD_TX", dwThreadId, m_nPort);
    SendStartCommand();
    if (SendSizeFrame() && SendDataBlocks()) SendChecksumFrame();
  }
  TRACE(L"%s : QZ Downloader Logic Thread [0x%x] is stopped for [COM %d].\r\n", L"DNLD_TX", dwThreadId, m_nPort);
  InterlockedIncrement(&m_nFinished);
  return 1;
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
  FILE* pFile = _wfopen(strPath, L"rb");
  CString strText;
  if (pFile == nullptr) {
    strText.Format(kTextCannotOpenPath, strPath.GetString());
    Report(strText);
    return FALSE;
  }
  m_dwFileSize = GetFileSizeOf(pFile);
  std::fclose(pFile);
  if (m_dwFileSize == 0) {
    strText.Format(kTextEmptyFile, strPath.GetString());
    Report(strText);
    return FALSE;
  }

  BYTE abyFrame[DOWNLOAD_SIZE_FRAME_BYTES] = {DOWNLOAD_FRAME_START};
  PutWord(abyFrame + 1, LOWORD(m_dwFileSize));
  PutWord(abyFrame + 3, HIWORD(m_dwFileSize));
  abyFrame[5] = DOWNLOAD_FRAME_END;
  BYTE abyCrc[2];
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
  FILE* pFile = _wfopen(m_pRx->GetFilePath(), L"rb");
  if (pFile == nullptr) {
    Report(kTextCannotOpen);
    return FALSE;
  }
  DWORD dwSent = 0;
  BYTE abyFrame[DOWNLOAD_DATA_HEADER_BYTES + DOWNLOAD_BLOCK_BYTES + 1];
  for (;;) {
    const size_t nRead = std::fread(abyFrame + DOWNLOAD_DATA_HEADER_BYTES, 1, DOWNLOAD_BLOCK_BYTES, pFile);
    if (nRead == 0) {
      // A read that fails is no end of the file: the module would take a
      // short image for a whole one.
      const bool bFailed = std::ferror(pFile) != 0;
      std::fclose(pFile);
      if (bFailed) Report(kTextFailed);
      return bFailed ? FALSE : TRUE;
    }
    const WORD wCount = static_cast<WORD>(nRead);
    abyFrame[0] = DOWNLOAD_FRAME_START;
    PutWord(abyFrame + 1, wCount);
    abyFrame[DOWNLOAD_DATA_HEADER_BYTES + wCount] = DOWNLOAD_FRAME_END;
    const int nLength = DOWNLOAD_DATA_HEADER_BYTES + wCount + 1;
    BYTE abyCrc[2];
    PutWord(abyCrc, Crc16Kermit(abyFrame, static_cast<WORD>(nLength)));

    dwSent += wCount;
    const auto reportSent = [&] {
      Report(kTextUpdating);
      ReportProgress(dwSent);
    };
    const AckResult eResult = SendUntilAcknowledged([&] { WriteSlicedFrame(abyFrame, nLength, abyCrc); }, reportSent,
                                                    DOWNLOAD_BLOCK_WAIT_MS, kBlockAttempts);
    if (eResult != ACK_RECEIVED) {
      std::fclose(pFile);
      Report(eResult == ACK_STOPPED ? kTextStopped : kTextFailed);
      return FALSE;
    }
  }
}

void CDownloaderTx::SendChecksumFrame() {
  const CString strPath = m_pRx->GetFilePath();
  BOOL bRead = FALSE;
  const WORD wFileCrc = FileCrc16(strPath, &bRead);
  TRACE(L"File name : |%s|\r\n", strPath.GetString());
  if (!bRead) {
    // A CRC of 0 for a file that could not be read would be checked against
    // an image it does not describe.
    Report(kTextCannotOpen);
    return;
  }

  BYTE abyFrame[DOWNLOAD_CHECKSUM_FRAME_BYTES] = {DOWNLOAD_FRAME_START, DOWNLOAD_CHECKSUM_TAG};
  PutWord(abyFrame + 2, wFileCrc);
  abyFrame[4] = DOWNLOAD_FRAME_END;
  BYTE abyCrc[2];
  PutWord(abyCrc, Crc16Kermit(abyFrame, sizeof abyFrame));

  const AckResult eResult = SendUntilAcknowledged([&] { WriteFrame(abyFrame, sizeof abyFrame, abyCrc); },
                                                  [&] { Report(kTextUpdating); }, DOWNLOAD_CHECKSUM_WAIT_MS,
                                                  kChecksumAttempts);
  if (eResult == ACK_RECEIVED) {
    Report(DOWNLOAD_COMPLETED_TEXT);
  } else {
    Report(eResult == ACK_STOPPED ? kTextStopped : kTextChecksumFailed);
  }
}

WORD CDownloaderTx::Crc16Kermit(const BYTE* pData, WORD wLength) {
  WORD wCrc = 0;
  for (WORD i = 0; i < wLength; ++i) wCrc = KermitUpdate(wCrc, pData[i]);
  return wCrc;
}

WORD CDownloaderTx::FileCrc16(LPCTSTR pszPath, BOOL* pbRead) {
  if (pbRead != nullptr) *pbRead = FALSE;
  FILE* pFile = _wfopen(pszPath, L"rb");
  if (pFile == nullptr) return 0;
  const DWORD dwSize = GetFileSizeOf(pFile);
  WORD wCrc = 0;
  DWORD dwDone = 0;
  for (; dwDone < dwSize; ++dwDone) {
    const int nByte = std::fgetc(pFile);
    if (nByte == EOF) break;
    wCrc = KermitUpdate(wCrc, static_cast<BYTE>(nByte));
  }
  std::fclose(pFile);
  if (pbRead != nullptr) *pbRead = dwDone == dwSize ? TRUE : FALSE;
  return wCrc;
}

DWORD CDownloaderTx::GetFileSizeOf(FILE* pFile) {
  const long lPosition = std::ftell(pFile);
  std::fseek(pFile, 0, SEEK_END);
  const long lSize = std::ftell(pFile);
  std::fseek(pFile, lPosition, SEEK_SET);
  return lSize > 0 ? static_cast<DWORD>(lSize) : 0;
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
  m_pRx->WriteRaw(pCrc, 2);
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
  m_pRx->WriteRaw(pCrc, 2);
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
