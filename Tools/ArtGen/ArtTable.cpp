#include "Tools/ArtGen/ArtTable.h"

namespace {
constexpr ArtLayout S = ArtLayout::Single;
constexpr ArtLayout T = ArtLayout::Tiles;
constexpr ArtLayout G = ArtLayout::Glyphs;
constexpr ArtLayout P = ArtLayout::Strip;
}  // namespace

const std::vector<ArtSheet>& ArtSheets() {
  static const std::vector<ArtSheet> sheets = {
      {148, 27, 486, T, 18, 27, 0, false, "disc slots"},
      {149, 236, 440, T, 10, 44, 0, false, "source titles"},
      {152, 559, 159, S, 1, 159, 0, false, "setup menu"},
      {153, 116, 280, T, 8, 35, 0, false, "setup menu focus"},
      {154, 559, 159, S, 1, 159, 0, false, "tone panel"},
      {155, 478, 78, T, 3, 26, 0, false, "tone row focus"},
      {163, 95, 24, S, 1, 24, 0, false, "track label"},
      {165, 130, 68, T, 2, 34, 0, false, "mono stereo"},
      {167, 130, 510, T, 15, 34, 0, false, "play modes"},
      {181, 130, 102, T, 3, 34, 0, false, "bsm scan"},
      {188, 72, 150, T, 3, 50, 0, false, "auto ac"},
      {191, 559, 159, S, 1, 159, 0, false, "bluetooth menu"},
      {199, 559, 159, S, 1, 159, 0, false, "avc panel"},
      {200, 559, 159, S, 1, 159, 0, false, "clock panel"},
      {201, 559, 159, S, 1, 159, 0, false, "temp unit panel"},
      {202, 559, 159, S, 1, 159, 0, false, "scroll panel"},
      {206, 559, 159, S, 1, 159, 0, false, "clock panel focus"},
      {211, 128, 228, T, 6, 38, 0, false, "bluetooth menu focus"},
      {212, 559, 159, S, 1, 159, 0, false, "phone list"},
      {213, 559, 159, S, 1, 159, 0, false, "phone list focus"},
      {215, 559, 159, S, 1, 159, 0, false, "phone registration"},
      {218, 800, 480, S, 1, 480, 0, false, "background"},
      {219, 800, 480, S, 1, 480, 0, false, "audio off background"},
      {220, 110, 220, T, 4, 55, 0, false, "auto return"},
      {221, 562, 73, G, 11, 53, 32, true, "big digits"},
      {222, 140, 40, P, 2, 70, 0, false, "big am pm"},
      {223, 203, 27, G, 11, 19, 13, true, "small digits"},
      {224, 72, 22, P, 2, 36, 0, false, "small am pm"},
      {230, 25, 72, T, 3, 24, 0, false, "media kind icons"},
      {231, 559, 159, S, 1, 159, 0, false, "message panel"},
      {232, 9, 18, S, 1, 18, 0, true, "slider knob"},
      {233, 559, 159, S, 1, 159, 0, false, "position panel"},
      {234, 189, 70, T, 2, 35, 0, false, "position row focus"},
      {235, 13, 13, S, 1, 13, 0, true, "position dot"},
      {236, 125, 70, T, 2, 35, 0, false, "avc option focus"},
      {237, 13, 12, S, 1, 12, 0, true, "option dot"},
      {239, 33, 36, T, 2, 18, 0, false, "clock am pm"},
      {240, 125, 70, T, 2, 35, 0, false, "temp unit option focus"},
      {241, 125, 70, T, 2, 35, 0, false, "scroll option focus"},
      {242, 559, 159, S, 1, 159, 0, false, "bluetooth question"},
      {243, 125, 70, T, 2, 35, 0, false, "bluetooth question focus"},
      {244, 29, 50, T, 2, 25, 0, false, "connection icons"},
      {245, 110, 156, T, 6, 26, 0, false, "bluetooth captions"},
      {246, 800, 48, S, 1, 48, 0, false, "audio bar background"},
      {247, 81, 420, T, 15, 28, 0, false, "bar source plates"},
      {248, 38, 90, T, 6, 15, 0, false, "bar presets"},
      {249, 38, 30, T, 2, 15, 0, false, "bar units"},
      {250, 126, 19, G, 11, 12, 6, true, "bar digits"},
      {251, 71, 19, S, 1, 19, 0, false, "bar track label"},
      {252, 95, 12, G, 11, 9, 5, true, "bar time digits"},
      {253, 83, 19, S, 1, 19, 0, false, "bar volume label"},
      {254, 42, 19, S, 1, 19, 0, false, "bar max label"},
      {255, 272, 114, S, 1, 114, 0, true, "volume popup"},
      {257, 85, 41, S, 1, 41, 0, false, "max label"},
      {258, 41, 57, T, 3, 19, 0, false, "media labels"},
      {261, 25, 46, T, 2, 23, 0, false, "bar connection icons"},
      {262, 198, 119, T, 7, 17, 0, false, "setup page captions"},
      {263, 165, 22, G, 11, 15, 15, true, "outside temp digits"},
      {264, 17, 22, S, 1, 22, 0, false, "fahrenheit"},
      {265, 97, 200, T, 4, 50, 0, false, "set temp labels"},
      {266, 189, 25, G, 11, 18, 9, true, "set temp digits"},
      {267, 161, 810, T, 9, 90, 0, true, "fan gauge"},
      {268, 108, 497, T, 7, 71, 0, true, "airflow icons"},
      {269, 800, 48, S, 1, 48, 0, false, "climate bar background"},
      {270, 17, 14, S, 1, 14, 0, false, "bar fahrenheit"},
      {271, 154, 20, G, 11, 14, 14, false, "bar temp digits"},
      {272, 116, 192, T, 4, 48, 0, false, "bar set temp labels"},
      {273, 145, 20, G, 11, 14, 5, false, "bar set temp digits"},
      {274, 103, 306, T, 9, 34, 0, false, "bar fan gauge"},
      {275, 110, 108, T, 3, 36, 0, false, "bar auto ac"},
      {276, 70, 336, T, 7, 48, 0, false, "bar airflow icons"},
      {282, 644, 315, S, 1, 315, 0, false, "update notice"},
      {283, 158, 22, G, 11, 15, 8, true, "volt digits"},
      {284, 644, 315, S, 1, 315, 0, false, "update question"},
  };
  return sheets;
}

const ArtSheet* FindArtSheet(UINT nId) {
  for (const ArtSheet& sheet : ArtSheets())
    if (sheet.nId == nId) return &sheet;
  return nullptr;
}
