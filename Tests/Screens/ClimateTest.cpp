// The climate overlays of the full screen and the climate bar, through the
// recording DC: which cells get which glyph or tile.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Tests/Screens/PageSceneTest.h"

namespace {

using Lines = std::vector<std::string>;

class ClimateTest : public PageSceneTest {
 protected:
  // The climate overlay over the audio-off page.
  static Lines Climate(const std::function<void(PageState&)>& setUp, int nLayout = LAYOUT_FULL) {
    PageState state;
    state.nLayout = nLayout;
    setUp(state);
    return Matching(Records(state),
                    {"key 283", "blt 264", "key 263", "blt 265", "key 266", "key 267", "key 268", "blt 188", "blt 27"});
  }
};

std::string Glyph(const char* pszCopy, int xSrc, const char* pszCell) {
  return std::string(pszCopy) + " " + std::to_string(xSrc) + ",0 -> " + pszCell;
}

TEST_F(ClimateTest, SetTemperatureShowsItsLabelAndDigitsRightToLeft) {
  const char* kLabel = "blt 265 0,";
  const char* kArea = " -> 37,415 97x50";
  auto digits = [](int nTenths, int nUnits, int nTens) {
    Lines lines = {Glyph("key 266", 18 * nTenths, "91,436 18x25"), Glyph("key 266", 180, "82,436 9x25"),
                   Glyph("key 266", 18 * nUnits, "64,436 18x25")};
    if (nTens >= 0) lines.push_back(Glyph("key 266", 18 * nTens, "46,436 18x25"));
    return lines;
  };
  struct Case {
    double dSetTemp;
    int nUnit;
    int nLabel;
    Lines digits;
  };
  const double kNan = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {17.5, 1, 1, digits(5, 7, 1)},
      {63.0, 2, 2, digits(0, 3, 6)},
      {0.0, 1, 0, {}},
      {9999.0, 2, 3, {}},
      {9.5, 1, 1, digits(5, 9, -1)},
      // Values the module never sends: a sign, or no number at all, draws no glyph.
      {-5.0, 1, 1, digits(0, 5, -1)},
      {kNan, 1, 1, {}},
      {kInf, 2, 2, {}},
      {-kInf, 1, 1, {}},
  };
  for (const Case& c : cases) {
    Lines expected = {kLabel + std::to_string(50 * c.nLabel) + kArea};
    expected.insert(expected.end(), c.digits.begin(), c.digits.end());
    EXPECT_EQ(expected, Matching(Climate([&](PageState& s) {
                                   s.climate.m_nDisplayState = 4;
                                   s.climate.m_dSetTemp = c.dSetTemp;
                                   s.climate.m_nTempUnit = c.nUnit;
                                 }),
                                 {"blt 265", "key 266"}))
        << c.dSetTemp;
  }
}

TEST_F(ClimateTest, OutsideTemperatureFillsItsCellsAndTheFahrenheitMarkComesFirst) {
  const char* kCells[] = {"668,102 15x22", "683,102 15x22", "698,102 15x22"};
  struct Case {
    int nTemp;
    Lines digits;
  };
  const std::vector<Case> cases = {
      {-99, {}},
      {-98, {Glyph("key 263", 150, kCells[0]), Glyph("key 263", 135, kCells[1]), Glyph("key 263", 120, kCells[2])}},
      {-40, {Glyph("key 263", 150, kCells[0]), Glyph("key 263", 60, kCells[1]), Glyph("key 263", 0, kCells[2])}},
      {-5, {Glyph("key 263", 150, kCells[1]), Glyph("key 263", 75, kCells[2])}},
      {0, {Glyph("key 263", 0, kCells[2])}},
      {5, {Glyph("key 263", 75, kCells[2])}},
      {99, {Glyph("key 263", 135, kCells[1]), Glyph("key 263", 135, kCells[2])}},
      {120, {}},
      {-100, {}},
  };
  for (const Case& c : cases)
    for (int nUnit : {1, 2}) {
      Lines expected;
      if (nUnit == 2) expected.push_back("blt 264 0,0 -> 718,102 17x22");
      expected.insert(expected.end(), c.digits.begin(), c.digits.end());
      EXPECT_EQ(expected, Matching(Climate([&](PageState& s) {
                                     s.climate.m_nOutsideTemp = c.nTemp;
                                     s.climate.m_nTempUnit = nUnit;
                                   }),
                                   {"blt 264", "key 263"}))
          << c.nTemp << " unit " << nUnit;
    }
}

TEST_F(ClimateTest, VoltageShowsOneOrTwoDigitsBeforeThePoint) {
  const char* kCells[] = {"660,74 15x22", "675,74 15x22", "690,74 8x22", "698,74 15x22"};
  auto volts = [&](int nTens, int nUnits, int nTenths) {
    Lines lines;
    if (nTens >= 0) lines.push_back(Glyph("key 283", 15 * nTens, kCells[0]));
    lines.push_back(Glyph("key 283", 15 * nUnits, kCells[1]));
    lines.push_back(Glyph("key 283", 150, kCells[2]));
    lines.push_back(Glyph("key 283", 15 * nTenths, kCells[3]));
    return lines;
  };
  struct Case {
    double dVoltage;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {0.0, volts(-1, 0, 0)},   {9.9, volts(-1, 9, 9)},  {10.0, volts(1, 0, 0)},
      {12.5, volts(1, 2, 5)},   {25.5, volts(2, 5, 5)},  {99.9, volts(9, 9, 9)},
      {9.95, {}},               {100.0, {}},             {-0.1, {}},
      {std::numeric_limits<double>::quiet_NaN(), {}},    {1e300, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.lines, Matching(Climate([&](PageState& s) { s.module.m_dVoltage = c.dVoltage; }), {"key 283"}))
        << c.dVoltage;
  // The voltage reads every whole tenth that the module can send exactly.
  for (int n = 0; n <= 255; ++n) {
    const Lines lines = Matching(Climate([&](PageState& s) { s.module.m_dVoltage = n / 10.0; }), {"key 283"});
    ASSERT_EQ(n < 100 ? 3u : 4u, lines.size()) << n;
    EXPECT_EQ(Glyph("key 283", 15 * (n % 10), kCells[3]), lines.back()) << n;
  }
}

TEST_F(ClimateTest, DisplayStateChoosesTheItemsAndTheirOrder) {
  auto setUp = [](int nState, int nFan, int nAirflow, int nAc, int nAuto) {
    return [=](PageState& s) {
      s.climate.m_nDisplayState = nState;
      s.climate.m_nFanLevel = nFan;
      s.climate.m_nAirflow = nAirflow;
      s.climate.m_nAc = nAc;
      s.climate.m_nAuto = nAuto;
      s.climate.m_dSetTemp = 0.0;
      s.climate.m_nOutsideTemp = 5;
      s.module.m_dVoltage = 1.0;
    };
  };
  const std::string kVoltage = "key 283";
  auto kinds = [](const Lines& lines) {
    Lines out;
    for (const std::string& line : lines) out.push_back(line.substr(0, line.find(" -> ")));
    return out;
  };
  const Lines kOutsideAndVoltage = {"key 263 75,0", "key 283 15,0", "key 283 150,0", "key 283 0,0"};
  struct Case {
    std::function<void(PageState&)> setUp;
    Lines lines;
  };
  auto with = [&](Lines head) {
    head.insert(head.end(), kOutsideAndVoltage.begin(), kOutsideAndVoltage.end());
    return head;
  };
  const std::vector<Case> cases = {
      {setUp(4, 3, 2, 0, 1), with({"blt 265 0,0", "key 267 0,270", "key 268 0,142", "blt 188 0,0"})},
      {setUp(4, 8, 5, 1, 0), with({"blt 265 0,0", "key 267 0,720", "key 268 0,355", "blt 188 0,50"})},
      {setUp(4, 0, 6, 1, 1), with({"blt 265 0,0", "key 267 0,0", "key 268 0,0", "blt 188 0,100"})},
      {setUp(4, 9, 0, 2, 0), with({"blt 265 0,0", "key 268 0,0"})},
      {setUp(4, -1, -1, 0, 0), with({"blt 265 0,0", "key 268 0,0"})},
      {setUp(8, 3, 5, 1, 1), with({"key 268 0,355"})},
      {setUp(0, 3, 5, 1, 1), kOutsideAndVoltage},
      {setUp(5, 3, 5, 1, 1), kOutsideAndVoltage},
  };
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].lines, kinds(Climate(cases[i].setUp))) << "case " << i;
}

TEST_F(ClimateTest, ClimateBarShowsTheSameItemsWithItsOwnOpaquePicturesAndNoVoltage) {
  const Lines lines = Climate(
      [](PageState& s) {
        s.climate.m_nDisplayState = 4;
        s.climate.m_dSetTemp = 17.5;
        s.climate.m_nTempUnit = 2;
        s.climate.m_nFanLevel = 3;
        s.climate.m_nAirflow = 4;
        s.climate.m_nAc = 1;
        s.climate.m_nAuto = 1;
        s.climate.m_nOutsideTemp = -5;
        s.module.m_dVoltage = 12.5;
      },
      LAYOUT_CLIMATE_BAR);
  const Lines expected = {"blt 272 0,96 -> 82,0 116x48",   "blt 273 70,0 -> 160,12 14x20",
                          "blt 273 140,0 -> 155,12 5x20",  "blt 273 98,0 -> 141,12 14x20",
                          "blt 273 14,0 -> 127,12 14x20",  "blt 274 0,102 -> 492,6 103x34",
                          "blt 276 0,192 -> 233,0 70x48",  "blt 275 0,72 -> 343,5 110x36",
                          "blt 270 0,0 -> 755,12 17x14",   "blt 271 140,0 -> 723,12 14x20",
                          "blt 271 70,0 -> 737,12 14x20"};
  EXPECT_EQ(expected, lines);
  EXPECT_EQ((Lines{"blt 276 0,48 -> 233,0 70x48", "blt 271 70,0 -> 737,12 14x20"}),
            Climate(
                [](PageState& s) {
                  s.climate.m_nDisplayState = 8;
                  s.climate.m_nAirflow = 1;
                  s.climate.m_nOutsideTemp = 5;
                },
                LAYOUT_CLIMATE_BAR));
}

}  // namespace
