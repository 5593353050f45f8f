// A fresh folder under /tmp for one test, removed with what it holds when
// the test ends.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Platform/Core/CString.h"
#include "Platform/Core/Utf8.h"

class TempFolder {
 public:
  TempFolder() {
    char szTemplate[] = "/tmp/vorn-test-XXXXXX";
    m_strPath = ::mkdtemp(szTemplate);
  }
  ~TempFolder() { std::system(("rm -rf '" + m_strPath + "'").c_str()); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path(const std::string& strName = "") const { return strName.empty() ? m_strPath : m_strPath + "/" + strName; }
  CString Wide(const std::string& strName = "") const { return Utf8ToWide(Path(strName).c_str()); }
  void Write(const std::string& strName, const std::string& strContent) const {
    std::ofstream(Path(strName), std::ios::binary) << strContent;
  }
  std::string Read(const std::string& strName) const {
    std::ifstream file(Path(strName), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& strName) const { return std::ifstream(Path(strName)).good(); }

 private:
  std::string m_strPath;
};
