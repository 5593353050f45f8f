// A serial device of the platform ("COM%d:") for plain, non-overlapped use.
// Every operation returns a platform error code (0 for success) and keeps it
// as the object's last error; nothing throws.
#pragma once

#include "Platform/Kernel/KernelTypes.h"

struct DCB;

class CSerial {
 public:
  // Modes of SetReadTimeouts.
  enum { READ_TIMEOUT_NONBLOCKING = 0, READ_TIMEOUT_BLOCKING = 1 };
  // Modes of SetHandshaking.
  enum { HANDSHAKE_OFF = 0, HANDSHAKE_HARDWARE = 1, HANDSHAKE_SOFTWARE = 2 };
  // Results of the port probes.
  enum { PORT_AVAILABLE = 0, PORT_NOT_AVAILABLE = 1, PORT_IN_USE = 2, PORT_UNKNOWN_ERROR = -1 };

  CSerial() = default;
  CSerial(const CSerial&) = delete;
  CSerial& operator=(const CSerial&) = delete;

  virtual ~CSerial();
  virtual LONG Open(LPCTSTR lpszDevice, DWORD dwInQueue = 0, DWORD dwOutQueue = 0, BOOL fOverlapped = FALSE);
  virtual LONG Close();
  virtual LONG Setup(DWORD dwBaudrate, BYTE byDataBits, BYTE byParity, BYTE byStopBits);
  virtual LONG SetEventChar(BYTE byEventChar, BOOL fAdjustMask = TRUE);
  virtual LONG SetMask(DWORD dwMask);
  virtual LONG WaitEvent(LPOVERLAPPED lpOverlapped = nullptr, DWORD dwTimeout = INFINITE);
  virtual LONG SetHandshaking(int nHandshake);
  virtual LONG SetReadTimeouts(int nReadTimeout);
  virtual LONG GetBaudrate();
  virtual int GetDataBits();
  virtual int GetParity();
  virtual int GetStopBits();
  virtual int GetHandshaking();
  virtual DWORD GetEventMask();
  virtual BYTE GetEventChar();
  virtual LONG WriteString(LPCSTR pszString, DWORD* pdwWritten = nullptr, LPOVERLAPPED lpOverlapped = nullptr,
                           DWORD dwTimeout = INFINITE);
  virtual LONG Write(const void* pData, DWORD dwLength, DWORD* pdwWritten = nullptr,
                     LPOVERLAPPED lpOverlapped = nullptr, DWORD dwTimeout = INFINITE);
  virtual LONG Read(void* pData, DWORD dwLength, DWORD* pdwRead = nullptr, LPOVERLAPPED lpOverlapped = nullptr,
                    DWORD dwTimeout = INFINITE);

  // 0 available, 1 no such port, 2 in use, -1 any other failure.
  static int ProbePort(int nPort);
  static int ProbePortByName(LPCTSTR lpszDevice);

  LONG Purge();
  LONG Break();
  DWORD GetLastEvent();
  DWORD GetError();
  BOOL GetCTS();
  BOOL GetDSR();
  BOOL GetRing();
  BOOL GetRLSD();

 protected:
  // Overlapped operation and per-call time-outs are not supported: anything
  // but a null pointer and INFINITE ends the process.
  void CheckIoArguments(LPOVERLAPPED lpOverlapped, DWORD dwTimeout);

  LONG m_lLastError = 0;
  HANDLE m_hPort = nullptr;
  DWORD m_dwLastEvent = 0;
  DWORD m_dwEventMask = 0;

 private:
  static HANDLE OpenDevice(LPCTSTR lpszDevice);
  LONG Result(LONG lError);
  BOOL ModemStatusBit(DWORD dwBit);
  BOOL ReadState(DCB* pDcb, LONG* plError);
};
