// The program's one firmware download manager: a worker thread that the
// update dialog configures with a firmware file and a start command and then
// starts. Its run creates the download's controller, lets it check the file
// and the port and start, waits until the logic thread has ended, keeps which
// file a completed download sent, deletes the controller and marks the run as
// finished; the dialog polls that mark.
//
// Threads: the GUI thread calls SetFirmware, SetCallback and Start while no
// run is active, IsFinished during a run and Stop once it has finished. The
// manager thread alone creates, polls and deletes the controller, and with it
// the receiver and the logic thread. The callback is called on the logic
// thread, during the run only: the run forgets it at its end, so that a
// callback that goes away with its dialog is never held beyond the download.
// Set it before every Start. The file a run completed with is written on the
// manager thread before the finished mark and read on the GUI thread after
// it, until the next Start.
#pragma once

#include <optional>

#include "CommonFiles/Thread/WorkerThread.h"
#include "FWDownload/Downloader/DownloadFrameLayout.h"
#include "FWDownload/FileIdentity.h"
#include "Platform/Core/CString.h"

class CDownloaderCtrl;
class IFWDownloaderCallback;

class CFWDownloaderManager : public CWorkerThread {
 public:
  static constexpr int kPort = 3;
  static constexpr DWORD kBaudRate = 115200;
  // The time the receiver has to open the port and start the logic thread.
  static constexpr DWORD kSettleMs = 5000;
  static constexpr DWORD kPollMs = 100;

  CFWDownloaderManager();
  ~CFWDownloaderManager() override;

  BOOL SetFirmware(const CString& strFirmwarePath, DWORD dwCommand);
  // For the next run only.
  void SetCallback(IFWDownloaderCallback* pCallback) { m_pCallback = pCallback; }
  // Starts a run. The finished mark is cleared first, so that the end of an
  // earlier run is never taken for this one's; a run whose thread does not
  // start is finished at once.
  BOOL Start();
  BOOL IsFinished();
  // Once IsFinished: the file that went out whole under an acknowledged
  // file-CRC frame, so that what is deleted afterwards is that file only.
  // None when the run did not complete.
  std::optional<SentFirmware> GetSentFile() const;

  int Run() override;

 private:
  CString m_strFirmwarePath;
  CDownloaderCtrl* m_pCtrl;
  LONG m_nFinished;
  DWORD m_dwCommand;
  IFWDownloaderCallback* m_pCallback;
  std::optional<SentFirmware> m_sentFile;
};

extern CFWDownloaderManager g_fwDownloaderManager;
