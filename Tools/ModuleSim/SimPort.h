// The simulator's end of the serial line: a device it opens, or a pty pair
// it creates, whose other side the head unit opens as its port.
#pragma once

#include <atomic>
#include <string>

#include "Platform/Core/WinTypes.h"

class CSimPort {
 public:
  // bStop ends a write that waits for room on the line.
  explicit CSimPort(const std::atomic<bool>& bStop) : m_bStop(bStop) {}
  ~CSimPort();
  CSimPort(const CSimPort&) = delete;
  CSimPort& operator=(const CSimPort&) = delete;

  bool OpenDevice(const std::string& strPath, std::string* pstrError);
  // Creates a pty pair; pstrPortPath receives the path the head unit opens.
  bool CreatePty(std::string* pstrPortPath, std::string* pstrError);

  // False when the line failed or the stop came before every byte was taken.
  bool Write(const BYTE* pData, size_t nCount);
  // Waits up to nTimeoutMs (real time) for bytes: the count read, 0 when
  // none came, -1 when the line failed.
  int Read(BYTE* pBuffer, size_t nSize, int nTimeoutMs);

 private:
  const std::atomic<bool>& m_bStop;
  int m_nFd = -1;
  // The pty's port side stays open here, so that the head unit closing and
  // reopening its port never hangs the line up.
  int m_nPortSide = -1;
};
