// The setup pages through the full layout's setup content and the
// recording DC: highlights, values, texts, the POSITION cross and the CLOCK
// edit states.
#include <functional>
#include <string>
#include <vector>

#include "Tests/Screens/PageSceneTest.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kBackground = "blt 152 0,0 -> 121,177 559x159";
std::string Panel(int nId) { return Printf("blt %d 0,0 -> 121,177 559x159", nId); }
// pszClip is the text's rectangle, "left,top widthxheight".
std::string Text(const char* pszText, int x, int y, const char* pszAlign, int h, bool bBlack, const char* pszClip) {
  return Printf("text '%s' %d,%d %s h%d %s clip %s", pszText, x, y, pszAlign, h, bBlack ? "000000" : "FFFFFF",
                pszClip);
}

struct PageCase {
  const char* name;
  std::function<void(AudioData&, ClimateData&)> setUp;
  Lines expected;
};

class SetupPagesTest : public PageSceneTest {
 protected:
  // Each case on the setup source's page nItem; the lines after the setup
  // background.
  static void Check(int nItem, const std::vector<PageCase>& cases) {
    for (const PageCase& c : cases) {
      SCOPED_TRACE(c.name);
      PageState state = SetupState(nItem);
      c.setUp(state.audio, state.climate);
      Lines expected = c.expected;
      expected.insert(expected.begin(), kBackground);
      EXPECT_EQ(expected, PanelRecords(state));
    }
  }
  static PageState SetupState(int nItem) {
    PageState state;
    state.nContentMode = CONTENT_SETUP;
    state.audio.m_nSource = 0x40;
    state.audio.m_nSetupItem = nItem;
    state.audio.m_nSetupFocus = 0x10;
    return state;
  }
};

void Focus(AudioData& a, int nFocus, int nSelection = 0) {
  a.m_nSetupFocus = nFocus;
  a.m_nSetupSelection = nSelection;
}

TEST_F(SetupPagesTest, MenuLightsTheCurrentItemOverTheBackground) {
  auto item = [](int nItem, int nFocus) {
    return [=](AudioData& a, ClimateData&) {
      a.m_nSetupItem = nItem;
      a.m_nSetupFocus = nFocus;
    };
  };
  Check(1, {
               {"AVC", item(3, 0), {"blt 153 0,70 -> 405,222 116x35"}},
               {"RETURN with a focus", item(8, 0x10), {"blt 153 0,245 -> 531,263 116x35"}},
               {"TEMP UNIT", item(5, 0), {"blt 153 0,140 -> 153,263 116x35"}},
               {"item 0", item(0, 0), {}},
               {"item 9", item(9, 0), {}},
           });
  // The other sources of the setup content keep the menu art without a highlight.
  PageState state = SetupState(3);
  state.audio.m_nSource = 0x80;
  EXPECT_EQ((Lines{kBackground}), PanelRecords(state));
}

TEST_F(SetupPagesTest, ToneKnobsTextsAndFocusRow) {
  auto knob = [](int x, int y) { return Printf("key 232 0,0 -> %d,%d 9x18", x, y); };
  auto value = [](const char* pszText, int nRow, bool bBlack) {
    const int y[] = {224, 250, 277};
    return Text(pszText, 314, y[nRow], "right", 17, bBlack, Printf("279,%d 35x19", y[nRow]).c_str());
  };
  auto tone = [](int nBass, int nMiddle, int nTreble, int nFocus) {
    return [=](AudioData& a, ClimateData&) {
      a.m_nBass = nBass;
      a.m_nMiddle = nMiddle;
      a.m_nTreble = nTreble;
      Focus(a, nFocus);
    };
  };
  Check(1,
        {
            {"MIDDLE focused", tone(0, -10, 10, 0x20),
             {Panel(154), "blt 155 0,26 -> 162,247 478x26", knob(474, 223), knob(344, 250), knob(604, 277),
              value("+0", 0, false), value("-10", 1, true), value("+10", 2, false)}},
            {"unknown focus lights nothing", tone(7, 0, -3, 0x40),
             {Panel(154), knob(565, 223), knob(474, 250), knob(435, 277), value("+7", 0, false),
              value("+0", 1, false), value("-3", 2, false)}},
            {"focus 0x15 lights BASS, its text stays white", tone(0, 0, 0, 0x15),
             {Panel(154), "blt 155 0,0 -> 162,220 478x26", knob(474, 223), knob(474, 250), knob(474, 277),
              value("+0", 0, false), value("+0", 1, false), value("+0", 2, false)}},
            {"the record's initial values", [](AudioData& a, ClimateData&) { Focus(a, 0x30); },
             {Panel(154), "blt 155 0,52 -> 162,274 478x26", knob(214, 223), knob(214, 250), knob(214, 277),
              value("-20", 0, false), value("-20", 1, false), value("-20", 2, true)}},
        });
}

TEST_F(SetupPagesTest, PositionTextsCrossAndDot) {
  auto position = [](int nFader, int nBalance, int nFocus) {
    return [=](AudioData& a, ClimateData&) {
      a.m_nFader = nFader;
      a.m_nBalance = nBalance;
      Focus(a, nFocus);
    };
  };
  auto texts = [](const char* pszFader, const char* pszBalance, int nFocus) {
    return Lines{Text(pszFader, 346, 232, "right", 14, nFocus == 0x10, "310,232 36x17"),
                 Text(pszBalance, 346, 272, "right", 14, nFocus == 0x20, "310,272 36x17")};
  };
  auto cross = [](int x, int y) {
    return Lines{Printf("line 445,%d -> 618,%d style2 w1 916C00", y + 5, y + 5),
                 Printf("line %d,215 -> %d,308 style2 w1 916C00", x + 5, x + 5),
                 Printf("key 235 0,0 -> %d,%d 13x13", x, y - 1)};
  };
  Check(2,
        {
            {"centre, FADER focused", position(0, 0, 0x10),
             Join({{Panel(233), "blt 234 0,0 -> 181,222 189x35"}, texts("000", "000", 0x10), cross(527, 257)})},
            {"front left, BALANCE focused", position(10, -10, 0x20),
             Join({{Panel(233), "blt 234 0,35 -> 181,263 189x35"}, texts("F10", "L10", 0x20), cross(447, 217)})},
            {"rear right, no focus", position(-3, 4, 0x30), Join({{Panel(233)}, texts("R03", "R04", 0), cross(559, 269)})},
        });
}

TEST_F(SetupPagesTest, OptionPagesLightTheSelectionAndDotTheValue) {
  const std::string kLeftDot = "key 237 0,0 -> 280,253 13x12", kRightDot = "key 237 0,0 -> 420,253 13x12";
  Check(3,
        {
            {"ON in force, OFF selected",
             [](AudioData& a, ClimateData&) {
               a.m_nAvc = 1;
               Focus(a, 0x10, 2);
             },
             {Panel(199), "blt 236 0,35 -> 408,242 125x35", kLeftDot}},
            {"off, nothing selected", [](AudioData& a, ClimateData&) { a.m_nAvc = 0; }, {Panel(199), kRightDot}},
            {"any other value is off",
             [](AudioData& a, ClimateData&) {
               a.m_nAvc = 2;
               Focus(a, 0x10, 1);
             },
             {Panel(199), "blt 236 0,0 -> 268,242 125x35", kRightDot}},
        });
  Check(5,
        {
            {"Celsius by default", [](AudioData&, ClimateData&) {}, {Panel(201), kLeftDot}},
            {"Fahrenheit, Celsius selected",
             [](AudioData& a, ClimateData& c) {
               c.m_nTempUnit = 2;
               Focus(a, 0x10, 1);
             },
             {Panel(201), "blt 240 0,0 -> 268,242 125x35", kRightDot}},
        });
  Check(6, {
                                 {"on, selection 3 lights nothing",
                                  [](AudioData& a, ClimateData&) {
                                    a.m_nScroll = 1;
                                    Focus(a, 0x10, 3);
                                  },
                                  {Panel(202), kLeftDot}},
                                 {"off, OFF selected",
                                  [](AudioData& a, ClimateData&) {
                                    a.m_nScroll = 0;
                                    Focus(a, 0x10, 2);
                                  },
                                  {Panel(202), "blt 241 0,35 -> 408,242 125x35", kRightDot}},
                             });
}

TEST_F(SetupPagesTest, ClockRowsDigitsEditStatesAndFormat) {
  auto clock = [](const wchar_t* pszClock, int n24h, int nFocus, int nEdit, int nSelection = 0) {
    return [=](AudioData& a, ClimateData&) {
      a.m_strClock = pszClock;
      a.m_nClock24h = n24h;
      a.m_nClockEdit = nEdit;
      Focus(a, nFocus, nSelection);
    };
  };
  const std::string kSetRow = "blt 206 74,46 -> 195,223 124x33", kFormatRow = "blt 206 74,87 -> 195,264 124x33",
                    kReturnRow = "blt 206 354,86 -> 475,263 96x33";
  const std::string kAm = "blt 239 0,0 -> 475,231 33x18", kPm = "blt 239 0,18 -> 475,231 33x18";
  const std::string kDot12 = "key 237 0,0 -> 340,273 13x12", kDot24 = "key 237 0,0 -> 409,273 13x12";
  auto hour = [](const char* pszText, bool bBlack) {
    return Text(pszText, 361, 229, "centre", 18, bBlack, "348,229 26x18");
  };
  auto minute = [](const char* pszText, bool bBlack) {
    return Text(pszText, 431, 229, "centre", 18, bBlack, "418,229 26x18");
  };
  Check(4,
        {
            {"0905 in 12 h, setting the hour", clock(L"0905", 0, 0x10, 1),
             {Panel(200), kSetRow, "blt 206 208,46 -> 329,223 65x33", hour("9", true), minute("05", false), kAm, kDot12}},
            {"setting the minute of 25 h", clock(L"2505", 0, 0x10, 2),
             {Panel(200), kSetRow, "blt 206 278,46 -> 399,223 65x33", hour("13", false), minute("05", true), kPm,
              kDot12}},
            {"0000 in 12 h on RETURN", clock(L"0000", 0, 0x30, 0),
             {Panel(200), kReturnRow, hour("12", false), minute("00", false), kAm, kDot12}},
            {"1200 in 12 h on TIME FORMAT", clock(L"1200", 0, 0x20, 0),
             {Panel(200), kFormatRow, hour("12", false), minute("00", false), kPm, kDot12}},
            {"2359 in 24 h, the 24 box selected", clock(L"2359", 1, 0x20, 0, 2),
             {Panel(200), kFormatRow, hour("23", false), minute("59", false), "blt 206 278,86 -> 399,263 65x33",
              kDot24}},
            {"0705 in 24 h keeps its zero", clock(L"0705", 2, 0x10, 0),
             {Panel(200), kSetRow, hour("07", false), minute("05", false), kDot24}},
            {"unknown focus: CLOCK SET lit, no digits", clock(L"0905", 0, 0x40, 0), {Panel(200), kSetRow, kAm, kDot12}},
            {"unknown edit field: no digits", clock(L"0905", 0, 0x10, 3), {Panel(200), kSetRow, kAm, kDot12}},
        });
}

// Values far outside their range move knobs, cross and dot off the screen;
// the frame clips them, and nothing outside the panel changes.
TEST_F(SetupPagesTest, FarOutOfRangeValuesAreClippedByTheFrame) {
  const CRect rcPanel(CPoint(121, 177), CSize(559, 159));
  for (int nItem : {1, 2}) {
    PageState state = SetupState(nItem);
    const PagePicture inRange = Picture(state);
    for (int nValue : {100, -100}) {
      SCOPED_TRACE(testing::Message() << "item " << nItem << ", value " << nValue);
      state.audio.m_nBass = state.audio.m_nMiddle = state.audio.m_nTreble = nValue;
      state.audio.m_nFader = state.audio.m_nBalance = nValue;
      const PagePicture outOfRange = Picture(state);
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x) {
          if (!rcPanel.PtInRect(CPoint(x, y))) {
            ASSERT_EQ(inRange.At(x, y), outOfRange.At(x, y)) << x << "," << y;
          }
        }
    }
  }
}

}  // namespace
