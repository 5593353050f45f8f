#include "Tests/Screens/PageSceneTest.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

CPageScene* PageSceneTest::s_pScene = nullptr;

std::string Printf(const char* pszFormat, ...) {
  char buffer[512];
  va_list args;
  va_start(args, pszFormat);
  std::vsnprintf(buffer, sizeof buffer, pszFormat, args);
  va_end(args);
  return buffer;
}

PageSceneTest::Lines PageSceneTest::PanelRecords(const PageState& state) {
  const Lines all = Records(state);
  const auto first = std::find_if(all.begin(), all.end(), [](const std::string& line) {
    return line.find(" -> 121,177 559x159") != std::string::npos;
  });
  // The climate overlay's pictures: voltage and outside temperature glyphs,
  // the Fahrenheit mark.
  auto isClimate = [](const std::string& line) {
    for (const char* pszPrefix : {"key 283 ", "key 263 ", "blt 264 "})
      if (line.rfind(pszPrefix, 0) == 0) return true;
    return false;
  };
  Lines panel;
  for (auto it = first; it != all.end(); ++it)
    if (!isClimate(*it)) panel.push_back(*it);
  return panel;
}

PageSceneTest::Lines PageSceneTest::Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}
