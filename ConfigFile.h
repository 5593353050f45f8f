// The settings file beside the program ("<program folder>/<name>.cfg"):
// two decimal lines, the auto-return delay index and the deck type. Each
// user makes a fresh object, loads, changes one value and saves.
#pragma once

#include "Platform/Core/WinTypes.h"

class CConfigFile {
 public:
  CConfigFile();
  virtual ~CConfigFile();

  // FALSE when the file does not open for reading and updating (absent or
  // read-only); a missing or empty line keeps its member's value.
  BOOL Load();
  // FALSE when the file cannot be written.
  BOOL Save();

  int GetDelayIndex() const { return m_nDelayIndex; }
  void SetDelayIndex(int nDelayIndex) { m_nDelayIndex = nDelayIndex; }
  int GetDeckType() const { return m_nDeckType; }
  void SetDeckType(int nDeckType) { m_nDeckType = nDeckType; }

 private:
  int m_nDelayIndex;
  int m_nDeckType;
};
