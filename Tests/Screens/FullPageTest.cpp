// The full-screen audio page: which page is chosen, the common elements,
// each source page, and the clocks, through the recording DC.
#include <functional>
#include <string>
#include <vector>

#include "Tests/Screens/PageSceneTest.h"

namespace {

using Lines = std::vector<std::string>;

class FullPageTest : public PageSceneTest {
 protected:
  static Lines Commons(const Lines& title);
};

// The first two words of each line: what was drawn from which picture.
Lines Kinds(const Lines& lines) {
  Lines kinds;
  for (const std::string& line : lines)
    kinds.push_back(line.rfind("text '", 0) == 0 ? line.substr(0, line.find('\'', 6) + 1)
                                                 : line.substr(0, line.find(' ', line.find(' ') + 1)));
  return kinds;
}

const Lines kSmallClock = {"key 223", "key 223", "key 223", "key 223", "key 223", "blt 224"};
const Lines kSlots = {"blt 148", "blt 148", "blt 148", "blt 148", "blt 148", "blt 148"};
// The initial records' climate overlay: the voltage 0.0 only.
const Lines kVoltage = {"key 283", "key 283", "key 283"};

FullPageTest::Lines FullPageTest::Commons(const Lines& title) {
  return Join({{"blt 220"}, kSmallClock, kSlots, title});
}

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

// What a source page draws over the commons: its own pictures and every text.
Lines PageBody(const Lines& lines) {
  return Matching(lines, {"blt 181", "blt 165", "blt 167", "blt 230", "blt 231", "key 255", "text"});
}

struct PageCase {
  const char* fixture;
  std::function<void(PageState&)> tweak;
  Lines body;
};

void ExpectBodies(const std::vector<PageCase>& cases, const std::function<Lines(const PageState&)>& records) {
  for (const PageCase& c : cases) {
    PageState state = MakePageState(c.fixture);
    if (c.tweak) c.tweak(state);
    SCOPED_TRACE(c.fixture);
    EXPECT_EQ(c.body, PageBody(records(state)));
  }
}

TEST_F(FullPageTest, RadioPagesShowBsmStereoFrequencyAndPreset) {
  const std::string kMhz = " 400,263 centre h40 000000 clip 258,263 284x40";
  const std::vector<PageCase> cases = {
      {"radio-fm", nullptr,
       {"blt 165 0,34 -> 547,189 130x34", "text '107.9 MHz'" + kMhz,
        "text 'CH3' 549,272 left h29 FFFFFF clip 549,272 67x29"}},
      {"radio-fm-bsm", nullptr, {"blt 181 0,34 -> 125,189 130x34", "blt 165 0,0 -> 547,189 130x34", "text '87.5 MHz'" + kMhz}},
      {"radio-am", nullptr,
       {"text '1611 kHz'" + kMhz, "text 'CH6' 549,272 left h29 FFFFFF clip 549,272 67x29"}},
      {"radio-fm", [](PageState& s) { s.audio.m_nPreset = 7; s.audio.m_nStereo = 255; },
       {"blt 165 0,0 -> 547,189 130x34", "text '107.9 MHz'" + kMhz}},
      {"radio-fm", [](PageState& s) { s.audio.m_nPreset = 0; s.audio.m_nStereo = 0; s.audio.m_strFrequency = L""; },
       {"text ' MHz'" + kMhz}},
  };
  ExpectBodies(cases, Records);
}

TEST_F(FullPageTest, DiscAndMediaPagesShowModeIconLinesCounterAndTime) {
  const std::string kTime = " 617,286 right h29 000000 clip 535,286 82x29";
  const std::string kCounter = " 617,259 right h16 FFFFFF clip 489,259 128x16";
  const std::string kLine1 = " 208,256 left h21 000000 clip 208,256 269x22";
  const std::string kLine2 = " 208,286 left h29 000000 clip 208,286 313x29";
  const std::vector<PageCase> cases = {
      {"cd-track", nullptr,
       {"blt 167 0,170 -> 547,189 130x34", "text 'TRACK 07' 208,286 left h29 000000 clip 208,286 316x29",
        "text '03:12'" + kTime}},
      {"disc-mp3-file", nullptr,
       {"blt 167 0,272 -> 547,189 130x34", "blt 230 0,48 -> 179,253 25x24", "text 'Kind of Blue'" + kLine1,
        "text 'Miles Davis - So What'" + kLine2, "text 'Track : 012'" + kCounter}},
      {"disc-file", nullptr,
       {"blt 167 0,34 -> 547,189 130x34", "blt 230 0,0 -> 179,253 25x24", "text 'ROOT/MP3'" + kLine1,
        "text '03 - Track Three.mp3'" + kLine2, "text 'File : 003'" + kCounter, "text '02:07'" + kTime}},
      {"disc-text", nullptr,
       {"blt 167 0,476 -> 547,189 130x34", "text 'Disc text'" + kLine1,
        "text 'A title far too long for its line, cut at the edge'" + kLine2}},
      {"usb-file", nullptr,
       {"blt 167 0,306 -> 547,189 130x34", "blt 230 0,0 -> 179,253 25x24", "text 'Music/Favourites'" + kLine1,
        "text '아이유 - 좋은 날'" + kLine2, "text 'File : 042'" + kCounter, "text '01:45'" + kTime}},
      {"usb-file", [](PageState& s) { s.audio.m_nSource = 0xA1; s.audio.m_wUsbFile = 1234; s.audio.m_nTextInfoLevel = 1; },
       {"blt 167 0,306 -> 547,189 130x34", "blt 230 0,0 -> 179,253 25x24", "text 'File : 1234'" + kCounter}},
      {"usb-text", [](PageState& s) { s.audio.m_nTextInfoLevel = 1; }, {"blt 167 0,204 -> 547,189 130x34"}},
      {"ipod-file", nullptr,
       {"blt 167 0,408 -> 547,189 130x34", "blt 230 0,24 -> 179,253 25x24", "text 'Playlist: Road trip'" + kLine1,
        "text 'Queen - Don't Stop Me Now'" + kLine2, "text 'File : 005 / 120'" + kCounter, "text '03:58'" + kTime}},
      {"ipod-folder", nullptr,
       {"blt 167 0,0 -> 547,189 130x34", "blt 230 0,0 -> 179,253 25x24", "text 'Albums'" + kLine1,
        "text 'A Night at the Opera'" + kLine2}},
      // Code 14 is the portable player's alone; disc and USB show the blank label.
      {"cd-track", [](PageState& s) { s.audio.m_nDiscPlayMode = 14; s.audio.m_nUsbPlayMode = 6; },
       {"blt 167 0,0 -> 547,189 130x34", "text 'TRACK 07' 208,286 left h29 000000 clip 208,286 316x29",
        "text '03:12'" + kTime}},
      {"usb-text", [](PageState& s) { s.audio.m_nUsbPlayMode = 14; s.audio.m_nTextInfoLevel = 0; },
       {"blt 167 0,0 -> 547,189 130x34"}},
      // A play time of other than four characters: the track page keeps them
      // all, the file page the first four; missing ones are left out.
      {"cd-track", [](PageState& s) { s.audio.m_strTimeDisc = L"031"; },
       {"blt 167 0,170 -> 547,189 130x34", "text 'TRACK 07' 208,286 left h29 000000 clip 208,286 316x29",
        "text '03:1'" + kTime}},
      {"cd-track", [](PageState& s) { s.audio.m_strTimeDisc = L"1"; },
       {"blt 167 0,170 -> 547,189 130x34", "text 'TRACK 07' 208,286 left h29 000000 clip 208,286 316x29",
        "text '1:'" + kTime}},
      {"cd-track", [](PageState& s) { s.audio.m_strTimeDisc = L"10312"; },
       {"blt 167 0,170 -> 547,189 130x34", "text 'TRACK 07' 208,286 left h29 000000 clip 208,286 316x29",
        "text '10:312'" + kTime}},
      {"disc-file", [](PageState& s) { s.audio.m_strTimeDisc = L""; s.audio.m_nTextInfoLevel = 0; },
       {"blt 167 0,34 -> 547,189 130x34", "blt 230 0,0 -> 179,253 25x24", "text 'File : 003'" + kCounter,
        "text ':'" + kTime}},
      {"disc-file", [](PageState& s) { s.audio.m_strTimeDisc = L"10312"; s.audio.m_nTextInfoLevel = 0; },
       {"blt 167 0,34 -> 547,189 130x34", "blt 230 0,0 -> 179,253 25x24", "text 'File : 003'" + kCounter,
        "text '10:31'" + kTime}},
  };
  ExpectBodies(cases, Records);
}

TEST_F(FullPageTest, PanelsAndPopupsShowTheirTexts) {
  const std::string kPanelText = " 403,244 centre h30 FFFFFF clip 179,244 449x30";
  const std::string kPanel = "blt 231 0,0 -> 121,177 559x159";
  const std::string kVolume = " 439,241 centre h45 FFEA00 clip 387,241 105x45";
  const std::vector<PageCase> cases = {
      {"aux", nullptr, {kPanel, "text 'Connected'" + kPanelText}},
      {"mp3-play", nullptr, {kPanel, "text 'MP3 Play'" + kPanelText}},
      {"mute", nullptr, {kPanel, "text 'MUTE'" + kPanelText}},
      {"mic-mute", nullptr, {kPanel, "text 'MIC MUTE'" + kPanelText}},
      {"status-ipod", nullptr,
       {kPanel, "text 'LOADING IPOD' 400,224 centre h30 FFFFFF clip 176,224 449x30",
        "text 'FOLDER ▲▼ : MENU' 400,264 centre h30 FFFFFF clip 176,264 449x30"}},
      {"status-korean", nullptr,
       {kPanel, "text '휴대폰이 등록되었습니다.' 400,224 centre h30 FFFFFF clip 176,224 449x30",
        "text '' 400,264 centre h30 FFFFFF clip 176,264 449x30"}},
      {"volume-popup", [](PageState& s) { s.audio.m_nVolume = 34; },
       {"blt 165 0,34 -> 547,189 130x34", "text '107.9 MHz' 400,263 centre h40 000000 clip 258,263 284x40",
        "text 'CH3' 549,272 left h29 FFFFFF clip 549,272 67x29", "key 255 0,0 -> 264,203 272x114", "text '34'" + kVolume}},
      {"volume-max", nullptr, {"key 255 0,0 -> 264,203 272x114", "text 'MAX'" + kVolume}},
      {"volume-max", [](PageState& s) { s.audio.m_nVolume = 60; }, {"key 255 0,0 -> 264,203 272x114", "text 'MAX'" + kVolume}},
  };
  ExpectBodies(cases, Records);
}

TEST_F(FullPageTest, ClocksShowTwelveHourTimeWhateverTheSetting) {
  struct Case {
    int nHour, nMinute;
    std::vector<int> digits;  // source x of the glyphs of positions 0, 1, 3, 4
    bool bPm;
  };
  const std::vector<Case> cases = {{0, 5, {1, 2, 0, 5}, false}, {12, 0, {1, 2, 0, 0}, true}, {13, 30, {0, 1, 3, 0}, true}};
  for (const Case& c : cases)
    for (int n24h : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.nHour << ":" << c.nMinute << " 24h " << n24h);
      for (bool bAudioOff : {true, false}) {
        PageState state;
        state.timeClock = CTime(2024, 5, 1, c.nHour, c.nMinute, 0);
        state.audio.m_nClock24h = n24h;
        state.audio.m_nSource = bAudioOff ? 0 : 0x93;
        const int w = bAudioOff ? 53 : 19;
        const char* pszDigits = bAudioOff ? "key 221 " : "key 223 ";
        const std::vector<std::string> cells =
            bAudioOff ? Lines{"277,206 53x73", "330,206 53x73", "383,206 32x73", "415,206 53x73", "468,206 53x73"}
                      : Lines{"58,85 19x27", "77,85 19x27", "96,85 13x27", "109,85 19x27", "128,85 19x27"};
        Lines expected;
        for (int i = 0, d = 0; i < 5; ++i)
          expected.push_back(pszDigits + std::to_string(i == 2 ? 10 * w : c.digits[d++] * w) + ",0 -> " + cells[i]);
        const int nAmPm = c.bPm ? (bAudioOff ? 70 : 36) : 0;
        expected.push_back(bAudioOff ? "blt 222 " + std::to_string(nAmPm) + ",0 -> 365,298 70x40"
                                     : "blt 224 " + std::to_string(nAmPm) + ",0 -> 154,88 36x22");
        EXPECT_EQ(expected, Matching(Records(state), {pszDigits, bAudioOff ? "blt 222" : "blt 224"}));
      }
    }
}

TEST_F(FullPageTest, DiscSlotsShowEmptyLoadedAndCurrentDiscs) {
  struct Case {
    int nDeckType;
    int nLoaded[6];
    int nCurrent;
    std::vector<int> tiles;
  };
  const std::vector<Case> cases = {
      {-1, {1, 0, 1, 0, 0, 1}, 2, {6, 1, 8, 3, 4, 11}},  // the current disc's slot is empty: no numbered tile
      {0, {1, 1, 0, 0, 0, 0}, 1, {12, 7, 2, 3, 4, 5}},
      {0, {0, 0, 0, 0, 0, 2}, 6, {0, 1, 2, 3, 4, 5}},
      {0, {1, 1, 1, 1, 1, 1}, 6, {6, 7, 8, 9, 10, 17}},
      {1, {1, 1, 1, 1, 1, 1}, 1, {}},
  };
  for (const Case& c : cases) {
    PageState state;
    state.audio.m_nSource = 0x80;
    state.audio.m_nDeckType = c.nDeckType;
    std::copy(c.nLoaded, c.nLoaded + 6, state.audio.m_nDiscLoaded);
    state.audio.m_nCurrentDisc = c.nCurrent;
    Lines expected;
    for (size_t i = 0; i < c.tiles.size(); ++i)
      expected.push_back("blt 148 0," + std::to_string(c.tiles[i] * 27) + " -> " + std::to_string(319 + 27 * int(i)) +
                         ",35 27x27");
    EXPECT_EQ(expected, Matching(Records(state), {"blt 148"})) << "deck " << c.nDeckType << " current " << c.nCurrent;
  }
}

TEST_F(FullPageTest, TitleCaptionIconsLabelsAndAutoReturnFollowTheRecord) {
  struct Case {
    const char* name;
    std::function<void(PageState&)> setUp;
    Lines lines;
  };
  const std::string kTitle = " -> 282,130 263x44";
  const std::vector<Case> cases = {
      {"setup item 3 open", [](PageState& s) { s.audio.m_nSource = 0x40; s.audio.m_nSetupItem = 3; s.audio.m_nSetupFocus = 0x10; },
       {"blt 149 0,352" + kTitle, "blt 262 0,34 -> 301,344 198x17"}},
      {"setup item 8", [](PageState& s) { s.audio.m_nSource = 0x40; s.audio.m_nSetupItem = 8; s.audio.m_nSetupFocus = 0x10; },
       {"blt 149 0,352" + kTitle}},
      {"setup menu", [](PageState& s) { s.audio.m_nSource = 0x40; s.audio.m_nSetupItem = 2; }, {"blt 149 0,352" + kTitle}},
      {"AM", [](PageState& s) { s.audio.m_nSource = 0x01; s.audio.m_nBand = 1; }, {"blt 149 0,220" + kTitle}},
      {"FM2", [](PageState& s) { s.audio.m_nSource = 0x01; s.audio.m_nBand = 3; }, {"blt 149 0,308" + kTitle}},
      {"radio band 4", [](PageState& s) { s.audio.m_nSource = 0x01; s.audio.m_nBand = 4; }, {}},
      {"USB", [](PageState& s) { s.audio.m_nSource = 0xA2; }, {"blt 149 0,44" + kTitle}},
      {"AUX", [](PageState& s) { s.audio.m_nSource = 0x93; }, {"blt 149 0,88" + kTitle}},
      {"iPod", [](PageState& s) { s.audio.m_nSource = 0x92; }, {"blt 149 0,132" + kTitle}},
      {"phone", [](PageState& s) { s.audio.m_nSource = 0x51; }, {"blt 149 0,396" + kTitle}},
      {"every icon and label lit",
       [](PageState& s) {
         s.audio.m_nSource = 0x85;
         s.audio.m_nBtConnected = s.audio.m_nPhoneActive = s.audio.m_nAuxConnected = s.audio.m_nUsbState = 1;
         s.audio.m_nIpodState = 8;
       },
       {"blt 149 0,0" + kTitle, "blt 244 0,25 -> 407,417 29x25", "blt 244 0,0 -> 363,417 29x25",
        "blt 258 0,38 -> 329,100 41x19", "blt 258 0,0 -> 379,100 41x19", "blt 258 0,19 -> 429,100 41x19"}},
      {"iPod state 1 and USB state 8 stay unlit",
       [](PageState& s) {
         s.audio.m_nSource = 0x80;
         s.audio.m_nIpodState = 1;
         s.audio.m_nUsbState = 8;
         s.audio.m_nBtConnected = 2;
       },
       {"blt 149 0,0" + kTitle}},
  };
  for (const Case& c : cases) {
    PageState state;
    c.setUp(state);
    EXPECT_EQ(c.lines, Matching(Records(state), {"blt 149", "blt 262", "blt 244", "blt 258"})) << c.name;
  }
  for (int nIndex : {-1, 0, 2, 3, 4}) {
    PageState state;
    state.nAutoReturnIndex = nIndex;
    state.audio.m_nSource = 0x93;
    const Lines expected =
        nIndex >= 0 && nIndex <= 3 ? Lines{"blt 220 0," + std::to_string(55 * nIndex) + " -> 69,0 110x55"} : Lines{};
    EXPECT_EQ(expected, Matching(Records(state), {"blt 220"})) << nIndex;
  }
}

}  // namespace
