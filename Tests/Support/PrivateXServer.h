// A private Xvfb for one test: 800 x 480, its own free display number, so
// that tests running side by side never see each other's windows (which
// carry fixed titles).
#pragma once

#include <sys/types.h>

#include <string>

class CPrivateXServer {
 public:
  CPrivateXServer() = default;
  ~CPrivateXServer();
  CPrivateXServer(const CPrivateXServer&) = delete;
  CPrivateXServer& operator=(const CPrivateXServer&) = delete;

  // Starts Xvfb; FALSE when it did not come up.
  bool Start();
  // ":N", empty before Start succeeded.
  const std::string& Display() const { return m_strDisplay; }

 private:
  pid_t m_nPid = -1;
  std::string m_strDisplay;
};
