// The audio bar, the setup pages and the Bluetooth and phone pages.
#include "Tools/PageGallery/PageFixture.h"

const std::vector<PageFixture>& BarPageFixtures() {
  static const std::vector<PageFixture> fixtures = {
      {"audio-bar-fm",
       [](PageState& s) {
         s.nLayout = LAYOUT_AUDIO_BAR;
         s.audio.m_nSource = 0x01;
         s.audio.m_nBand = 2;
         s.audio.m_strFrequency = L"107.9";
         s.audio.m_nPreset = 3;
       }},
  };
  return fixtures;
}
