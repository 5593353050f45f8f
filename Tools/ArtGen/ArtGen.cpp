// Generates the program's bitmap art: ArtGen <art folder> [<preview folder>]
// writes <id>.bmp for every sheet of the art table, and a PNG of each into
// the preview folder for review.
#include <sys/stat.h>

#include <cstdio>

#include "Platform/Core/Utf8.h"
#include "Platform/Gdi/Bitmap/BmpFile.h"
#include "Platform/Gdi/Png/PngFile.h"
#include "Tools/ArtGen/ArtPainter.h"
#include "Tools/ArtGen/ArtTable.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ArtGen <art folder> [<preview folder>]\n");
    return 2;
  }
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
