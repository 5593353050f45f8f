#include "Platform/System/Mutex.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Core/Errors.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Kernel/KernelObject.h"

namespace {

class CNamedMutexObject : public CKernelObject {
 public:
  explicit CNamedMutexObject(int nSocket) : m_nSocket(nSocket) {}
  ~CNamedMutexObject() override {
    if (m_nSocket >= 0) ::close(m_nSocket);
  }

 private:
  int m_nSocket;  // -1 for a handle to a name another holder has
};

// The socket address of a name; a name too long for it is shortened to a
// prefix and a hash of the whole.
std::string AbstractAddress(const std::string& strName) {
  std::string strAddress = "vorn-mutex/" + strName;
  const size_t nMax = sizeof(sockaddr_un::sun_path) - 1;
  if (strAddress.size() > nMax) {
    std::string strHash = std::to_string(std::hash<std::string>()(strName));
    strAddress = strAddress.substr(0, nMax - strHash.size() - 1) + "#" + strHash;
  }
  return strAddress;
}

}  // namespace

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES, BOOL, LPCTSTR lpName) {
  if (lpName == nullptr || *lpName == L'\0') {
    // An unnamed mutex is private and never exists already.
    SetLastError(ERROR_SUCCESS);
    return RegisterKernelObject(std::make_shared<CNamedMutexObject>(-1));
  }
  int nSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (nSocket < 0) {
    SetLastError(Win32ErrorFromErrno(errno));
    return nullptr;
  }
  std::string strAddress = AbstractAddress(WideToUtf8(lpName));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path[0] stays 0: an abstract address, never a file.
  std::memcpy(address.sun_path + 1, strAddress.data(), strAddress.size());
  socklen_t nLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + strAddress.size());
  if (::bind(nSocket, reinterpret_cast<sockaddr*>(&address), nLength) != 0) {
    int nError = errno;
    ::close(nSocket);
    if (nError != EADDRINUSE) {
      SetLastError(Win32ErrorFromErrno(nError));
      return nullptr;
    }
    HANDLE hExisting = RegisterKernelObject(std::make_shared<CNamedMutexObject>(-1));
    SetLastError(ERROR_ALREADY_EXISTS);
    return hExisting;
  }
  HANDLE hMutex = RegisterKernelObject(std::make_shared<CNamedMutexObject>(nSocket));
  SetLastError(ERROR_SUCCESS);
  return hMutex;
}
