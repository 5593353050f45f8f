// The controller of one firmware download: it checks the file and the port,
// creates the receiver (which creates the logic thread) and passes the logic
// thread's status texts and percentages on to the update dialog, each only
// when it differs from the one before.
//
// Threads: the manager thread creates and deletes the controller and calls
// Open, Start, Stop and IsDone. SetMessage, SetProgress and SetSentFile are
// called on the logic thread only; it alone touches the last text and
// percentage, and the callback runs on it. The receiver exists from Start to
// Stop, and Stop returns only once the receive thread has stopped the logic
// thread and closed the port, so no call of the logic thread outlives the
// controller, and after Stop the manager thread may read GetSentFile.
#pragma once

#include <optional>

#include "FWDownload/FileIdentity.h"
#include "Platform/Core/CString.h"

class CDownloaderRx;
class IFWDownloaderCallback;

class CDownloaderCtrl {
 public:
  explicit CDownloaderCtrl(DWORD dwCommand);
  virtual ~CDownloaderCtrl();
  CDownloaderCtrl(const CDownloaderCtrl&) = delete;
  CDownloaderCtrl& operator=(const CDownloaderCtrl&) = delete;

  // FALSE when the file does not open or the port is not available.
  BOOL Open(IFWDownloaderCallback* pCallback, int nPort, DWORD dwBaudRate, const CString& strFirmwarePath);
  // TRUE when the receive thread started.
  BOOL Start();
  BOOL Stop();

  BOOL SetMessage(const CString& strMessage);
  BOOL SetProgress(BYTE byPercent);
  // The file whose file-CRC frame the module acknowledged: the one the
  // download completed with.
  void SetSentFile(const SentFirmware& sent);
  // None while the download has not completed.
  std::optional<SentFirmware> GetSentFile() const;
  int GetPort() const { return m_nPort; }
  BOOL IsDone();

 private:
  int m_nPort;
  DWORD m_dwBaudRate;
  CString m_strFirmwarePath;
  DWORD m_dwCommand;
  CDownloaderRx* m_pRx;
  CString m_strLastMessage;
  // No percentage has been passed on yet.
  int m_nLastPercent;
  IFWDownloaderCallback* m_pCallback;
  std::optional<SentFirmware> m_sentFile;
};
