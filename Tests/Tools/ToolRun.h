// Runs the tools' command lines through the shell, standard input, output
// and error in files of a folder of its own, for tests of what they print.
#pragma once

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

struct ToolResult {
  int nExitCode;
  std::string strOut;
  std::string strErr;
};

inline std::string ReadFile(const std::string& strPath) {
  std::ifstream input(strPath);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

class CToolRun {
 public:
  CToolRun() {
    char szTemplate[] = "/tmp/vorn-tool-XXXXXX";
    if (mkdtemp(szTemplate) != nullptr) m_strFolder = szTemplate;
  }
  ~CToolRun() {
    if (!m_strFolder.empty()) std::system(("rm -rf " + m_strFolder).c_str());
  }
  CToolRun(const CToolRun&) = delete;
  CToolRun& operator=(const CToolRun&) = delete;

  const std::string& Folder() const { return m_strFolder; }

  std::string Write(const std::string& strName, const std::string& strText) const {
    std::string strPath = m_strFolder + "/" + strName;
    std::ofstream(strPath) << strText;
    return strPath;
  }

  // strCommand is a shell command line (the program and its arguments).
  ToolResult Run(const std::string& strCommand, const std::string& strInput = "") const {
    const std::string strIn = Write("in.txt", strInput);
    const std::string strLine =
        strCommand + " <" + strIn + " >" + m_strFolder + "/out.txt 2>" + m_strFolder + "/err.txt";
    const int nStatus = std::system(strLine.c_str());
    return {WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1, ReadFile(m_strFolder + "/out.txt"),
            ReadFile(m_strFolder + "/err.txt")};
  }

 private:
  std::string m_strFolder;
};
