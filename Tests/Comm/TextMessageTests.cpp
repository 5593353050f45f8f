// Multi-frame texts: assembly across frames and the parse of the finished
// text into the audio record.
#include "Tests/Comm/DisplayDBFixture.h"

namespace {

using Bytes = std::vector<BYTE>;
using Calls = std::vector<std::string>;

constexpr BYTE kFiller = 0xEE;

Bytes Utf16(const std::wstring& str, size_t nWidth) {
  Bytes bytes;
  for (wchar_t ch : str) {
    bytes.push_back(static_cast<BYTE>(ch & 0xFF));
    bytes.push_back(static_cast<BYTE>((ch >> 8) & 0xFF));
  }
  bytes.resize(nWidth, 0);
  return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

class TextMessageTest : public DisplayDBTest {
 protected:
  void SetUp() override {
    DisplayDBTest::SetUp();
    Identify();
  }

  // The frames of a text as the module sends them: six bytes in the first
  // frame, seven in each continuation, the last one filled up.
  static std::vector<Bytes> Frames(const Bytes& text) {
    std::vector<Bytes> frames;
    Bytes first = {0x10, static_cast<BYTE>(text.size())};
    for (size_t i = 0; i < 6; ++i) {
      first.push_back(i < text.size() ? text[i] : kFiller);
    }
    frames.push_back(first);
    for (size_t nPos = 6; nPos < text.size(); nPos += 7) {
      Bytes next = {0x21};
      for (size_t i = nPos; i < nPos + 7; ++i) {
        next.push_back(i < text.size() ? text[i] : kFiller);
      }
      frames.push_back(next);
    }
    return frames;
  }
  void SendText(const Bytes& text) {
    for (const Bytes& frame : Frames(text)) {
      Send(MSG_TEXT_INFO, frame);
    }
  }
};

TEST_F(TextMessageTest, TextCompletesWithTheFrameThatCarriesItsLastByte) {
  for (size_t nLength : {2u, 6u, 7u, 13u, 14u, 20u, 255u}) {
    SCOPED_TRACE(nLength);
    m_sink.Clear();
    Bytes text(nLength, 0x41);
    text[0] = 0x00;  // a two-line text of sub-id 0x4100
    text[1] = 0x41;
    const std::vector<Bytes> frames = Frames(text);
    for (size_t i = 0; i < frames.size(); ++i) {
      EXPECT_TRUE(m_sink.Calls().empty());
      Send(MSG_TEXT_INFO, frames[i]);
    }
    EXPECT_EQ(m_sink.Calls(), Calls{"TextInfo"});
    EXPECT_EQ(g_dbAudioData.m_nTextInfoId, 0x4100);
    // The filler after the text is not kept: the assembly is idle again.
    EXPECT_FALSE(m_db.GetTextAssembly().IsCollecting());
    EXPECT_EQ(m_db.GetTextAssembly().GetCount(), 0);
  }
}

TEST_F(TextMessageTest, NewFirstFrameDiscardsThePartialText) {
  const Bytes text = Concat({{0x00, 0x80, 0, 0, 0x10, 4}, Utf16(L"ab", 4), {0x50, 2}, Utf16(L"c", 2)});
  const std::vector<Bytes> frames = Frames(text);
  Send(MSG_TEXT_INFO, frames[0]);
  SendText(Concat({{0x00, 0x81, 0, 0, 0x10, 2}, Utf16(L"x", 2), {0x50, 2}, Utf16(L"y", 2)}));
  EXPECT_EQ(m_sink.Calls(), Calls{"TextInfo"});
  EXPECT_EQ(g_dbAudioData.m_nTextInfoId, 0x8100);
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"x");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[0], L"y");
}

TEST_F(TextMessageTest, FramesOutsideATextAreIgnored) {
  g_dbAudioData.m_strTextLines[1] = L"kept";
  Send(MSG_TEXT_INFO, {0x21, 1, 2, 3, 4, 5, 6, 7});
  Send(MSG_TEXT_INFO, {0x10, 0, 1, 2, 3, 4, 5, 6});  // announces an empty text
  Send(MSG_TEXT_INFO, {0x21, 1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(m_sink.Calls().empty());
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"kept");
  EXPECT_EQ(g_dbAudioData.m_nTextInfoLevel, 0);
}

TEST_F(TextMessageTest, ShortFramesAreDroppedWithoutDisturbingTheTextUnderWay) {
  const Bytes text = Concat({{0x00, 0x82, 0, 0, 0x10, 4}, Utf16(L"ab", 4), {0x50, 2}, Utf16(L"c", 2)});
  const std::vector<Bytes> frames = Frames(text);
  Send(MSG_TEXT_INFO, frames[0]);
  // Neither a short first frame nor a short continuation counts.
  Send(MSG_TEXT_INFO, Bytes{0x10, 2, 0x00, 0x83, 0, 0, 0});
  Send(MSG_TEXT_INFO, Bytes{0x21, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(m_db.GetTextAssembly().GetCount(), 6);
  for (size_t i = 1; i < frames.size(); ++i) {
    Send(MSG_TEXT_INFO, frames[i]);
  }
  EXPECT_EQ(m_sink.Calls(), Calls{"TextInfo"});
  EXPECT_EQ(g_dbAudioData.m_nTextInfoId, 0x8200);
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"ab");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[0], L"c");
}

TEST_F(DisplayDBTest, TextFramesBeforeTheIdentificationCollectNothing) {
  const Bytes first = {0x10, 8, 0x00, 0x90, 0, 0, 0x10, 0};
  Send(MSG_TEXT_INFO, first);
  Identify();
  Send(MSG_TEXT_INFO, {0x21, 0x50, 0, kFiller, kFiller, kFiller, kFiller, kFiller});
  EXPECT_TRUE(m_sink.Calls().empty());
  EXPECT_EQ(g_dbAudioData.m_nTextInfoLevel, 0);
}

TEST_F(TextMessageTest, TwoLineTextsInEveryEncoding) {
  // 0x9045 carries a value, most significant byte first, before the texts.
  SendText(Concat({{0x45, 0x90, 0xAA, 0xBB, 0x01, 0x02, 0x11, 6}, Utf16(L"Abc", 6), {0x40, 4, 0xBE, 0xC8, 0xB3, 0xE7}}));
  EXPECT_EQ(g_dbAudioData.m_nTextInfoId, 0x9045);
  EXPECT_EQ(g_dbAudioData.m_nTextInfoValue, 0x0102);
  EXPECT_EQ(g_dbAudioData.m_nTextInfoLevel, 2);
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"Abc");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[0], L"안녕");

  // Without a value the first text starts at offset 4; an unknown second
  // type leaves line 0 as it was.
  SendText(Concat({{0x01, 0x20, 0, 0, 0x00, 3, 'T', 'w', 'o', 0x42, 2}, Utf16(L"z", 2)}));
  EXPECT_EQ(g_dbAudioData.m_nTextInfoValue, 0x0102);
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"Two");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[0], L"안녕");

  // An unknown first type is skipped by its length; the second text is still
  // found after it.
  SendText(Concat({{0x01, 0x20, 0, 0, 0x77, 4, 'j', 'u', 'n', 'k', 0x51, 4}, Utf16(L"ok", 4)}));
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"Two");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[0], L"ok");
  EXPECT_EQ(m_sink.Calls(), Calls(3, "TextInfo"));
}

TEST_F(TextMessageTest, OnlyThreeSubIdsCarryAValue) {
  const struct {
    WORD wSubId;
    bool bValue;
  } cases[] = {{0x9045, true}, {0x9145, true}, {0x924D, true}, {0x9046, false}, {0x914D, false}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.wSubId);
    g_dbAudioData.m_nTextInfoValue = 0;
    // With a value the first line is ANSI "Hi"; read without one, the value
    // bytes 0x00 0x02 are taken as that line's type and length.
    SendText(Concat({{LOBYTE(test.wSubId), HIBYTE(test.wSubId), 0, 0, 0x00, 0x02, 0x00, 2, 'H', 'i'}}));
    EXPECT_EQ(g_dbAudioData.m_nTextInfoValue, test.bValue ? 0x0002 : 0);
    EXPECT_EQ(g_dbAudioData.m_strTextLines[1], test.bValue ? L"Hi" : L"");
  }
}

TEST_F(TextMessageTest, Utf16TextsEndAtZeroJoinSurrogatesAndKeepAnOddByte) {
  struct Case {
    Bytes text;
    std::wstring expected;
  };
  const Case cases[] = {
      {{'a', 0, 'b', 0, 'c'}, L"abc"},  // odd length: the last byte alone
      {{'a', 0, 0, 0, 'b', 0}, L"a"},
      {{0x3D, 0xD8, 0x00, 0xDE, '!', 0}, L"\U0001F600!"},
      {{0x00, 0xDE, 'x', 0}, L"\uFFFDx"},
      {{0x3D, 0xD8}, L"\uFFFD"},
      {{0x5C, 0xD5, 0x6D, 0xAD}, L"한국"},
  };
  for (const Case& c : cases) {
    SendText(Concat({{0x81, 0x56, 0x11, static_cast<BYTE>(c.text.size())}, c.text}));
    EXPECT_EQ(g_dbAudioData.m_strListItems[0].Str(), c.expected);
    EXPECT_EQ(g_dbAudioData.m_nListCount, 1);
  }
}

TEST_F(TextMessageTest, NameTextTypes) {
  g_dbAudioData.m_strListItems[1] = L"second";
  g_dbAudioData.m_nListCount = 2;
  SendText({0x81, 0x56, 0x00, 5, 0xBE, 0xC8, 0xB3, 0xE7, 0x00});
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"안녕");
  EXPECT_EQ(g_dbAudioData.m_nListCount, 1);
  EXPECT_EQ(g_dbAudioData.m_strListItems[1], L"second");
  SendText(Concat({{0x81, 0x56, 0x01, 4}, Utf16(L"Jo", 4)}));
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"Jo");
  SendText(Concat({{0x81, 0x56, 0x02, 4}, Utf16(L"No", 4)}));
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"Jo");
  EXPECT_EQ(g_dbAudioData.m_nTextInfoId, 0x5681);
}

TEST_F(TextMessageTest, FixedWidthListNeedsItsTypeAndLengthByte) {
  SendText(Concat({{0x8A, 0x54, 3, 0x11, 0x50}, Utf16(L"Phone A", 16), Utf16(L"12345678", 16), Utf16(L"C", 16)}));
  EXPECT_EQ(g_dbAudioData.m_nListCount, 3);
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"Phone A");
  EXPECT_EQ(g_dbAudioData.m_strListItems[1], L"12345678");
  EXPECT_EQ(g_dbAudioData.m_strListItems[2], L"C");

  SendText(Concat({{0x8A, 0x54, 1, 0x11, 0x40}, Utf16(L"Other", 16)}));
  EXPECT_EQ(g_dbAudioData.m_nTextInfoId, 0x548A);
  EXPECT_EQ(g_dbAudioData.m_nListCount, 3);
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"Phone A");
  SendText(Concat({{0x8A, 0x54, 1, 0x12, 0x50}, Utf16(L"Other", 16)}));
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"Phone A");
}

TEST_F(TextMessageTest, ListsStoreAtMostEightEntriesAndKeepTheRest) {
  for (int i = 0; i < 8; ++i) {
    g_dbAudioData.m_strListItems[i] = L"old";
  }
  // Twelve entries announced, four present: the missing ones read as empty.
  SendText(Concat({{0x92, 0x54, 12, 0x11, 6}, Utf16(L"one", 6), Utf16(L"two", 6), Utf16(L"3", 6), Utf16(L"4", 6)}));
  EXPECT_EQ(g_dbAudioData.m_nListCount, 8);
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"one");
  EXPECT_EQ(g_dbAudioData.m_strListItems[3], L"4");
  EXPECT_EQ(g_dbAudioData.m_strListItems[4], L"");
  EXPECT_EQ(g_dbAudioData.m_strListItems[7], L"");

  g_dbAudioData.m_strListItems[2] = L"old";
  SendText(Concat({{0x92, 0x54, 2, 0x11, 4}, Utf16(L"A", 4), Utf16(L"B", 4)}));
  EXPECT_EQ(g_dbAudioData.m_nListCount, 2);
  EXPECT_EQ(g_dbAudioData.m_strListItems[1], L"B");
  EXPECT_EQ(g_dbAudioData.m_strListItems[2], L"old");

  SendText(Concat({{0x92, 0x54, 2, 0x10, 4}, Utf16(L"X", 4), Utf16(L"Y", 4)}));
  EXPECT_EQ(g_dbAudioData.m_strListItems[0], L"A");
}

TEST_F(TextMessageTest, WideListEntriesPastTheAssemblyBufferReadAsEmpty) {
  // Eight entries of 255 bytes reach far past the 1024-byte buffer; what lies
  // beyond it must not be read as text.
  Bytes text = {0x92, 0x54, 8, 0x11, 255};
  text.resize(255, 0x41);
  SendText(text);
  EXPECT_EQ(g_dbAudioData.m_nListCount, 8);
  EXPECT_EQ(g_dbAudioData.m_strListItems[0].GetLength(), 125);
  for (int i = 1; i < 8; ++i) {
    EXPECT_EQ(g_dbAudioData.m_strListItems[i], L"") << i;
  }
}

}  // namespace
