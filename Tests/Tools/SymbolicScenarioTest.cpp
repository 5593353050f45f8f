// Symbolic scenario lines: each gives the bytes the module sends, and the
// display database reads them back as the line meant.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>
#include <sstream>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Tests/Comm/RecordingSink.h"
#include "Tools/ModuleSim/ModuleMessages.h"
#include "Tools/ModuleSim/SymbolicScenarioParser.h"

namespace {

std::vector<ScenarioStep> Parse(const std::string& strText, std::string* pstrError) {
  std::istringstream text(strText);
  CSymbolicScenarioParser parser;
  std::vector<ScenarioStep> steps;
  parser.ParseStream(text, "t.scn", &steps, pstrError);
  return steps;
}

TEST(SymbolicScenario, LinesGiveTheModulesMessageBytes) {
  struct Case {
    const char* pszLine;
    const char* pszBytes;
  };
  const Case cases[] = {
      {"identity", "09 20 04 07 0C 00 41 0D 00 0E"},
      {"identity maker=1 number=3 vehicle=5 detail=39 letter=B version=2.0", "09 20 01 03 05 00 42 27 00 14"},
      {"status volts=12.5 lamps=1 dimmer=1000", "01 20 7D 00 00 00 00 01 E8 03"},
      {"key code=0x21 action=3", "03 20 00 21 03"},
      {"mode source=0x72 overlay=mute status=0x01 aux=1 item=3 focus=0x20 selection=5",
       "06 30 72 00 40 01 00 40 23 05"},
      {"slots current=3 loaded=1,2,4,6", "07 30 03 00 45 04"},
      {"sound volume=63 balance=-10 fader=10 bass=2 middle=0 treble=-3 avc=1 flags=0xA0 scroll=1",
       "28 30 FC 00 00 0C 0A 07 A1 01"},
      {"clock time=12:30 24h=1 edit=2", "29 30 B1 E2"},
      {"disc time=03:07 track=5 mode=2", "11 31 00 03 07 00 02 00 00 05"},
      {"usb time=12:59 file=17", "04 31 00 12 59 00 00 01 00 11"},
      {"ipod time=00:05 file=3 state=0", "03 31 00 00 05 00 00 00 00 03"},
      {"tuner band=am freq=2680 preset=6", "07 31 61 77 70 01"},
      {"tuner band=fm2 freq=108.0 scan=1 stereo=0", "07 31 03 CD 08 00"},
      {"phone state=0x05", "02 31 00 01 05"},
      {"settemp c=21.5 f=high", "31 31 00 09 00 1C"},
      {"settemp c=low f=70", "31 31 00 00 00 08"},
      {"climate airflow=3 auto=1 ac=1 display=4 fan=4", "32 31 03 01 01 04 00 00 00 05"},
      {"climate fan=none", "32 31 01 00 00 04 00 00 00 00"},
      {"outside temp=15", "01 35 00 64 00 00 00 00 01"},
      {"outside temp=59 unit=f", "01 35 00 64 00 00 00 00 02"},
      {"modclock time=09:30", "02 35 09 30"},
      {"3071 01", "71 30 01"},
  };
  for (const Case& c : cases) {
    std::string strError;
    const std::vector<ScenarioStep> steps = Parse(std::string("10 ") + c.pszLine + "\n", &strError);
    ASSERT_EQ(steps.size(), 1u) << c.pszLine << ": " << strError;
    EXPECT_EQ(steps[0].dwDelayMs, 10u);
    EXPECT_EQ(FormatHexBytes(steps[0].message), c.pszBytes) << c.pszLine;
    EXPECT_TRUE(steps[0].moreMessages.empty());
  }
}

TEST(SymbolicScenario, TextsAreSplitIntoFramesAsTheModuleSendsThem) {
  std::string strError;
  const std::vector<ScenarioStep> steps =
      Parse("0 text id=0x9045 value=0x0102 line1=\"Yesterday\" line2=\"비틀즈\"\n"
            "0 text enc=ansi line1=\"안녕\" line2=\"\"\n"
            "0 name text=\"Mina's phone\"\n"
            "0 list \"Phone A\" \"Car kit\" width=16\n",
            &strError);
  ASSERT_EQ(steps.size(), 4u) << strError;
  EXPECT_EQ(FormatHexBytes(steps[1].message), "80 34 10 0C 01 90 00 00 00 04");
  ASSERT_EQ(steps[1].moreMessages.size(), 1u);
  EXPECT_EQ(FormatHexBytes(steps[1].moreMessages[0]), "80 34 20 BE C8 B3 E7 40 00 00");

  COrvanelDisplayDB db;
  const BYTE identity[] = {EXPECTED_MODULE_MAKER, EXPECTED_MODULE_NUMBER, EXPECTED_MODULE_VEHICLE, 0, 'A',
                           EXPECTED_MODULE_VEHICLE_DETAIL, 0, 14};
  db.OnMessage(MSG_MODULE_IDENTITY, identity, sizeof(identity));
  auto play = [&](const ScenarioStep& step) {
    db.OnMessage(MSG_TEXT_INFO, step.message.data() + 2, static_cast<int>(step.message.size()) - 2);
    for (const ByteVector& message : step.moreMessages) {
      db.OnMessage(MSG_TEXT_INFO, message.data() + 2, static_cast<int>(message.size()) - 2);
    }
  };
  play(steps[0]);
  EXPECT_EQ(g_dbAudioData.m_nTextInfoValue, 0x0102);
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"Yesterday");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[0], L"비틀즈");
  play(steps[1]);
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"안녕");
  play(steps[2]);
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"Mina's phone");
  play(steps[3]);
  EXPECT_EQ(g_dbAudioData.m_nListCount, 2);
  EXPECT_EQ(g_dbAudioData.m_strListItems[1], L"Car kit");
}

TEST(SymbolicScenario, LoopAndBadLinesGetTheirLineNumber) {
  std::string strError;
  const std::vector<ScenarioStep> steps = Parse("100 identity\n500 loop\n", &strError);
  ASSERT_EQ(steps.size(), 2u) << strError;
  EXPECT_TRUE(steps[1].bLoop);
  EXPECT_EQ(steps[1].dwDelayMs, 500u);
  // A delay anywhere before the loop paces it.
  EXPECT_EQ(Parse("1 identity\n0 loop\n", &strError).size(), 2u) << strError;

  struct Case {
    const char* pszText;
    const char* pszError;
  };
  const Case cases[] = {
      {"0 identity\n0 warp speed=9\n", "t.scn:2: unknown message warp"},
      {"0 mode sorce=1\n", "t.scn:1: unknown field sorce"},
      {"0 mode source=256\n", "t.scn:1: source must be a number from 0 to 255"},
      {"0 status volts=30\n", "t.scn:1: volts must be a number from 0 to 25.5: \"30\""},
      {"0 tuner band=fm1 freq=80\n", "t.scn:1: freq must be a number from 87.5 to 113: \"80\""},
      {"0 mode overlay=loud\n", "t.scn:1: overlay must be one of none|volume|mute|micmute"},
      {"0 clock time=12\n", "t.scn:1: time must be two numbers"},
      {"0 text line1=\"open\n", "t.scn:1: a quoted value does not end"},
      {"0 slots loaded=7\n", "t.scn:1: loaded must list slots 1 to 6"},
      {"soon identity\n", "t.scn:1: the delay must be a number"},
      {"0 loop now\n", "t.scn:1: loop takes no fields"},
      {"0 identity\n0 mode source=1\n0 loop\n", "t.scn:3: the loop has no delay"},
  };
  for (const Case& c : cases) {
    Parse(c.pszText, &strError);
    EXPECT_EQ(strError.rfind(c.pszError, 0), 0u) << c.pszText << " -> " << strError;
  }
  Parse("0 text line1=\"" + std::string(300, 'x') + "\"\n", &strError);
  EXPECT_EQ(strError.rfind("t.scn:1: the text has", 0), 0u) << strError;
}

}  // namespace

namespace {

// Each shipped scenario reads without error, loops, and, once the module is
// identified, reaches the callbacks of the display database it is about;
// the demo reaches every one but the reserved one and the identification,
// which the simulator's answer to the first hello gives.
TEST(ShippedScenarios, ReachTheirCallbacks) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"demo.scn",
       {"SoundSetting", "AudioMode", "DiscPlay", "TextInfo", "UsbPlay", "DiscSlot", "Tuner", "IpodPlay", "Clock",
        "Phone", "ClimateTemp", "ClimateStatus", "ClimateClock", "ModuleStatus", "SystemEvent"}},
      {"audio.scn",
       {"SoundSetting", "AudioMode", "DiscPlay", "TextInfo", "UsbPlay", "DiscSlot", "Tuner", "IpodPlay", "Clock",
        "Phone"}},
      {"climate.scn", {"ClimateTemp", "ClimateStatus", "ClimateClock", "ModuleStatus"}},
      {"keys.scn", {"AudioMode", "SystemEvent"}},
      {"update.scn", {"ModuleIdentified"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.first);
    CSymbolicScenarioParser parser;
    std::vector<ScenarioStep> steps;
    std::string strError;
    ASSERT_TRUE(parser.ParseFile(std::string(SCENARIO_DIR "/") + test.first, &steps, &strError)) << strError;
    ASSERT_TRUE(steps.back().bLoop);

    CRecordingSink sink;
    COrvanelDisplayDB db;
    db.SetSink(&sink);
    const ByteVector identity = ExpectedIdentityPayload();
    db.OnMessage(MSG_MODULE_IDENTITY, identity.data(), static_cast<int>(identity.size()));
    sink.Clear();
    for (const ScenarioStep& step : steps) {
      std::vector<ByteVector> messages;
      if (step.bHasMessage) messages.push_back(step.message);
      messages.insert(messages.end(), step.moreMessages.begin(), step.moreMessages.end());
      for (const ByteVector& message : messages) {
        db.OnMessage(static_cast<WORD>(message[0] | (message[1] << 8)), message.data() + 2,
                     static_cast<int>(message.size()) - 2);
      }
    }
    EXPECT_TRUE(db.IsIdentified());
    const std::vector<std::string> calls = sink.Calls();
    const std::set<std::string> seen(calls.begin(), calls.end());
    for (const std::string& strCall : test.second) EXPECT_EQ(seen.count(strCall), 1u) << strCall;
  }
}

}  // namespace
