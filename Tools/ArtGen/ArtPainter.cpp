#include "Tools/ArtGen/ArtPainter.h"

CArtCanvas PaintSheet(const ArtSheet& sheet) {
  CArtCanvas c = sheet.pfnPaint(sheet);
  if (sheet.bKeyed) {
    // Keyed art is painted on the colour of the place it lands on; that
    // colour becomes the key, so anti-aliased edges still blend right.
    c.Replace(c.Background(), kArtKey);
  } else {
    c.Replace(kArtKey, kArtKey - 0x010000);
  }
  return c;
}
