// Runs the tools' command lines through the shell, standard input, output
// and error in files of a folder of its own, for tests of what they print.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "Tests/Support/TempFolder.h"

struct ToolResult {
  int nExitCode;
  std::string strOut;
  std::string strErr;
};

class CToolRun {
 public:
  const TempFolder& Folder() const { return m_folder; }

  // strCommand is a shell command line (the program and its arguments).
  ToolResult Run(const std::string& strCommand, const std::string& strInput = "") const {
    m_folder.Write("in.txt", strInput);
    const std::string strLine = strCommand + " <" + m_folder.Path("in.txt") + " >" + m_folder.Path("out.txt") +
                                " 2>" + m_folder.Path("err.txt");
    const int nStatus = std::system(strLine.c_str());
    return {WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1, m_folder.Read("out.txt"), m_folder.Read("err.txt")};
  }

 private:
  TempFolder m_folder;
};
