#include "Tools/ArtGen/ArtTable.h"

#include "Tools/ArtGen/ArtPainter.h"
#include "Tools/ArtGen/ArtElements.h"

namespace {
constexpr ArtLayout S = ArtLayout::Single;
constexpr ArtLayout T = ArtLayout::Tiles;
constexpr ArtLayout G = ArtLayout::Glyphs;
constexpr ArtLayout P = ArtLayout::Strip;

const char* kSetupItems[] = {"TONE", "POSITION", "AVC", "CLOCK", "TEMP UNIT", "SCROLL", "BLUETOOTH", "RETURN"};
const int kMenuX[] = {32, 158, 284, 410};
const int kMenuY[] = {45, 86};
const char* kBtMenu[] = {"REGISTER\nPHONE", "CONNECT\nPHONE", "PRIORITY", "DELETE\nPHONE", "BT OFF", "RETURN"};

// Tiles of a label each (an empty label leaves its tile blank).
CArtCanvas LabelChips(const ArtSheet& s, const char* const* ppszLabels) {
  const int w = s.nWidth, h = s.nCell;
  return Tiles(s, kDisplay, [&](CArtCanvas& k, int i, int y) {
    const char* psz = ppszLabels[i];
    if (*psz) Chip(k, 4, y + 4, w - 8, h - 8, Str(psz), CString(psz).GetLength() > 10 ? 12 : 16, 0x16304E, kCyan);
  });
}

CArtCanvas AmPmStrip(const ArtSheet& s, ArtColour background) {
  const int h = s.nCell;
  CArtCanvas c = SheetCanvas(s, background);
  c.Text(L"AM", 0, 0, h, s.nHeight, s.nHeight - 6, kCyan);
  c.Text(L"PM", h, 0, h, s.nHeight, s.nHeight - 6, kCyan);
  return c;
}

CArtCanvas OptionPage(const ArtSheet& s, const CString& a, const CString& b) {
  CArtCanvas c = SheetCanvas(s, kTop);
  OptionPanel(c, a, b, false, false);
  return c;
}

CArtCanvas ClockPage(const ArtSheet& s, bool bLit) {
  CArtCanvas c = SheetCanvas(s, kTop);
  ClockPanel(c, bLit);
  return c;
}

CArtCanvas PhoneListPage(const ArtSheet& s, bool bLit) {
  CArtCanvas c = SheetCanvas(s, kTop);
  PhoneList(c, bLit);
  return c;
}

CArtCanvas ConnectionIcons(const ArtSheet& s) {
  const int h = s.nCell;
  return Tiles(s, kClimate, [&](CArtCanvas& k, int i, int y) {
    if (i == 0) PhoneIcon(k, 2, y, h, kCyan);
    else BluetoothIcon(k, 2, y, h, kCyan);
  });
}

CArtCanvas SetTempLabels(const ArtSheet& s, bool bBar) {
  const char* t[] = {"LOW", "\x00B0" "C", "\x00B0" "F", "HIGH"};
  const int w = s.nWidth, h = s.nCell;
  return Tiles(s, kClimate, [&](CArtCanvas& k, int i, int y) {
    if (i == 0 || i == 3) k.Text(Str(t[i]), 0, y, w, h, bBar ? 22 : 24, kCyan);
    else k.Text(i == 1 ? L"\x00B0" L"C" : L"\x00B0" L"F", bBar ? 94 : 74, y + (bBar ? 12 : 21), 22, 20, bBar ? 16 : 18, kCyan, 0);
  });
}

CArtCanvas FanGauge(const ArtSheet& s, bool bBar) {
  const int h = s.nCell;
  return Tiles(s, kClimate, [&](CArtCanvas& k, int level, int y) {
    const double fx = bBar ? 16 : 26, fy = y + h / 2.0;
    Fan(k, fx, fy, bBar ? 13 : 20, kWhite);
    const int n = 8, x0 = bBar ? 36 : 56, step = bBar ? 8 : 12, bw = bBar ? 6 : 9;
    for (int i = 0; i < n; ++i) {
      const double bh = (bBar ? 8 : 18) + i * (bBar ? 2.5 : 6.0);
      k.RoundRect(x0 + i * step, y + h - (bBar ? 4 : 14) - bh, bw, bh, 2, i < level ? kCyan : 0x2A3A50);
    }
  });
}

CArtCanvas AirflowIcons(const ArtSheet& s) {
  const int w = s.nWidth, h = s.nCell;
  return Tiles(s, kClimate, [&](CArtCanvas& k, int i, int y) { Airflow(k, y, w, h, i, i ? kWhite : 0x2A3A50, kCyan); });
}

CArtCanvas AutoAc(const ArtSheet& s, bool bBar) {
  const int w = s.nWidth, h = s.nCell;
  return Tiles(s, kClimate, [&](CArtCanvas& k, int i, int y) {
    k.RoundFrame(0, y, w, h, 6, 1, 0x22344C);
    const int th = bBar ? 14 : 15;
    if (!bBar) {
      k.Text(L"AUTO", 0, y + 2, w, 22, th, i != 1 ? kCyan : kUnlit);
      k.Text(L"A/C", 0, y + 26, w, 22, th, i != 0 ? kCyan : kUnlit);
    } else {
      k.Text(L"AUTO", 0, y, w / 2, h, th, i != 1 ? kCyan : kUnlit);
      k.Text(L"A/C", w / 2, y, w / 2, h, th, i != 0 ? kCyan : kUnlit);
    }
  });
}

// One label filling the sheet, centred (nAlign 1) or at the left (0).
CArtCanvas LabelSheet(const ArtSheet& s, ArtColour background, const CString& label, int nHeight, ArtColour colour,
                      int nAlign) {
  CArtCanvas c = SheetCanvas(s, background);
  c.Text(label, 0, 0, s.nWidth, s.nHeight, nHeight, colour, nAlign);
  return c;
}

}  // namespace

const std::vector<ArtSheet>& ArtSheets() {
  static const std::vector<ArtSheet> sheets = {
      {148, 27, 486, T, 18, 27, 0, false, "disc slots",
       [](const ArtSheet& s) {
         return Tiles(s, kTop, [](CArtCanvas& k, int i, int y) {
           const int n = i % 6, kind = i / 6;
           const CString label(static_cast<wchar_t>(L'1' + n), 1);
           if (kind == 0) {
             k.Ring(13.5, y + 13.5, 11, 1.5, 0x2A3C54);
             k.Text(label, 0, y, 27, 27, 13, kUnlit);
           } else {
             k.Circle(13.5, y + 13.5, 12, kind == 2 ? kCyan : 0x8CA0B8);
             k.Text(label, 0, y, 27, 27, 12, kInk);
           }
         });
       }},
      {149, 236, 440, T, 10, 44, 0, false, "source titles",
       [](const ArtSheet& s) {
         const char* t[] = {"CD", "USB", "AUX", "iPod", "RADIO", "AM", "FM1", "FM2", "SETUP", "PHONE"};
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kDisplay, [&](CArtCanvas& k, int i, int y) {
           k.Text(Str(t[i]), 0, y, w, h, 34, kWhite);
           k.Line(12, y + 22, 50, y + 22, 2, 0xA8D8F8);
           k.Line(186, y + 22, 224, y + 22, 2, 0xA8D8F8);
         });
       }},
      {152, 559, 159, S, 1, 159, 0, false, "setup menu",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kTop);
         Panel(c, L"");
         for (int i = 0; i < 8; ++i) Button(c, kMenuX[i % 4], kMenuY[i / 4], 116, 35, Str(kSetupItems[i]), false);
         return c;
       }},
      {153, 116, 280, T, 8, 35, 0, false, "setup menu focus",
       [](const ArtSheet& s) {
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kPanel, [&](CArtCanvas& k, int i, int y) { Button(k, 0, y, w, h, Str(kSetupItems[i]), true); });
       }},
      {154, 559, 159, S, 1, 159, 0, false, "tone panel",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kTop);
         Panel(c, L"");
         for (int r = 0; r < 3; ++r) ToneRows(c, 41, 43 + 27 * r, r, false);
         return c;
       }},
      {155, 478, 78, T, 3, 26, 0, false, "tone row focus",
       [](const ArtSheet& s) {
         return Tiles(s, kPanel, [](CArtCanvas& k, int i, int y) { ToneRows(k, 0, y, i, true); });
       }},
      {163, 95, 24, S, 1, 24, 0, false, "track label",
       [](const ArtSheet& s) { return LabelSheet(s, kDisplay, L"TRACK", 20, kInk, 1); }},
      {165, 130, 68, T, 2, 34, 0, false, "mono stereo",
       [](const ArtSheet& s) {
         static const char* stereo[] = {"MONO", "STEREO"};
         return LabelChips(s, stereo);
       }},
      {167, 130, 510, T, 15, 34, 0, false, "play modes",
       [](const ArtSheet& s) {
         static const char* modes[] = {"", "SCAN", "FOLDER SCAN", "ALL SCAN", "DISC SCAN", "REPEAT", "FOLDER REPEAT",
                                       "ALL REPEAT", "DISC REPEAT", "RANDOM", "FOLDER RANDOM", "ALL RANDOM",
                                       "DISC RANDOM", "RPT RANDOM", "DISC RPT RANDOM"};
         return LabelChips(s, modes);
       }},
      {181, 130, 102, T, 3, 34, 0, false, "bsm scan",
       [](const ArtSheet& s) {
         static const char* bsm[] = {"", "BSM", "SCAN"};
         return LabelChips(s, bsm);
       }},
      {188, 72, 150, T, 3, 50, 0, false, "auto ac", [](const ArtSheet& s) { return AutoAc(s, false); }},
      {191, 559, 159, S, 1, 159, 0, false, "bluetooth menu",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kTop);
         Panel(c, L"");
         for (int i = 0; i < 6; ++i) Button(c, 76 + 140 * (i % 3), i < 3 ? 41 : 86, 128, 38, Str(kBtMenu[i]), false, 14);
         return c;
       }},
      {199, 559, 159, S, 1, 159, 0, false, "avc panel", [](const ArtSheet& s) { return OptionPage(s, L"ON", L"OFF"); }},
      {200, 559, 159, S, 1, 159, 0, false, "clock panel", [](const ArtSheet& s) { return ClockPage(s, false); }},
      {201, 559, 159, S, 1, 159, 0, false, "temp unit panel",
       [](const ArtSheet& s) { return OptionPage(s, L"\x00B0" L"C", L"\x00B0" L"F"); }},
      {202, 559, 159, S, 1, 159, 0, false, "scroll panel", [](const ArtSheet& s) { return OptionPage(s, L"ON", L"OFF"); }},
      {206, 559, 159, S, 1, 159, 0, false, "clock panel focus", [](const ArtSheet& s) { return ClockPage(s, true); }},
      {211, 128, 228, T, 6, 38, 0, false, "bluetooth menu focus",
       [](const ArtSheet& s) {
         const int order[] = {0, 1, 2, 5, 4, 3};  // focus order: register, connect, priority, RETURN, off, delete
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kPanel, [&](CArtCanvas& k, int i, int y) { Button(k, 0, y, w, h, Str(kBtMenu[order[i]]), true, 14); });
       }},
      {212, 559, 159, S, 1, 159, 0, false, "phone list", [](const ArtSheet& s) { return PhoneListPage(s, false); }},
      {213, 559, 159, S, 1, 159, 0, false, "phone list focus", [](const ArtSheet& s) { return PhoneListPage(s, true); }},
      {215, 559, 159, S, 1, 159, 0, false, "phone registration",
       [](const ArtSheet& s) {
         const int w = s.nWidth;
         CArtCanvas c = SheetCanvas(s, kTop);
         Panel(c, L"PHONE REGISTRATION");
         c.Text(L"WAITING FOR REGISTRATION", 0, 46, w, 30, 20, kWhite);
         c.Text(L"Search for this unit on your phone and enter the PIN.", 0, 124, w, 20, 13, kUnlit);
         c.Text(L"PIN :", 250, 95, 100, 21, 19, kWhite, 2);
         return c;
       }},
      {218, 800, 480, S, 1, 480, 0, false, "background", [](const ArtSheet&) { return Dashboard(false); }},
      {219, 800, 480, S, 1, 480, 0, false, "audio off background", [](const ArtSheet&) { return Dashboard(true); }},
      {220, 110, 220, T, 4, 55, 0, false, "auto return",
       [](const ArtSheet& s) {
         const char* t[] = {"3 s", "5 s", "7 s", "OFF"};
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kTop, [&](CArtCanvas& k, int i, int y) {
           k.Fill(0, y, w, h, kTop);
           AutoReturnButton(k, 0, y, Str(t[i]));
         });
       }},
      {221, 562, 73, G, 11, 53, 32, true, "big digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L':', kDark, kWhite, 72); }},
      {222, 140, 40, P, 2, 70, 0, false, "big am pm", [](const ArtSheet& s) { return AmPmStrip(s, kDark); }},
      {223, 203, 27, G, 11, 19, 13, true, "small digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L':', kTop, kWhite, 27); }},
      {224, 72, 22, P, 2, 36, 0, false, "small am pm", [](const ArtSheet& s) { return AmPmStrip(s, kTop); }},
      {230, 25, 72, T, 3, 24, 0, false, "media kind icons",
       [](const ArtSheet& s) {
         return Tiles(s, kDisplay, [](CArtCanvas& k, int i, int y) {
           const ArtColour ink = 0x102440;
           if (i == 0) {
             k.RoundRect(2, y + 5, 10, 5, 1.5, ink);
             k.RoundRect(2, y + 7, 21, 14, 2, ink);
           } else if (i == 1) {
             k.Circle(12.5, y + 8, 5, ink);
             k.RoundRect(4, y + 14, 17, 9, 4, ink);
           } else {
             k.Circle(12.5, y + 12, 10, ink);
             k.Circle(12.5, y + 12, 3, kDisplay);
           }
         });
       }},
      {231, 559, 159, S, 1, 159, 0, false, "message panel",
       [](const ArtSheet& s) {
         const int w = s.nWidth;
         CArtCanvas c = SheetCanvas(s, kTop);
         c.Fill(0, 0, w, s.nHeight, kDisplay);
         c.RoundRect(0, 0, w, s.nHeight, 10, 0x173A6E);
         c.Gradient(8, 4, w - 16, 60, 0x24508E, 0x173A6E);
         c.RoundFrame(0, 0, w, s.nHeight, 10, 2, 0x4A86C8);
         return c;
       }},
      {232, 9, 18, S, 1, 18, 0, true, "slider knob",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kPanel);
         c.RoundRect(0.5, 0.5, 8, 17, 3, kWhite);
         c.RoundFrame(0.5, 0.5, 8, 17, 3, 1, 0x1A7FB0);
         return c;
       }},
      {233, 559, 159, S, 1, 159, 0, false, "position panel",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kTop);
         Panel(c, L"");
         PositionButton(c, 60, 45, L"FADER", false);
         PositionButton(c, 60, 86, L"BALANCE", false);
         c.Fill(324, 38, 173, 93, 0x0A1322);
         c.RoundFrame(322, 36, 177, 97, 4, 2, kEdge);
         c.Text(L"F", 324, 38, 173, 14, 11, kUnlit);
         c.Text(L"R", 324, 117, 173, 14, 11, kUnlit);
         return c;
       }},
      {234, 189, 70, T, 2, 35, 0, false, "position row focus",
       [](const ArtSheet& s) {
         return Tiles(s, kPanel,
                      [](CArtCanvas& k, int i, int y) { PositionButton(k, 0, y, i ? L"BALANCE" : L"FADER", true); });
       }},
      {235, 13, 13, S, 1, 13, 0, true, "position dot",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kPanel);
         c.Circle(6.5, 6.5, 6, kCyan);
         c.Circle(6.5, 6.5, 2.5, kWhite);
         return c;
       }},
      {236, 125, 70, T, 2, 35, 0, false, "avc option focus",
       [](const ArtSheet& s) {
         return Tiles(s, kPanel, [](CArtCanvas& k, int i, int y) { OptionTile(k, y, i ? L"OFF" : L"ON"); });
       }},
      {237, 13, 12, S, 1, 12, 0, true, "option dot",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, 0x0A1322);
         c.Circle(6.5, 6, 4.5, kCyan);
         return c;
       }},
      {239, 33, 36, T, 2, 18, 0, false, "clock am pm",
       [](const ArtSheet& s) {
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kPanel, [&](CArtCanvas& k, int i, int y) { k.Text(i ? L"PM" : L"AM", 0, y, w, h, 15, kCyan); });
       }},
      {240, 125, 70, T, 2, 35, 0, false, "temp unit option focus",
       [](const ArtSheet& s) {
         return Tiles(s, kPanel,
                      [](CArtCanvas& k, int i, int y) { OptionTile(k, y, i ? L"\x00B0" L"F" : L"\x00B0" L"C"); });
       }},
      {241, 125, 70, T, 2, 35, 0, false, "scroll option focus",
       [](const ArtSheet& s) {
         return Tiles(s, kPanel, [](CArtCanvas& k, int i, int y) { OptionTile(k, y, i ? L"OFF" : L"ON"); });
       }},
      {242, 559, 159, S, 1, 159, 0, false, "bluetooth question",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kTop);
         Panel(c, L"");
         c.Text(L"Connect Bluetooth?", 0, 40, s.nWidth, 34, 20, kWhite);
         Button(c, 147, 85, 125, 35, L"BT ON", false, 16);
         Button(c, 287, 85, 125, 35, L"RETURN", false, 16);
         return c;
       }},
      {243, 125, 70, T, 2, 35, 0, false, "bluetooth question focus",
       [](const ArtSheet& s) {
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kPanel,
                      [&](CArtCanvas& k, int i, int y) { Button(k, 0, y, w, h, i ? L"RETURN" : L"BT ON", true, 16); });
       }},
      {244, 29, 50, T, 2, 25, 0, false, "connection icons", ConnectionIcons},
      {245, 110, 156, T, 6, 26, 0, false, "bluetooth captions",
       [](const ArtSheet& s) {
         const char* t[] = {"BT ON", "REGISTER PHONE", "CONNECT PHONE", "PRIORITY", "DELETE PHONE", "BT OFF"};
         const int w = s.nWidth, h = s.nCell;
         // Each caption lies over the list's own, so it starts from the list
         // art under that place.
         CArtCanvas list(559, 159, kTop);
         PhoneList(list, false);
         return Tiles(s, kPanel, [&](CArtCanvas& k, int i, int y) {
           CArtCanvas tile(w, h, kPanel);
           tile.Paste(list, -223, -5);
           tile.RoundRect(0, 0, w, h, 5, 0x1A2C48);
           tile.Text(Str(t[i]), 0, 0, w, h, 12, kCyan);
           k.Paste(tile, 0, y);
         });
       }},
      {246, 800, 48, S, 1, 48, 0, false, "audio bar background", [](const ArtSheet&) { return Bar(false); }},
      {247, 81, 420, T, 15, 28, 0, false, "bar source plates",
       [](const ArtSheet& s) {
         const char* t[] = {"CD", "CD1", "CD2", "CD3", "CD4", "CD5", "CD6", "USB", "AUX", "IPOD", "RADIO", "AM", "FM1",
                            "FM2", "PHONE"};
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kClimate, [&](CArtCanvas& k, int i, int y) {
           k.RoundRect(1, y + 1, w - 2, h - 2, 6, 0x1B3A60);
           k.RoundFrame(1, y + 1, w - 2, h - 2, 6, 1, kCyan);
           k.Text(Str(t[i]), 0, y, w, h, 16, kWhite);
         });
       }},
      {248, 38, 90, T, 6, 15, 0, false, "bar presets",
       [](const ArtSheet& s) {
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kDisplay, [&](CArtCanvas& k, int i, int y) {
           CString str;
           str.Format(L"CH%d", i + 1);
           Chip(k, 0, y, w, h, str, 12, 0x16304E, kWhite);
         });
       }},
      {249, 38, 30, T, 2, 15, 0, false, "bar units",
       [](const ArtSheet& s) {
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kDisplay, [&](CArtCanvas& k, int i, int y) { k.Text(i ? L"kHz" : L"MHz", 0, y, w, h, 13, kInk); });
       }},
      {250, 126, 19, G, 11, 12, 6, true, "bar digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L'.', kDisplay, kInk, 19); }},
      {251, 71, 19, S, 1, 19, 0, false, "bar track label",
       [](const ArtSheet& s) { return LabelSheet(s, kDisplay, L"TRACK", 17, kInk, 0); }},
      {252, 95, 12, G, 11, 9, 5, true, "bar time digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L':', kDisplay, kInk, 12); }},
      {253, 83, 19, S, 1, 19, 0, false, "bar volume label",
       [](const ArtSheet& s) { return LabelSheet(s, kDisplay, L"VOLUME", 17, kInk, 0); }},
      {254, 42, 19, S, 1, 19, 0, false, "bar max label",
       [](const ArtSheet& s) { return LabelSheet(s, kDisplay, L"Max", 17, kInk, 0); }},
      // Painted on the key itself: the popup lands on whatever page is shown.
      {255, 272, 114, S, 1, 114, 0, true, "volume popup",
       [](const ArtSheet& s) {
         const int w = s.nWidth;
         CArtCanvas c = SheetCanvas(s, kArtKey);
         c.RoundRect(0, 0, w, s.nHeight, 18, 0x0D1830);
         c.RoundFrame(0, 0, w, s.nHeight, 18, 3, kCyan);
         c.Ring(70, 57, 24, 3, kCyan);
         c.Ring(70, 57, 36, 3, kCyan);
         c.Fill(30, 14, 44, 86, 0x0D1830);
         c.RoundRect(22, 42, 18, 30, 3, kWhite);
         c.Fill(44, 30, 26, 56, 0x0D1830);
         c.Triangle(38, 44, 70, 18, 70, 96, kWhite);
         c.Triangle(38, 44, 38, 70, 70, 96, kWhite);
         c.Text(L"VOLUME", 112, 10, 130, 22, 14, kUnlit);
         return c;
       }},
      {257, 85, 41, S, 1, 41, 0, false, "max label",
       [](const ArtSheet& s) { return LabelSheet(s, kDark, L"Max", 30, kCyan, 1); }},
      {258, 41, 57, T, 3, 19, 0, false, "media labels",
       [](const ArtSheet& s) {
         const char* t[] = {"USB", "IPOD", "AUX"};
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kTop, [&](CArtCanvas& k, int i, int y) { Chip(k, 0, y, w, h, Str(t[i]), 13, kCyan, kInk); });
       }},
      {261, 25, 46, T, 2, 23, 0, false, "bar connection icons", ConnectionIcons},
      {262, 198, 119, T, 7, 17, 0, false, "setup page captions",
       [](const ArtSheet& s) {
         const char* t[] = {"TONE", "POSITION", "AVC", "CLOCK", "TEMP UNIT", "SCROLL", "BLUETOOTH"};
         const int w = s.nWidth, h = s.nCell;
         return Tiles(s, kDisplay, [&](CArtCanvas& k, int i, int y) { k.Text(Str(t[i]), 0, y, w, h, 15, 0x0A1E36); });
       }},
      {263, 165, 22, G, 11, 15, 15, true, "outside temp digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L'-', kTop, kWhite, 22); }},
      {264, 17, 22, S, 1, 22, 0, false, "fahrenheit",
       [](const ArtSheet& s) {
         // The mark's lowest rows lie on the display window's frame: the tile
         // starts from the dashboard there, its Celsius mark wiped.
         CArtCanvas c = SheetCanvas(s, kTop);
         c.Paste(Dashboard(false), -718, -102);
         c.Fill(0, 0, s.nWidth, 18, kTop);
         UnitMark(c, L'F', 0, 0, s.nHeight);
         return c;
       }},
      {265, 97, 200, T, 4, 50, 0, false, "set temp labels", [](const ArtSheet& s) { return SetTempLabels(s, false); }},
      {266, 189, 25, G, 11, 18, 9, true, "set temp digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L'.', kClimate, kWhite, 26); }},
      {267, 161, 810, T, 9, 90, 0, true, "fan gauge", [](const ArtSheet& s) { return FanGauge(s, false); }},
      {268, 108, 497, T, 7, 71, 0, true, "airflow icons", AirflowIcons},
      {269, 800, 48, S, 1, 48, 0, false, "climate bar background", [](const ArtSheet&) { return Bar(true); }},
      {270, 17, 14, S, 1, 14, 0, false, "bar fahrenheit",
       [](const ArtSheet& s) {
         CArtCanvas c = SheetCanvas(s, kClimate);
         UnitMark(c, L'F', 0, 0, s.nHeight);
         return c;
       }},
      {271, 154, 20, G, 11, 14, 14, false, "bar temp digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L'-', kClimate, kWhite, 20); }},
      {272, 116, 192, T, 4, 48, 0, false, "bar set temp labels", [](const ArtSheet& s) { return SetTempLabels(s, true); }},
      {273, 145, 20, G, 11, 14, 5, false, "bar set temp digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L'.', kClimate, kWhite, 20); }},
      {274, 103, 306, T, 9, 34, 0, false, "bar fan gauge", [](const ArtSheet& s) { return FanGauge(s, true); }},
      {275, 110, 108, T, 3, 36, 0, false, "bar auto ac", [](const ArtSheet& s) { return AutoAc(s, true); }},
      {276, 70, 336, T, 7, 48, 0, false, "bar airflow icons", AirflowIcons},
      {282, 644, 315, S, 1, 315, 0, false, "update notice", [](const ArtSheet&) { return Popup(false); }},
      {283, 158, 22, G, 11, 15, 8, true, "volt digits",
       [](const ArtSheet& s) { return GlyphSheet(s, L'.', kTop, kWhite, 22); }},
      {284, 644, 315, S, 1, 315, 0, false, "update question", [](const ArtSheet&) { return Popup(true); }},
  };
  return sheets;
}

const ArtSheet* FindArtSheet(UINT nId) {
  for (const ArtSheet& sheet : ArtSheets())
    if (sheet.nId == nId) return &sheet;
  return nullptr;
}
