#include "Platform/Serial/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "Platform/Core/Trace.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/Clock.h"
#include "Platform/Kernel/KernelObject.h"
#include "Platform/Serial/Comm.h"

namespace {

// What a write may take beyond the line time of its bytes.
const ULONGLONG kWriteGraceUs = 1000000;
// The longest real wait for room in one piece, so that a faster, frozen or
// advanced kernel clock is followed.
const int kWriteSliceMs = 50;

struct SpeedEntry {
  DWORD dwBaud;
  speed_t speed;
};
const SpeedEntry kSpeeds[] = {
    {110, B110},       {300, B300},       {600, B600},       {1200, B1200},     {2400, B2400},
    {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},   {57600, B57600},
    {115200, B115200}, {230400, B230400}, {460800, B460800}, {921600, B921600},
};

bool SpeedFromBaud(DWORD dwBaud, speed_t* pSpeed) {
  for (const SpeedEntry& entry : kSpeeds) {
    if (entry.dwBaud == dwBaud) {
      *pSpeed = entry.speed;
      return true;
    }
  }
  return false;
}

DWORD BaudFromSpeed(speed_t speed) {
  for (const SpeedEntry& entry : kSpeeds) {
    if (entry.speed == speed) return entry.dwBaud;
  }
  return 0;
}

BOOL FailWithErrno() {
  SetLastError(Win32ErrorFromErrno(errno));
  return FALSE;
}

BYTE DataBitsOf(const struct termios& tio) {
  switch (tio.c_cflag & CSIZE) {
    case CS5:
      return 5;
    case CS6:
      return 6;
    case CS7:
      return 7;
    default:
      return 8;
  }
}

class CSerialPortObject : public CKernelObject {
 public:
  explicit CSerialPortObject(int nFd) : m_nFd(nFd) {
    m_dcbExtra.DCBlength = sizeof(DCB);
    m_dcbExtra.fBinary = 1;
    m_dcbExtra.fDtrControl = DTR_CONTROL_ENABLE;
    m_dcbExtra.fRtsControl = RTS_CONTROL_ENABLE;
    m_dcbExtra.fTXContinueOnXoff = 1;
  }

  ~CSerialPortObject() override {
    // The exclusive flag stays on the tty after close; a peer that keeps its
    // side open would otherwise lock every later open out.
    ::ioctl(m_nFd, TIOCNXCL);
    ::close(m_nFd);
  }

  int Fd() const { return m_nFd; }

  BOOL Read(LPVOID pBuffer, DWORD dwCount, LPDWORD pdwRead) override {
    COMMTIMEOUTS timeouts = Timeouts();
    BYTE* pbyBuffer = static_cast<BYTE*>(pBuffer);
    if (timeouts.ReadIntervalTimeout == MAXDWORD && timeouts.ReadTotalTimeoutMultiplier == 0 &&
        timeouts.ReadTotalTimeoutConstant == 0) {
      return ReadOnce(pbyBuffer, dwCount, pdwRead);
    }
    if (timeouts.ReadIntervalTimeout == 0 && timeouts.ReadTotalTimeoutMultiplier == 0 &&
        timeouts.ReadTotalTimeoutConstant == 0) {
      return ReadBounded(pbyBuffer, dwCount, pdwRead, -1, -1);
    }
    long long llTotal = static_cast<long long>(timeouts.ReadTotalTimeoutMultiplier) * dwCount +
                        timeouts.ReadTotalTimeoutConstant;
    long long llInterval = timeouts.ReadIntervalTimeout == 0 ? -1 : timeouts.ReadIntervalTimeout;
    return ReadBounded(pbyBuffer, dwCount, pdwRead, llTotal == 0 ? -1 : llTotal, llInterval);
  }

  // A line with flow control off drains within the line time of what it
  // is given. One that drains no more (a pty nobody reads, an adapter whose
  // far side stopped) fails the write once that time and a grace second
  // have passed, so that the writer is never held; until it takes bytes
  // again, later writes that find no room fail at once.
  BOOL Write(LPCVOID pBuffer, DWORD dwCount, LPDWORD pdwWritten) override {
    const BYTE* pbyBuffer = static_cast<const BYTE*>(pBuffer);
    const ULONGLONG ullDeadlineUs = ClockNowMicroseconds() + LineTimeUs(dwCount) + kWriteGraceUs;
    DWORD dwDone = 0;
    while (dwDone < dwCount) {
      ssize_t nWritten = ::write(m_nFd, pbyBuffer + dwDone, dwCount - dwDone);
      if (nWritten < 0 && errno == EINTR) continue;
      if (nWritten < 0 && errno == EAGAIN) {
        if (!m_bStalled && WaitForRoom(ullDeadlineUs)) continue;
        m_bStalled = true;
        *pdwWritten = dwDone;
        SetLastError(ERROR_TIMEOUT);
        return FALSE;
      }
      if (nWritten < 0) {
        *pdwWritten = dwDone;
        return FailWithErrno();
      }
      dwDone += static_cast<DWORD>(nWritten);
      m_bStalled = false;
    }
    *pdwWritten = dwDone;
    return TRUE;
  }

  BOOL Flush() override {
    if (::tcdrain(m_nFd) == 0) return TRUE;
    return FailWithErrno();
  }

  BOOL GetState(DCB* pDcb) {
    std::lock_guard<std::mutex> guard(m_lock);
    struct termios tio;
    if (::tcgetattr(m_nFd, &tio) != 0) return FailWithErrno();
    DCB dcb = m_dcbExtra;
    dcb.DCBlength = sizeof(DCB);
    dcb.BaudRate = BaudFromSpeed(::cfgetospeed(&tio));
    dcb.ByteSize = DataBitsOf(tio);
    if ((tio.c_cflag & PARENB) == 0) {
      dcb.Parity = NOPARITY;
    } else if ((tio.c_cflag & CMSPAR) != 0) {
      dcb.Parity = (tio.c_cflag & PARODD) != 0 ? MARKPARITY : SPACEPARITY;
    } else {
      dcb.Parity = (tio.c_cflag & PARODD) != 0 ? ODDPARITY : EVENPARITY;
    }
    if ((tio.c_cflag & CSTOPB) != 0) {
      dcb.StopBits = m_dcbExtra.StopBits == ONE5STOPBITS ? ONE5STOPBITS : TWOSTOPBITS;
    } else {
      dcb.StopBits = ONESTOPBIT;
    }
    dcb.fParity = (tio.c_iflag & INPCK) != 0 ? 1 : 0;
    dcb.fOutX = (tio.c_iflag & IXON) != 0 ? 1 : 0;
    dcb.fInX = (tio.c_iflag & IXOFF) != 0 ? 1 : 0;
    dcb.fOutxCtsFlow = (tio.c_cflag & CRTSCTS) != 0 ? 1 : 0;
    dcb.XonChar = static_cast<char>(tio.c_cc[VSTART]);
    dcb.XoffChar = static_cast<char>(tio.c_cc[VSTOP]);
    *pDcb = dcb;
    return TRUE;
  }

  BOOL SetState(const DCB& dcb) {
    std::lock_guard<std::mutex> guard(m_lock);
    struct termios tio;
    if (::tcgetattr(m_nFd, &tio) != 0) return FailWithErrno();
    speed_t speed;
    if (!SpeedFromBaud(dcb.BaudRate, &speed) || dcb.ByteSize < 5 || dcb.ByteSize > 8 || dcb.Parity > SPACEPARITY ||
        dcb.StopBits > TWOSTOPBITS) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
    static const tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag = (tio.c_cflag & ~CSIZE) | kSizes[dcb.ByteSize - 5];
    tio.c_cflag &= ~(PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    if (dcb.Parity == ODDPARITY || dcb.Parity == MARKPARITY) tio.c_cflag |= PARENB | PARODD;
    if (dcb.Parity == EVENPARITY || dcb.Parity == SPACEPARITY) tio.c_cflag |= PARENB;
    if (dcb.Parity == MARKPARITY || dcb.Parity == SPACEPARITY) tio.c_cflag |= CMSPAR;
    if (dcb.StopBits != ONESTOPBIT) tio.c_cflag |= CSTOPB;
    if (dcb.fOutxCtsFlow || dcb.fRtsControl == RTS_CONTROL_HANDSHAKE) tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
    if (dcb.fParity) tio.c_iflag |= INPCK;
    if (dcb.fOutX) tio.c_iflag |= IXON;
    if (dcb.fInX) tio.c_iflag |= IXOFF;
    tio.c_cc[VSTART] = static_cast<cc_t>(dcb.XonChar);
    tio.c_cc[VSTOP] = static_cast<cc_t>(dcb.XoffChar);
    if (::tcsetattr(m_nFd, TCSANOW, &tio) != 0) return FailWithErrno();
    m_dcbExtra = dcb;
    // Modem lines: a pty has none, which is no failure of the settings.
    if (dcb.fDtrControl != DTR_CONTROL_HANDSHAKE) SetLine(TIOCM_DTR, dcb.fDtrControl == DTR_CONTROL_ENABLE);
    if (dcb.fRtsControl == RTS_CONTROL_DISABLE || dcb.fRtsControl == RTS_CONTROL_ENABLE) {
      SetLine(TIOCM_RTS, dcb.fRtsControl == RTS_CONTROL_ENABLE);
    }
    return TRUE;
  }

  COMMTIMEOUTS Timeouts() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_timeouts;
  }

  // Every read polls, so the time-outs need nothing of the terminal.
  BOOL SetTimeouts(const COMMTIMEOUTS& timeouts) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_timeouts = timeouts;
    return TRUE;
  }

  void SetMask(DWORD dwMask) {
    m_dwMask = dwMask;
    ++m_nMaskGeneration;
  }
  DWORD Mask() const { return m_dwMask; }

  BOOL WaitEvent(LPDWORD pdwEvent) {
    if (m_dwMask == 0) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
    }
    // A new mask ends a pending wait with no event, as on the platform.
    unsigned nGeneration = m_nMaskGeneration;
    for (;;) {
      if (m_nMaskGeneration != nGeneration) {
        *pdwEvent = 0;
        return TRUE;
      }
      struct pollfd pfd = {m_nFd, POLLIN, 0};
      int nReady = ::poll(&pfd, 1, 50);
      if (nReady < 0 && errno != EINTR) return FailWithErrno();
      if (nReady > 0 && (pfd.revents & (POLLERR | POLLNVAL)) != 0) {
        SetLastError(ERROR_GEN_FAILURE);
        return FALSE;
      }
      if (nReady > 0 && (m_dwMask & EV_RXCHAR) != 0) {
        *pdwEvent = EV_RXCHAR;
        return TRUE;
      }
    }
  }

  bool SetLine(int nLine, bool bOn) {
    int nBits = nLine;
    return ::ioctl(m_nFd, bOn ? TIOCMBIS : TIOCMBIC, &nBits) == 0;
  }

 private:
  // Start bit, data bits, parity and stop bits of each byte at the set speed.
  ULONGLONG LineTimeUs(DWORD dwCount) {
    struct termios tio;
    if (::tcgetattr(m_nFd, &tio) != 0) return 0;
    DWORD dwBaud = BaudFromSpeed(::cfgetospeed(&tio));
    if (dwBaud == 0) return 0;
    ULONGLONG ullBits = 1u + DataBitsOf(tio) + ((tio.c_cflag & PARENB) != 0 ? 1u : 0u) +
                        ((tio.c_cflag & CSTOPB) != 0 ? 2u : 1u);
    return static_cast<ULONGLONG>(dwCount) * ullBits * 1000000u / dwBaud;
  }

  // False once the deadline of the kernel clock has passed; else waits a
  // while for the line to take bytes again.
  bool WaitForRoom(ULONGLONG ullDeadlineUs) {
    ULONGLONG ullNowUs = ClockNowMicroseconds();
    if (ullNowUs >= ullDeadlineUs) return false;
    int nWaitMs = kWriteSliceMs;
    std::chrono::microseconds real(0);
    if (ClockRealDuration(ullDeadlineUs - ullNowUs, &real)) {
      nWaitMs = static_cast<int>(std::min<long long>(kWriteSliceMs, real.count() / 1000 + 1));
    }
    struct pollfd pfd = {m_nFd, POLLOUT, 0};
    ::poll(&pfd, 1, nWaitMs);
    return true;
  }

  BOOL ReadOnce(BYTE* pbyBuffer, DWORD dwCount, LPDWORD pdwRead) {
    for (;;) {
      ssize_t nRead = ::read(m_nFd, pbyBuffer, dwCount);
      if (nRead < 0 && errno == EINTR) continue;
      if (nRead < 0 && errno == EAGAIN) nRead = 0;
      if (nRead < 0) return FailWithErrno();
      *pdwRead = static_cast<DWORD>(nRead);
      return TRUE;
    }
  }

  // Collects bytes until the count is reached or a time-out passes
  // (-1: none). The total time-out runs from the start of the read, the
  // interval time-out from the last byte received.
  BOOL ReadBounded(BYTE* pbyBuffer, DWORD dwCount, LPDWORD pdwRead, long long llTotalMs, long long llIntervalMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point lastByte = start;
    DWORD dwDone = 0;
    while (dwDone < dwCount) {
      long long llWait = -1;
      Clock::time_point now = Clock::now();
      if (llTotalMs >= 0) {
        llWait = llTotalMs - std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
      }
      if (llIntervalMs >= 0 && dwDone > 0) {
        long long llLeft = llIntervalMs - std::chrono::duration_cast<std::chrono::milliseconds>(now - lastByte).count();
        llWait = llWait < 0 ? llLeft : std::min(llWait, llLeft);
      }
      if (llWait == 0 || (llWait < 0 && (llTotalMs >= 0 || (llIntervalMs >= 0 && dwDone > 0)))) break;
      struct pollfd pfd = {m_nFd, POLLIN, 0};
      int nReady = ::poll(&pfd, 1, llWait < 0 ? -1 : static_cast<int>(std::min(llWait, 1000000LL)));
      if (nReady < 0 && errno == EINTR) continue;
      if (nReady < 0) {
        *pdwRead = dwDone;
        return FailWithErrno();
      }
      if (nReady == 0) continue;
      ssize_t nRead = ::read(m_nFd, pbyBuffer + dwDone, dwCount - dwDone);
      if (nRead < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (nRead <= 0) {
        // A hung-up line (the peer closed its side) reads as EIO or end.
        if (nRead == 0) errno = EIO;
        *pdwRead = dwDone;
        return FailWithErrno();
      }
      dwDone += static_cast<DWORD>(nRead);
      lastByte = Clock::now();
    }
    *pdwRead = dwDone;
    return TRUE;
  }

  const int m_nFd;
  std::mutex m_lock;
  DCB m_dcbExtra{};
  COMMTIMEOUTS m_timeouts{};
  std::atomic<DWORD> m_dwMask{0};
  std::atomic<unsigned> m_nMaskGeneration{0};
  std::atomic<bool> m_bStalled{false};
};

std::shared_ptr<CSerialPortObject> PortOf(HANDLE hFile) { return LookupKernelObjectAs<CSerialPortObject>(hFile); }

// A port that has no device is retried in silence by its users (the link
// probes every second), so the screen would look like a silent module. The
// first open of each port that finds no device says once a run why, and how
// to give it one.
void ExplainMissingPort(int nPort, const std::string& strWhy) {
  const std::string strVariable = "COM" + std::to_string(nPort);
  const std::string strLine = "Serial port " + strVariable + ": does not exist: " + strWhy + "; set " + strVariable +
                              " to a device path (" + strVariable +
                              "=/dev/ttyUSB0) or to the pty that \"ModuleSim run\" prints";
  NoticeOnce(Utf8ToWide(("serial port " + strVariable).c_str()), Utf8ToWide(strLine.c_str()));
}

// Opens the device at the path. When the path names no usable device
// (missing, not a terminal, not to be opened), pstrWhy gets the reason; a
// device that another user holds is no such case and leaves it empty.
HANDLE OpenDevice(const std::string& strDevicePath, std::string* pstrWhy) {
  int nFd = ::open(strDevicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (nFd < 0) {
    *pstrWhy = std::strerror(errno);
    SetLastError(Win32ErrorFromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  auto fail = [nFd](DWORD dwError) {
    ::close(nFd);
    SetLastError(dwError);
    return INVALID_HANDLE_VALUE;
  };
  if (!::isatty(nFd)) {
    *pstrWhy = "not a terminal device";
    return fail(ERROR_FILE_NOT_FOUND);
  }
  // flock holds against every other open, root's included; TIOCEXCL keeps
  // programs that do not lock away from the line.
  if (::flock(nFd, LOCK_EX | LOCK_NB) != 0) return fail(ERROR_ACCESS_DENIED);
  // The descriptor stays non-blocking: reads and writes wait only in poll,
  // each within its own time limit, also on devices that take no notice of
  // VMIN and VTIME (the master side of a pty).
  ::ioctl(nFd, TIOCEXCL);

  struct termios tio;
  if (::tcgetattr(nFd, &tio) != 0) {
    *pstrWhy = std::strerror(errno);
    return fail(Win32ErrorFromErrno(errno));
  }
  ::cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  tio.c_cc[VMIN] = 1;
  tio.c_cc[VTIME] = 0;
  if (::tcsetattr(nFd, TCSANOW, &tio) != 0) {
    *pstrWhy = std::strerror(errno);
    return fail(Win32ErrorFromErrno(errno));
  }
  SetLastError(ERROR_SUCCESS);
  return RegisterKernelObject(std::make_shared<CSerialPortObject>(nFd));
}

}  // namespace

std::string SerialDevicePath(int nPort) {
  std::string strName = "COM" + std::to_string(nPort);
  const char* pszPath = std::getenv(strName.c_str());
  return pszPath != nullptr ? pszPath : "";
}

HANDLE OpenSerialPort(int nPort) {
  const std::string strVariable = "COM" + std::to_string(nPort);
  const char* pszPath = std::getenv(strVariable.c_str());
  if (pszPath == nullptr || *pszPath == '\0') {
    ExplainMissingPort(nPort, "the variable " + strVariable + (pszPath == nullptr ? " is not set" : " is empty"));
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::string strWhy;
  HANDLE hPort = OpenDevice(pszPath, &strWhy);
  if (hPort == INVALID_HANDLE_VALUE && !strWhy.empty()) {
    const DWORD dwError = GetLastError();
    ExplainMissingPort(nPort, strVariable + "=" + pszPath + ": " + strWhy);
    SetLastError(dwError);
  }
  return hPort;
}

HANDLE OpenSerialDevice(const std::string& strDevicePath) {
  std::string strWhy;
  return OpenDevice(strDevicePath, &strWhy);
}

BOOL GetCommState(HANDLE hFile, LPDCB lpDCB) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  if (lpDCB == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return pPort->GetState(lpDCB);
}

BOOL SetCommState(HANDLE hFile, LPDCB lpDCB) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  if (lpDCB == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return pPort->SetState(*lpDCB);
}

BOOL GetCommTimeouts(HANDLE hFile, LPCOMMTIMEOUTS lpCommTimeouts) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  if (lpCommTimeouts == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpCommTimeouts = pPort->Timeouts();
  return TRUE;
}

BOOL SetCommTimeouts(HANDLE hFile, LPCOMMTIMEOUTS lpCommTimeouts) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  if (lpCommTimeouts == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return pPort->SetTimeouts(*lpCommTimeouts);
}

BOOL SetCommMask(HANDLE hFile, DWORD dwEvtMask) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  pPort->SetMask(dwEvtMask);
  return TRUE;
}

BOOL GetCommMask(HANDLE hFile, LPDWORD lpEvtMask) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  if (lpEvtMask == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpEvtMask = pPort->Mask();
  return TRUE;
}

BOOL WaitCommEvent(HANDLE hFile, LPDWORD lpEvtMask, LPOVERLAPPED lpOverlapped) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  if (lpEvtMask == nullptr || lpOverlapped != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return pPort->WaitEvent(lpEvtMask);
}

BOOL ClearCommError(HANDLE hFile, LPDWORD lpErrors, LPCOMSTAT lpStat) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  if (lpErrors != nullptr) *lpErrors = 0;
  if (lpStat != nullptr) {
    *lpStat = COMSTAT{};
    int nInQueue = 0;
    int nOutQueue = 0;
    if (::ioctl(pPort->Fd(), FIONREAD, &nInQueue) == 0) lpStat->cbInQue = static_cast<DWORD>(nInQueue);
    if (::ioctl(pPort->Fd(), TIOCOUTQ, &nOutQueue) == 0) lpStat->cbOutQue = static_cast<DWORD>(nOutQueue);
  }
  return TRUE;
}

BOOL PurgeComm(HANDLE hFile, DWORD dwFlags) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  bool bTx = (dwFlags & (PURGE_TXABORT | PURGE_TXCLEAR)) != 0;
  bool bRx = (dwFlags & (PURGE_RXABORT | PURGE_RXCLEAR)) != 0;
  if (!bTx && !bRx) return TRUE;
  if (::tcflush(pPort->Fd(), bTx && bRx ? TCIOFLUSH : bTx ? TCOFLUSH : TCIFLUSH) != 0) return FailWithErrno();
  return TRUE;
}

BOOL EscapeCommFunction(HANDLE hFile, DWORD dwFunc) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  int nFd = pPort->Fd();
  bool bDone = false;
  switch (dwFunc) {
    case SETXOFF:
      bDone = ::tcflow(nFd, TCOOFF) == 0;
      break;
    case SETXON:
      bDone = ::tcflow(nFd, TCOON) == 0;
      break;
    case SETRTS:
    case CLRRTS:
      bDone = pPort->SetLine(TIOCM_RTS, dwFunc == SETRTS);
      break;
    case SETDTR:
    case CLRDTR:
      bDone = pPort->SetLine(TIOCM_DTR, dwFunc == SETDTR);
      break;
    case SETBREAK:
      bDone = ::ioctl(nFd, TIOCSBRK) == 0;
      break;
    case CLRBREAK:
      bDone = ::ioctl(nFd, TIOCCBRK) == 0;
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return FALSE;
  }
  return bDone ? TRUE : FailWithErrno();
}

BOOL SetCommBreak(HANDLE hFile) { return EscapeCommFunction(hFile, SETBREAK); }

BOOL ClearCommBreak(HANDLE hFile) { return EscapeCommFunction(hFile, CLRBREAK); }

BOOL GetCommModemStatus(HANDLE hFile, LPDWORD lpModemStat) {
  std::shared_ptr<CSerialPortObject> pPort = PortOf(hFile);
  if (!pPort) return FALSE;
  int nBits = 0;
  if (lpModemStat == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (::ioctl(pPort->Fd(), TIOCMGET, &nBits) != 0) return FailWithErrno();
  *lpModemStat = ((nBits & TIOCM_CTS) != 0 ? MS_CTS_ON : 0) | ((nBits & TIOCM_DSR) != 0 ? MS_DSR_ON : 0) |
                 ((nBits & TIOCM_RI) != 0 ? MS_RING_ON : 0) | ((nBits & TIOCM_CD) != 0 ? MS_RLSD_ON : 0);
  return TRUE;
}
