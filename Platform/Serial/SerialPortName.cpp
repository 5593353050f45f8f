// CreateFile's way to the serial ports: the names "COM<n>:" are claimed
// through the kernel's device opener, registered while the program starts.
#include <cwctype>

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/DeviceOpener.h"
#include "Platform/Kernel/File.h"
#include "Platform/Serial/SerialPort.h"

namespace {

// "COM<n>:" in any letter case; the number goes to pnPort.
bool IsSerialPortName(LPCTSTR lpFileName, int* pnPort) {
  if (std::towupper(lpFileName[0]) != L'C' || std::towupper(lpFileName[1]) != L'O' ||
      std::towupper(lpFileName[2]) != L'M') {
    return false;
  }
  int nPort = 0;
  LPCTSTR pch = lpFileName + 3;
  if (!std::iswdigit(*pch)) return false;
  for (; std::iswdigit(*pch); ++pch) {
    nPort = nPort * 10 + (*pch - L'0');
    if (nPort > 99999) return false;
  }
  if (pch[0] != L':' || pch[1] != L'\0') return false;
  *pnPort = nPort;
  return true;
}

bool OpenSerialPortByName(LPCTSTR lpFileName, DWORD dwCreationDisposition, HANDLE* phDevice) {
  int nPort = 0;
  if (!IsSerialPortName(lpFileName, &nPort)) return false;
  if (dwCreationDisposition != OPEN_EXISTING) {
    SetLastError(ERROR_INVALID_PARAMETER);
    *phDevice = INVALID_HANDLE_VALUE;
    return true;
  }
  *phDevice = OpenSerialPort(nPort);
  return true;
}

}  // namespace

// Named without mangling so that the build can make every program that links
// the serial layer keep this file, and with it the registration.
extern "C" const bool g_bSerialPortNamesRegistered = (RegisterDeviceOpener(&OpenSerialPortByName), true);
