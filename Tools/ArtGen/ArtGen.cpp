// Generates the program's bitmap art; its usage is kUsage below.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Platform/Core/Utf8.h"
#include "Platform/Gdi/Bitmap/BmpFile.h"
#include "Platform/Gdi/Png/PngFile.h"
#include "Tools/ArtGen/ArtPainter.h"
#include "Tools/ArtGen/ArtTable.h"

namespace {

const char kUsage[] =
    "usage: ArtGen ART-FOLDER [PREVIEW-FOLDER]\n"
    "       ArtGen --help\n"
    "  Writes <id>.bmp for every bitmap of the program's art into ART-FOLDER,\n"
    "  and a PNG of each, <id>-<name>.png, into PREVIEW-FOLDER for review;\n"
    "  each folder is made when it is missing. The build runs it into\n"
    "  build/bin/res.\n";

// A command line that cannot run: what is wrong with it, in one line.
int UsageError(const std::string& strProblem) {
  std::fprintf(stderr, "ArtGen: %s; see ArtGen --help\n", strProblem.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is checked whole before anything is written: a folder
  // named like an option is far more likely a mistyped option.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') return UsageError(std::string("unknown option '") + argv[i] + "'");
    // An empty name would put the files into the root folder.
    if (argv[i][0] == '\0') return UsageError("a folder name is empty");
  }
  if (argc < 2) return UsageError("the art folder to write is missing");
  if (argc > 3) return UsageError(std::string("too many folders: '") + argv[3] + "' after the preview folder");
  const CString strOut = Utf8ToWide(argv[1]);
  const CString strPreview = argc > 2 ? Utf8ToWide(argv[2]) : CString();
  mkdir(argv[1], 0755);
  if (argc > 2) mkdir(argv[2], 0755);
  int nFailures = 0;
  for (const ArtSheet& sheet : ArtSheets()) {
    CArtCanvas canvas = PaintSheet(sheet);
    CString strFile;
    strFile.Format(L"%s/%u.bmp", strOut.GetString(), sheet.nId);
    if (!SaveBmpFile(canvas.Surface(), strFile)) {
      std::fprintf(stderr, "ArtGen: cannot write %s\n", WideToUtf8(strFile).c_str());
      ++nFailures;
      continue;
    }
    if (!strPreview.IsEmpty()) {
      CString strName(sheet.pszName);
      strName.Replace(L" ", L"-");
      CString strPng;
      strPng.Format(L"%s/%u-%s.png", strPreview.GetString(), sheet.nId, strName.GetString());
      SaveSurfacePng(canvas.Surface(), strPng);
    }
  }
  return nFailures ? 1 : 0;
}
