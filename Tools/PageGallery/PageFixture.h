// Named pictures of the screen: each fixture sets the four records as the
// main window holds them, the drawing object's state and the layout, and so
// stands for one page, overlay or popup. The gallery paints every fixture to
// a PNG; the page tests start from the same fixtures.
//
// Fixtures come in families, each list in its own file and joined by
// PageFixtures(): the full-screen audio pages and climate overlays
// (FullPageFixtures.cpp), and the audio bar, setup, Bluetooth and phone
// pages (BarPageFixtures.cpp).
#pragma once

#include <vector>

#include "Comm/Orvanel/VehicleData.h"
#include "Platform/Core/AtlTime.h"
#include "Screens/OrvanelDrawMainV2.h"

// Everything one picture depends on.
struct PageState {
  // The records' initial values, the full layout with audio content,
  // auto-return index 0, 13:30 on the clocks, no update panel.
  PageState();

  AudioData audio;
  ClimateData climate;
  ModuleInfo module;
  int nLayout;           // LAYOUT_...
  int nContentMode;      // CONTENT_...
  int nAutoReturnIndex;
  CTime timeClock;
  BOOL bUpdateNotice;
  BOOL bUpdateQuestion;
};

struct PageFixture {
  const char* pszName;               // the picture's file name, without ".png"
  void (*pfnSetUp)(PageState& state);  // changes the default state into this page's
};

// One list per family.
const std::vector<PageFixture>& FullPageFixtures();
const std::vector<PageFixture>& BarPageFixtures();
// Every family, in gallery order.
const std::vector<PageFixture>& PageFixtures();
// The fixture of that name, NULL if there is none.
const PageFixture* FindPageFixture(const char* pszName);
// The state a fixture sets up.
PageState MakePageState(const PageFixture& fixture);
// The state of the named fixture; a programming error (assertion) and the
// default state if there is none.
PageState MakePageState(const char* pszName);

// Helpers for the fixture lists.
// The status message of a code into the audio record's two status lines, as
// the display database writes them.
void SetStatus(AudioData& audio, BYTE byCode, const CString& strName = CString());
// Two assembled text lines, as a media source's text messages leave them.
void TextLines(AudioData& audio, LPCTSTR pszLine1, LPCTSTR pszLine2);
