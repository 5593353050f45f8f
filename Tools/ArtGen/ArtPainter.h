// Paints one sheet of the art table.
#pragma once

#include "Tools/ArtGen/ArtCanvas.h"
#include "Tools/ArtGen/ArtTable.h"

// The key colour of transparent copies, as pixel value.
constexpr ArtColour kArtKey = 0x72FF00;

// The painted sheet; keyed sheets carry kArtKey where nothing is drawn, and
// opaque sheets never contain it.
CArtCanvas PaintSheet(const ArtSheet& sheet);
