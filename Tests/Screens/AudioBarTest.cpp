// The audio bar through the recording DC: what takes precedence, each
// source's plate and element, and the digit cells.
#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Trace.h"
#include "Tests/Screens/PageSceneTest.h"

namespace {

using Lines = std::vector<std::string>;

std::string Plate(int nTile) { return Printf("blt 247 0,%d -> 67,9 81x28", 28 * nTile); }
const std::string kBluetooth = "blt 261 0,23 -> 738,13 25x23";
const std::string kPhone = "blt 261 0,0 -> 764,13 25x23";
std::string BarText(const char* pszText) {
  return Printf("text '%s' 438,14 centre h18 000000 clip 167,14 543x20", pszText);
}
std::string MediaText(const char* pszText) {
  return Printf("text '%s' 167,14 left h18 000000 clip 167,14 452x19", pszText);
}
std::string Counter(const char* pszText) {
  return Printf("text '%s' 624,17 left h14 000000 clip 624,17 73x14", pszText);
}
std::string Digit(int nDigit, int x) { return Printf("key 250 %d,0 -> %d,14 12x19", 12 * nDigit, x); }
const std::string kFmPoint = "key 250 120,0 -> 458,14 7x19";
const std::string kKHz = "blt 249 0,15 -> 486,17 38x15";
const std::string kMHz = "blt 249 0,0 -> 486,17 38x15";
std::string Preset(int n) { return Printf("blt 248 0,%d -> 356,17 38x15", 15 * (n - 1)); }
const std::string kTrackLabel = "blt 251 0,0 -> 167,14 71x19";
const std::string kVolumeLabel = "blt 253 0,0 -> 167,14 83x19";
const std::string kMaxLabel = "blt 254 0,0 -> 256,14 42x19";

// mm:ss from left to right, from the four time characters' digit values.
Lines Time(int m1, int m2, int s1, int s2) {
  auto glyph = [](int d, int x) { return Printf("key 252 %d,0 -> %d,18 9x12", 9 * d, x); };
  return {glyph(m1, 670), glyph(m2, 679), "key 252 90,0 -> 688,18 5x12", glyph(s1, 693), glyph(s2, 702)};
}

struct BarCase {
  const char* name;
  std::function<void(PageState&)> setUp;
  Lines expected;
};

class AudioBarTest : public PageSceneTest {
 protected:
  static void Check(const std::vector<BarCase>& cases) {
    for (const BarCase& c : cases) {
      SCOPED_TRACE(c.name);
      PageState state;
      state.nLayout = LAYOUT_AUDIO_BAR;
      c.setUp(state);
      EXPECT_EQ(c.expected, Records(state));
    }
  }
};

void Linked(AudioData& a) { a.m_nBtConnected = a.m_nPhoneActive = 1; }

void Radio(PageState& s, int nBand, const wchar_t* pszFrequency, int nPreset = 0) {
  s.audio.m_nSource = 0x01;
  s.audio.m_nBand = nBand;
  s.audio.m_strFrequency = pszFrequency;
  s.audio.m_nPreset = nPreset;
}

TEST_F(AudioBarTest, AudioOffVolumeMuteAndContentModesTakeTurns) {
  Check({
      {"audio off: no plate, no icons", [](PageState& s) { Linked(s.audio); }, {BarText("AUDIO OFF")}},
      {"audio off with a status",
       [](PageState& s) {
         Linked(s.audio);
         s.audio.m_byStatusCode = 0x20;
         s.audio.m_strStatusLine1 = L"  NO DISC";
       },
       {BarText("NO DISC")}},
      {"volume before mute and mic mute",
       [](PageState& s) {
         Linked(s.audio);
         s.audio.m_nSource = 0x80;
         s.audio.m_nVolumeShown = s.audio.m_nMute = s.audio.m_nMicMute = 1;
         s.audio.m_nVolume = 7;
       },
       {Plate(0), kBluetooth, kPhone, kVolumeLabel, Digit(7, 256)}},
      {"mute before mic mute, Bluetooth alone lit",
       [](PageState& s) {
         s.audio.m_nSource = 0x80;
         s.audio.m_nBtConnected = 1;
         s.audio.m_nMute = s.audio.m_nMicMute = 1;
       },
       {Plate(0), kBluetooth, BarText("MUTE")}},
      {"mic mute before the content mode, the phone alone lit",
       [](PageState& s) {
         s.nContentMode = CONTENT_OFF;
         s.audio.m_nSource = 0xA0;
         s.audio.m_nPhoneActive = 1;
         s.audio.m_nMicMute = 1;
       },
       {Plate(7), kPhone, BarText("MIC MUTE")}},
      {"content off: plate and icons only",
       [](PageState& s) {
         s.nContentMode = CONTENT_OFF;
         Linked(s.audio);
         s.audio.m_nSource = 0x80;
         s.audio.m_byStatusCode = 0x20;
       },
       {Plate(0), kBluetooth, kPhone}},
      {"setup content without a status",
       [](PageState& s) {
         s.nContentMode = CONTENT_SETUP;
         s.audio.m_nSource = 0x80;
       },
       {Plate(0)}},
      {"setup content with a status",
       [](PageState& s) {
         s.nContentMode = CONTENT_SETUP;
         s.audio.m_nSource = 0x40;
         s.audio.m_byStatusCode = 0xB0;
         s.audio.m_strStatusLine1 = L"휴대폰이 등록되었습니다.";
       },
       {BarText("휴대폰이 등록되었습니다.")}},
      {"audio content with a status, both lines trimmed",
       [](PageState& s) {
         s.audio.m_nSource = 0x93;
         s.audio.m_byStatusCode = 0x20;
         s.audio.m_strStatusLine1 = L"AUX";
         s.audio.m_strStatusLine2 = L"IN ";
       },
       {Plate(8), BarText("AUX IN")}},
      {"status lines both empty",
       [](PageState& s) {
         s.audio.m_nSource = 0x93;
         s.audio.m_byStatusCode = 0x20;
       },
       {Plate(8), BarText("")}},
  });
}

TEST_F(AudioBarTest, EachSourceShowsItsPlateAndElement) {
  auto source = [](int nSource) { return [nSource](PageState& s) { s.audio.m_nSource = nSource; }; };
  Check({
      {"setup source: no plate, no element", source(0x40), {}},
      {"0x51: no plate, MP3 Play", source(0x51), {BarText("MP3 Play")}},
      {"0x52: the PHONE plate alone", source(0x52), {Plate(14)}},
      {"0x50: the phone texts",
       [](PageState& s) {
         s.audio.m_nSource = 0x50;
         s.audio.m_strPhoneStatus = L"전화가 왔습니다.";
         s.audio.m_strPhoneDetail = L"010-1234-5678 ";
       },
       {Plate(14), BarText("전화가 왔습니다. 010-1234-5678")}},
      {"0x93: Connected", source(0x93), {Plate(8), BarText("Connected")}},
      {"0x91 is a text bar",
       [](PageState& s) {
         s.audio.m_nSource = 0x91;
         s.audio.m_nTextInfoLevel = 2;
         s.audio.m_strTextLines[0] = L" Artist";
         s.audio.m_strTextLines[1] = L"Title ";
       },
       {Plate(9), MediaText("Artist : Title")}},
      {"text bar with two empty lines: a lone colon",
       [](PageState& s) {
         s.audio.m_nSource = 0xA2;
         s.audio.m_nTextInfoLevel = 2;
       },
       {Plate(7), MediaText(":")}},
      {"text bar below level 2",
       [](PageState& s) {
         s.audio.m_nSource = 0x82;
         s.audio.m_nTextInfoLevel = 1;
         s.audio.m_strTextLines[0] = L"Artist";
       },
       {Plate(0)}},
      {"USB file: title as it stands, counter and time",
       [](PageState& s) {
         s.audio.m_nSource = 0xA0;
         s.audio.m_nTextInfoLevel = 2;
         s.audio.m_strTextLines[1] = L" Song ";
         s.audio.m_wUsbFile = 5;
         s.audio.m_strTimeUsb = L"0312";
       },
       Join({{Plate(7), MediaText(" Song "), Counter("0005")}, Time(0, 3, 1, 2)})},
      {"USB file without a time",
       [](PageState& s) {
         s.audio.m_nSource = 0xA1;
         s.audio.m_wUsbFile = 77;
       },
       {Plate(7), Counter("0077")}},
      {"portable player file below level 2",
       [](PageState& s) {
         s.audio.m_nSource = 0x90;
         s.audio.m_nTextInfoLevel = 1;
         s.audio.m_wIpodFile = 1234;
         s.audio.m_strTimeIpod = L"5959";
       },
       Join({{Plate(9), Counter("1234")}, Time(5, 9, 5, 9)})},
      {"disc file without a time",
       [](PageState& s) {
         s.audio.m_nSource = 0x81;
         s.audio.m_wDiscTrack = 12;
       },
       {Plate(0), Counter("0012")}},
      {"disc folder file: a short time with a letter shows zeros",
       [](PageState& s) {
         s.audio.m_nSource = 0x83;
         s.audio.m_wDiscTrack = 3;
         s.audio.m_strTimeDisc = L"1A2";
       },
       Join({{Plate(0), Counter("0003")}, Time(1, 0, 2, 0)})},
  });
}

TEST_F(AudioBarTest, RadioDigitsStayInTheirCells) {
  Check({
      {"band 0: nothing", [](PageState& s) { Radio(s, 0, L"531", 1); }, {}},
      {"AM without a frequency", [](PageState& s) { Radio(s, 1, L"", 3); }, {Plate(11), kKHz, Preset(3)}},
      {"AM 531, preset 7", [](PageState& s) { Radio(s, 1, L"531", 7); },
       {Plate(11), kKHz, Digit(1, 458), Digit(3, 446), Digit(5, 434)}},
      {"AM 1611", [](PageState& s) { Radio(s, 1, L"1611", 6); },
       {Plate(11), kKHz, Digit(1, 458), Digit(1, 446), Digit(6, 434), Digit(1, 422), Preset(6)}},
      {"AM too long: the last four", [](PageState& s) { Radio(s, 1, L"12345"); },
       {Plate(11), kKHz, Digit(5, 458), Digit(4, 446), Digit(3, 434), Digit(2, 422)}},
      {"AM with a letter", [](PageState& s) { Radio(s, 1, L"5x1", 0); },
       {Plate(11), kKHz, Digit(1, 458), Digit(0, 446), Digit(5, 434)}},
      {"FM 87.5", [](PageState& s) { Radio(s, 2, L"87.5", 1); },
       {Plate(12), kMHz, Digit(5, 464), kFmPoint, Digit(7, 446), Digit(8, 434), Preset(1)}},
      {"FM 107.9", [](PageState& s) { Radio(s, 3, L"107.9", 8); },
       {Plate(13), kMHz, Digit(9, 464), kFmPoint, Digit(7, 446), Digit(0, 434), Digit(1, 422)}},
      {"FM too long: the last five", [](PageState& s) { Radio(s, 2, L"1087.5"); },
       {Plate(12), kMHz, Digit(5, 464), kFmPoint, Digit(7, 446), Digit(8, 434), Digit(0, 422)}},
  });
}

TEST_F(AudioBarTest, TrackAndVolumeDigits) {
  auto track = [](int nTrack) {
    return [nTrack](PageState& s) {
      s.audio.m_nSource = 0x80;
      s.audio.m_wDiscTrack = static_cast<WORD>(nTrack);
    };
  };
  auto volume = [](int nVolume) {
    return [nVolume](PageState& s) {
      s.audio.m_nSource = 0x80;
      s.audio.m_nVolumeShown = 1;
      s.audio.m_nVolume = nVolume;
    };
  };
  Check({
      {"track 0 and the initial time", track(0),
       Join({{Plate(0), kTrackLabel, Digit(0, 256), Digit(0, 244)}, Time(0, 0, 0, 0)})},
      {"track 123: its last two digits", track(123),
       Join({{Plate(0), kTrackLabel, Digit(3, 256), Digit(2, 244)}, Time(0, 0, 0, 0)})},
      {"volume 9", volume(9), {Plate(0), kVolumeLabel, Digit(9, 256)}},
      {"volume 10", volume(10), {Plate(0), kVolumeLabel, Digit(1, 256), Digit(0, 268)}},
      {"volume 34", volume(34), {Plate(0), kVolumeLabel, Digit(3, 256), Digit(4, 268)}},
      {"volume 35", volume(35), {Plate(0), kVolumeLabel, kMaxLabel}},
      {"volume 63", volume(63), {Plate(0), kVolumeLabel, kMaxLabel}},
      {"volume -1", volume(-1), {Plate(0), kVolumeLabel}},
  });
}

// The FM point's cell is a pixel wider than the sheet's point glyph: that
// column keeps what the digit beside it drew.
TEST_F(AudioBarTest, FmPointColumnBeyondTheSheetIsLeftAlone) {
  PageState state;
  state.nLayout = LAYOUT_AUDIO_BAR;
  Radio(state, 2, L"88.8");
  const PagePicture withPoint = Picture(state);
  state.audio.m_strFrequency = L"8";  // cell 0 alone
  const PagePicture withoutPoint = Picture(state);
  bool bPointInk = false;
  for (int y = 14; y < 33; ++y) {
    EXPECT_EQ(withoutPoint.At(464, y), withPoint.At(464, y)) << "row " << y;
    for (int x = 458; x < 464; ++x) bPointInk |= withoutPoint.At(x, y) != withPoint.At(x, y);
  }
  EXPECT_TRUE(bPointInk) << "the point itself is drawn";
}

TEST_F(AudioBarTest, WithoutARecordTheBarAssertsAndDrawsNothing) {
  COrvanelDrawMainV2 draw;
  std::string strFile;
  const TraceSink previous = SetTraceSink([&](const char* pszFile, int, const CString&) { strFile = pszFile; });
  CGdiRecorder recorder;
  CDC target;
  target.Attach(recorder.CreateDC(800, 48));
  draw.SetLayout(LAYOUT_AUDIO_BAR);
  draw.SetDC(&target, 800, 48);
  draw.Draw();
  SetTraceSink(previous);
  EXPECT_NE(std::string::npos, strFile.find("OrvanelDrawMainV2.Audio.Small.cpp"));
  EXPECT_EQ(1u, recorder.Records().size()) << "only the frame's own copy";
}

}  // namespace
