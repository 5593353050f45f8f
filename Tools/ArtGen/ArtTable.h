// The table of the program's bitmap art: every resource id with its size,
// its tile or glyph layout, whether it is drawn with the colour key, and the
// painter of its picture. ArtGen paints from it; the tests hold it against
// the drawing object.
#pragma once

#include <vector>

#include "Platform/Core/WinTypes.h"
#include "Tools/ArtGen/ArtCanvas.h"

enum class ArtLayout {
  Single,  // one picture
  Tiles,   // nCount tiles one below the other, each nCell pixels high
  Strip,   // nCount pictures side by side, each nCell wide
  Glyphs,  // digits 0-9 side by side, each nCell wide, then the separator (nSeparator wide)
};

struct ArtSheet;
// The sheet's picture. A keyed sheet is painted on its canvas's background,
// the colour of the place it lands on, which PaintSheet turns into the key.
typedef CArtCanvas (*ArtSheetPainter)(const ArtSheet& sheet);

struct ArtSheet {
  UINT nId;
  int nWidth;
  int nHeight;
  ArtLayout layout;
  int nCount;      // tiles, or 11 glyphs
  int nCell;       // tile height, picture width or digit width
  int nSeparator;  // width of glyph 10 (Glyphs only)
  bool bKeyed;     // pixels of the colour key are left out when drawn
  const char* pszName;
  ArtSheetPainter pfnPaint;
};

const std::vector<ArtSheet>& ArtSheets();
const ArtSheet* FindArtSheet(UINT nId);
