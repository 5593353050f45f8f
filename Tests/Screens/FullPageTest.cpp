// The full-screen audio page: which page is chosen, the common elements,
// each source page, and the clocks, through the recording DC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Tests/Screens/PageRecords.h"
#include "Tools/PageGallery/PageScene.h"

namespace {

using Lines = std::vector<std::string>;

class FullPageTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
    s_pScene = new CPageScene;
  }
  static void TearDownTestSuite() {
    delete s_pScene;
    s_pScene = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(s_pScene->IsReady()); }
  static Lines Records(const PageState& state) { return PageRecords(*s_pScene, state); }
  static CPageScene* s_pScene;
};
CPageScene* FullPageTest::s_pScene = nullptr;

// The first two words of each line: what was drawn from which picture.
Lines Kinds(const Lines& lines) {
  Lines kinds;
  for (const std::string& line : lines)
    kinds.push_back(line.rfind("text '", 0) == 0 ? line.substr(0, line.find('\'', 6) + 1)
                                                 : line.substr(0, line.find(' ', line.find(' ') + 1)));
  return kinds;
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const Lines kSmallClock = {"key 223", "key 223", "key 223", "key 223", "key 223", "blt 224"};
const Lines kSlots = {"blt 148", "blt 148", "blt 148", "blt 148", "blt 148", "blt 148"};
// The initial records' climate overlay: the voltage 0.0 only.
const Lines kVoltage = {"key 283", "key 283", "key 283"};

Lines Commons(const Lines& title) { return Join({{"blt 220"}, kSmallClock, kSlots, title}); }

TEST_F(FullPageTest, PageChoiceFollowsSourceStatusMuteAndContent) {
  struct Case {
    const char* name;
    std::function<void(PageState&)> setUp;
    Lines kinds;
  };
  const Lines kPopup = {"blt 231", "text 'NO DISC'", "text ''"};
  const Lines kVolume = {"key 255", "text '12'"};
  const std::vector<Case> cases = {
      {"source 0 with a status code: the popup alone, no clock, no volume",
       [](PageState& s) {
         SetStatus(s.audio, 0x08);
         s.audio.m_nVolumeShown = 1;
       },
       Join({kPopup, kVoltage})},
      {"source 0 without a status code: audio off",
       [](PageState& s) { s.audio.m_nVolumeShown = 1; },
       Join({{"blt 219", "key 221", "key 221", "key 221", "key 221", "key 221", "blt 222", "blt 220"}, kVoltage})},
      {"mute with mic mute: the mute panel only",
       [](PageState& s) {
         s.audio.m_nSource = 0x80;
         s.audio.m_nMute = s.audio.m_nMicMute = s.audio.m_nVolumeShown = 1;
       },
       Join({Commons({"blt 149"}), {"blt 231", "text 'MUTE'"}, kVoltage})},
      {"mic mute",
       [](PageState& s) {
         s.audio.m_nSource = 0x80;
         s.audio.m_nMicMute = s.audio.m_nVolumeShown = 1;
       },
       Join({Commons({"blt 149"}), {"blt 231", "text 'MIC MUTE'"}, kVoltage})},
      {"content off: the commons and the volume popup",
       [](PageState& s) {
         s.nContentMode = CONTENT_OFF;
         s.audio.m_nSource = 0x80;
         s.audio.m_nVolumeShown = 1;
       },
       Join({Commons({"blt 149"}), kVolume, kVoltage})},
      {"setup content with a disc: the setup background under the CD title",
       [](PageState& s) {
         s.nContentMode = CONTENT_SETUP;
         s.audio.m_nSource = 0x80;
       },
       Join({Commons({"blt 149"}), {"blt 152"}, kVoltage})},
      {"setup content with a status code: the popup",
       [](PageState& s) {
         s.nContentMode = CONTENT_SETUP;
         s.audio.m_nSource = 0x80;
         SetStatus(s.audio, 0x08);
       },
       Join({Commons({"blt 149"}), kPopup, kVoltage})},
      {"audio content with the setup source: the commons only",
       [](PageState& s) { s.audio.m_nSource = 0x40; },
       Join({Commons({"blt 149"}), kVoltage})},
      {"audio content with phone registration: the commons only",
       [](PageState& s) { s.audio.m_nSource = 0x52; },
       Join({Commons({"blt 149"}), kVoltage})},
      {"audio content with a status code: the popup, then the volume",
       [](PageState& s) {
         s.audio.m_nSource = 0xA0;
         SetStatus(s.audio, 0x08);
         s.audio.m_nVolumeShown = 1;
       },
       Join({Commons({"blt 149"}), kPopup, kVolume, kVoltage})},
      {"radio with band 0: no title and no page",
       [](PageState& s) { s.audio.m_nSource = 0x01; },
       Join({Commons({}), kVoltage})},
      {"an unknown source: the commons without a title",
       [](PageState& s) { s.audio.m_nSource = 0x60; },
       Join({Commons({}), kVoltage})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PageState state;
    state.audio.m_nVolume = 12;
    c.setUp(state);
    EXPECT_EQ(c.kinds, Kinds(Records(state)));
  }
}

}  // namespace
