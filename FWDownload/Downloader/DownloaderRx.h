// The receiver of a firmware download. It owns the serial port while the
// download runs: its receive thread opens the port, starts the logic thread,
// then reads what the module sends and turns every read that begins with the
// acknowledgement byte 0x55 into a signal for the logic thread. The logic
// thread writes through it: the start command framed as a link message,
// everything else raw.
//
// Threads: the receive thread runs Run, OnReceive, Start and Stop, and so
// creates and deletes the acknowledgement event and the logic thread. The
// logic thread calls SendFrame, WriteRaw and the accessors and waits on the
// event; reads and writes take turns on the port. The manager thread calls
// IsDone, through the controller, and stops the receive thread through the
// controller's Stop.
#pragma once

#include <atomic>
#include <mutex>

#include "CommonFiles/Async/Async.h"
#include "CommonFiles/Serial/Serial.h"
#include "CommonFiles/Thread/WorkerThread.h"
#include "Platform/Core/CString.h"

class CDownloaderCtrl;
class CDownloaderTx;

// The serial port, the receive thread and the link's frame encoder joined;
// the derived receiver supplies what happens on a connection.
class CDownloaderRxBase : public CSerial, public CWorkerThread, public CAsync {
 public:
  static constexpr DWORD kRetryMs = 1000;
  static constexpr DWORD kPollMs = 50;
  static constexpr DWORD kReadSize = 4096;
  static constexpr WORD kMaxPort = 256;

  CDownloaderRxBase(WORD nPort, DWORD dwBaudRate);
  ~CDownloaderRxBase() override;

  // Run when the port has opened, and when the receive thread stops after it.
  virtual BOOL Start() = 0;
  virtual BOOL Stop() = 0;
  // A chunk of received bytes.
  virtual BOOL OnReceive(const BYTE* pData, DWORD dwLength) = 0;
  // Writes the trace line for the port's error status.
  virtual void OnError();

  int Run() override;
  // Stops the receive thread (CWorkerThread::Stop). A port message box the
  // thread shows ends as if its button were pressed: the retry it announces
  // will not come, and the end of the download (a pending quit's with it)
  // must not wait for somebody at the screen.
  BOOL StopReceiveThread();
  LONG OpenPort();
  BOOL ClosePort();
  // The start command, as one link frame.
  BOOL SendFrame(const BYTE* pData, int nLength);
  // Unframed bytes; FALSE and nothing written while the port is not open.
  BOOL WriteRaw(const void* pData, DWORD dwLength);

  // Reads and writes come from two threads; the port's last error is one
  // value, so they take turns.
  LONG Read(void* pData, DWORD dwLength, DWORD* pdwRead = nullptr, LPOVERLAPPED lpOverlapped = nullptr,
            DWORD dwTimeout = INFINITE) override;
  LONG Write(const void* pData, DWORD dwLength, DWORD* pdwWritten = nullptr, LPOVERLAPPED lpOverlapped = nullptr,
             DWORD dwTimeout = INFINITE) override;

 protected:
  std::atomic<BOOL> m_bPortOpen{FALSE};
  WORD m_nPort;
  DWORD m_dwBaudRate;

 private:
  void ReportProbeFailure(int nResult);

  std::mutex m_ioLock;
};

class CDownloaderRx : public CDownloaderRxBase {
 public:
  CDownloaderRx(CDownloaderCtrl* pCtrl, WORD nPort, DWORD dwBaudRate, const CString& strFirmwarePath,
                DWORD dwCommand);
  // Stops the receive thread before the members go.
  ~CDownloaderRx() override;

  BOOL Start() override;
  BOOL Stop() override;
  BOOL OnReceive(const BYTE* pData, DWORD dwLength) override;
  // TRUE while no logic thread exists and once it has ended.
  BOOL IsDone();

  const CString& GetFilePath() const { return m_strFirmwarePath; }
  HANDLE GetAckEvent() const { return m_hAckEvent; }
  CDownloaderCtrl* GetCtrl() const { return m_pCtrl; }

 private:
  HANDLE m_hAckEvent = nullptr;
  CString m_strFirmwarePath;
  DWORD m_dwCommand;
  // Written by the receive thread, read by the manager thread through IsDone.
  // The object is deleted only in Stop, which the receive thread runs after
  // its stop event; only the controller's Stop sets that event, on the
  // manager thread, once it no longer asks IsDone. So IsDone never meets a
  // deleted logic thread.
  std::atomic<CDownloaderTx*> m_pTx{nullptr};
  CDownloaderCtrl* m_pCtrl;
};
