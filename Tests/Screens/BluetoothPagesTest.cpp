// The BLUETOOTH page, the phone status and the phone registration through
// the full layout and the recording DC.
#include <functional>
#include <string>
#include <vector>

#include "Platform/Core/Utf8.h"
#include "Screens/LayoutRects.h"
#include "Tests/Screens/PageSceneTest.h"

namespace {

using Lines = std::vector<std::string>;

const std::string kBackground = "blt 152 0,0 -> 121,177 559x159";
std::string Panel(int nId) { return Printf("blt %d 0,0 -> 121,177 559x159", nId); }
std::string Name(const char* pszName, int x, int y, bool bBlack) {
  return Printf("text '%s' %d,%d left h16 %s clip 0,0 0x0 options=0", pszName, x, y, bBlack ? "000000" : "FFFFFF");
}
const char* const kNames[] = {"Galaxy S4", "김철수의 폰", "iPhone", "LG-F240", "아이폰 5", "Optimus G", "Seventh", "Eighth"};

struct BluetoothCase {
  const char* name;
  int nFocus;
  int nSelection;
  int nListCount;
  Lines expected;  // after the setup background
};

class BluetoothPagesTest : public PageSceneTest {
 protected:
  static PageState BluetoothState(int nFocus, int nSelection, int nListCount) {
    PageState state;
    state.nContentMode = CONTENT_SETUP;
    state.audio.m_nSource = 0x40;
    state.audio.m_nSetupItem = 7;
    state.audio.m_nSetupFocus = nFocus;
    state.audio.m_nSetupSelection = nSelection;
    state.audio.m_nListCount = nListCount;
    for (int i = 0; i < AudioData::kListItemCount; ++i) state.audio.m_strListItems[i] = Utf8ToWide(kNames[i]);
    return state;
  }
  static void Check(const std::vector<BluetoothCase>& cases) {
    for (const BluetoothCase& c : cases) {
      SCOPED_TRACE(c.name);
      Lines expected = c.expected;
      expected.insert(expected.begin(), kBackground);
      EXPECT_EQ(expected, PanelRecords(BluetoothState(c.nFocus, c.nSelection, c.nListCount)));
    }
  }
};

TEST_F(BluetoothPagesTest, QuestionAndMenuViews) {
  Check({
      {"question, Bluetooth on lit, selection ignored", 0x70, 3, 3, {Panel(242), "blt 243 0,0 -> 268,262 125x35"}},
      {"question, RETURN lit", 0x80, 0, 0, {Panel(242), "blt 243 0,35 -> 408,262 125x35"}},
      {"menu, register phone", 0x10, 0, 3, {Panel(191), "blt 211 0,0 -> 197,218 128x38"}},
      {"menu, priority", 0x30, 0, 0, {Panel(191), "blt 211 0,76 -> 477,218 128x38"}},
      {"menu, RETURN lower right", 0x40, 0, 0, {Panel(191), "blt 211 0,114 -> 477,263 128x38"}},
      {"menu, Bluetooth off lower middle", 0x50, 0, 0, {Panel(191), "blt 211 0,152 -> 337,263 128x38"}},
      {"menu, delete phone lower left", 0x60, 0, 0, {Panel(191), "blt 211 0,190 -> 197,263 128x38"}},
      {"menu, unknown focus", 0x90, 0, 0, {Panel(191)}},
      {"a selection without a list keeps the setup menu art", 0x10, 1, 3, {}},
      {"the same for RETURN", 0x40, 1, 3, {}},
      {"and Bluetooth off", 0x50, 2, 3, {}},
  });
}

// Five names at most, one per slot: a sixth would be written over RETURN.
TEST_F(BluetoothPagesTest, ListsShowAtMostFiveNamesAndNeverOneOnReturn) {
  const std::string kPriority = "blt 245 0,78 -> 344,182 110x26", kDelete = "blt 245 0,104 -> 344,182 110x26";
  const std::string kReturnLit = "blt 213 416,129 -> 537,306 79x28";
  auto names = [](int nCount, int nSelection) {
    const int x[] = {264, 264, 264, 474, 474}, y[] = {224, 252, 280, 224, 252};
    Lines lines;
    for (int r = 0; r < nCount; ++r) lines.push_back(Name(kNames[r], x[r], y[r], r == nSelection - 1));
    return lines;
  };
  Check({
      {"connect phone, slot 2 of three", 0x20, 2, 3, Join({{Panel(212), "blt 213 109,71 -> 230,249 176x27"}, names(3, 2)})},
      {"priority, RETURN lit", 0x30, 6, 2, Join({{Panel(212), kPriority, kReturnLit}, names(2, 6)})},
      {"delete phone, empty list", 0x60, 1, 0, {Panel(212), kDelete, "blt 213 109,43 -> 230,221 176x27"}},
      {"selection 7: no slot and no names", 0x20, 7, 5, {Panel(212)}},
      {"five names fill the slots", 0x20, 2, 5, Join({{Panel(212), "blt 213 109,71 -> 230,249 176x27"}, names(5, 2)})},
      {"six names: five, none on RETURN", 0x20, 1, 6,
       Join({{Panel(212), "blt 213 109,43 -> 230,221 176x27"}, names(5, 1)})},
      {"six names with RETURN lit: five, all white", 0x20, 6, 6, Join({{Panel(212), kReturnLit}, names(5, 6)})},
      {"a count of 8 still five", 0x20, 5, 8, Join({{Panel(212), "blt 213 319,71 -> 440,249 176x27"}, names(5, 5)})},
      {"a count of 20 still five", 0x60, 4, 20,
       Join({{Panel(212), kDelete, "blt 213 319,43 -> 440,221 176x27"}, names(5, 4)})},
      {"a negative count draws none", 0x20, 3, -1, {Panel(212), "blt 213 109,99 -> 230,277 176x27"}},
  });
}

TEST_F(BluetoothPagesTest, PhoneStatusAndRegistration) {
  const std::string kStatus = "text '통화 중' 400,224 centre h30 FFFFFF clip 176,224 449x30";
  const std::string kEmptyDetail = "text '' 400,264 centre h30 FFFFFF clip 176,264 449x30";
  PageState state;
  state.audio.m_nSource = 0x50;
  state.audio.m_strPhoneStatus = L"통화 중";
  EXPECT_EQ((Lines{Panel(231), kStatus, kEmptyDetail}), PanelRecords(state)) << "audio content";
  state.nContentMode = CONTENT_SETUP;
  EXPECT_EQ((Lines{kBackground, Panel(231), kStatus, kEmptyDetail}), PanelRecords(state)) << "setup content";

  const std::string kCode = "text '8046' 478,272 left h21 FFF000 clip 478,272 64x21";
  state.audio.m_nSource = 0x52;
  EXPECT_EQ((Lines{kBackground, Panel(215), kCode}), PanelRecords(state)) << "whatever the record holds";

  // A drawing object of its own, to set another code.
  CWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, L"pairing code", 0, CRect(0, 0, 800, 480), nullptr, 0));
  AudioData audio = state.audio;
  ClimateData climate;
  ModuleInfo module;
  SystemEventData event;
  COrvanelDrawMainV2 draw;
  ASSERT_TRUE(draw.Create(&wnd, &audio, &climate, &module, &event));
  draw.SetContentSetup();
  draw.SetPairingCode(L"0000");
  CGdiRecorder recorder;
  CDC target;
  target.Attach(recorder.CreateDC(800, 480));
  draw.SetDC(&target, 800, 480);
  draw.Draw();
  bool bCode = false;
  for (const GdiRecord& record : recorder.Records())
    bCode |= DescribeRecord(record) == "text '0000' 478,272 left h21 FFF000 clip 478,272 64x21";
  EXPECT_TRUE(bCode);
  wnd.DestroyWindow();
}

// A list name is not clipped to its slot: a long one runs on over the art
// to its right and stops at the frame's edge.
TEST_F(BluetoothPagesTest, LongNamesRunOnAndStopAtTheFrame) {
  PageState state = BluetoothState(0x20, 1, 5);
  const PagePicture shortName = Picture(state);
  state.audio.m_strListItems[4] = CString(L'W', 200);
  const PagePicture longName = Picture(state);
  bool bInkBeyondThePanel = false;
  for (int y = 252; y < 268; ++y)
    for (int x = 690; x < 800; ++x) bInkBeyondThePanel |= longName.At(x, y) != shortName.At(x, y);
  EXPECT_TRUE(bInkBeyondThePanel);
}

}  // namespace
