// The artwork: a dark dashboard with a steel-blue display window in the
// centre, cyan for what is lit. Opaque tiles are painted on the flat colour
// of the place they are copied to, so they sit seamlessly in the picture.
#include "Tools/ArtGen/ArtPainter.h"

#include <cmath>
#include <functional>

namespace {

constexpr ArtColour kTop = 0x0B1424;       // screen frame and top strip
constexpr ArtColour kDisplay = 0x5A7FA6;   // the display window (black and white text both read on it)
constexpr ArtColour kDark = 0x0A1120;      // audio-off display
constexpr ArtColour kClimate = 0x0E1A2C;   // climate strip and both bars
constexpr ArtColour kPanel = 0x101C30;     // setup and phone panels
constexpr ArtColour kEdge = 0x2F5580;
constexpr ArtColour kCyan = 0x28D2FF;
constexpr ArtColour kLitTop = 0xD8F6FF;
constexpr ArtColour kLitBottom = 0x6CD0F4;
constexpr ArtColour kUnlit = 0x4A5A70;
constexpr ArtColour kWhite = 0xFFFFFF;
constexpr ArtColour kInk = 0x06101C;       // dark text on light art
constexpr ArtColour kButtonTop = 0x23375A;
constexpr ArtColour kButtonBottom = 0x162642;

void Button(CArtCanvas& c, int x, int y, int w, int h, const CString& label, bool bLit, int nText = 15) {
  if (bLit) {
    CArtCanvas face(w, h, kPanel);
    face.Gradient(0, 0, w, h, kLitTop, kLitBottom);
    c.RoundRect(x, y, w, h, 6, kLitBottom);
    for (int j = 1; j < h - 1; ++j)
      for (int i = 1; i < w - 1; ++i) {
        const bool bCorner = (i < 4 || i > w - 5) && (j < 4 || j > h - 5);
        if (!bCorner) c.Fill(x + i, y + j, 1, 1, face.At(i, j));
      }
    c.RoundFrame(x, y, w, h, 6, 1.5, 0xF0FCFF);
  } else {
    c.RoundRect(x, y, w, h, 6, kButtonBottom);
    c.Gradient(x + 3, y + 2, w - 6, h / 2, kButtonTop, kButtonBottom);
    c.RoundFrame(x, y, w, h, 6, 1.5, kEdge);
  }
  const int nSpace = label.Find(L'\n');
  if (nSpace >= 0) {
    c.Text(label.Left(nSpace), x, y + 2, w, h / 2, nText - 2, bLit ? kInk : kWhite);
    c.Text(label.Mid(nSpace + 1), x, y + h / 2 - 2, w, h / 2, nText - 2, bLit ? kInk : kWhite);
  } else {
    c.Text(label, x, y, w, h, nText, bLit ? kInk : kWhite);
  }
}

// The 559 x 159 panels all land inside the display window, so their corners
// show its colour. The source title above the panel and the page caption
// below it name the setup and Bluetooth pages, so those carry no title.
void Panel(CArtCanvas& c, const CString& title) {
  c.Fill(0, 0, c.Width(), c.Height(), kDisplay);
  c.RoundRect(0, 0, c.Width(), c.Height(), 10, kPanel);
  c.Gradient(6, 3, c.Width() - 12, 30, 0x1A2C48, kPanel);
  c.RoundFrame(0, 0, c.Width(), c.Height(), 10, 2, kEdge);
  if (!title.IsEmpty()) c.Text(title, 0, 6, c.Width(), 26, 18, kCyan);
}

// A lit or unlit copy of a button for tile sheets: the tile is the button.
CArtCanvas Tiles(int w, int h, int n, const std::function<void(CArtCanvas&, int, int)>& paint, ArtColour bg) {
  CArtCanvas c(w, h * n, bg);
  for (int i = 0; i < n; ++i) paint(c, i, i * h);
  return c;
}

// The unit after the outside temperature, inside the 17-pixel box that the
// Fahrenheit tiles cover, so that a Fahrenheit mark hides the Celsius one.
void UnitMark(CArtCanvas& c, wchar_t chUnit, int x, int y, int h) {
  const wchar_t text[] = {L'\x00B0', chUnit, 0};
  c.Text(text, x, y, 17, h, h < 20 ? h - 2 : h - 6, kWhite, 0);
}

void Digit(CArtCanvas& c, const CString& s, int x, int w, int h, int nHeight, ArtColour colour) {
  c.Text(s, x, 0, w, h, nHeight, colour);
}

CArtCanvas GlyphSheet(const ArtSheet& sheet, wchar_t separator, ArtColour matte, ArtColour colour, int nText) {
  CArtCanvas c(sheet.nWidth, sheet.nHeight, matte);
  for (int d = 0; d < 10; ++d) Digit(c, CString(static_cast<wchar_t>(L'0' + d), 1), d * sheet.nCell, sheet.nCell, sheet.nHeight, nText, colour);
  Digit(c, CString(separator, 1), 10 * sheet.nCell, sheet.nSeparator, sheet.nHeight, nText, colour);
  return c;
}

void PhoneIcon(CArtCanvas& c, double x, double y, double s, ArtColour col) {
  c.RoundRect(x + s * 0.30, y + s * 0.05, s * 0.40, s * 0.90, s * 0.08, col);
  c.Fill(int(x + s * 0.36), int(y + s * 0.16), int(s * 0.28), int(s * 0.55), kClimate);
}

void BluetoothIcon(CArtCanvas& c, double x, double y, double s, ArtColour col) {
  const double cx = x + s / 2, t = s * 0.1;
  c.Line(cx, y + s * 0.08, cx, y + s * 0.92, t, col);
  c.Line(cx, y + s * 0.08, cx + s * 0.22, y + s * 0.28, t, col);
  c.Line(cx + s * 0.22, y + s * 0.28, cx - s * 0.22, y + s * 0.70, t, col);
  c.Line(cx, y + s * 0.92, cx + s * 0.22, y + s * 0.72, t, col);
  c.Line(cx + s * 0.22, y + s * 0.72, cx - s * 0.22, y + s * 0.30, t, col);
}

void Fan(CArtCanvas& c, double cx, double cy, double r, ArtColour col) {
  for (int i = 0; i < 3; ++i) {
    const double a = i * 2.094;
    c.Triangle(cx, cy, cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(a + 0.9), cy + r * std::sin(a + 0.9), col);
  }
  c.Circle(cx, cy, r * 0.22, col);
}

// Seated person with airflow arrows: 1 face, 2 face and feet, 3 feet, 4 feet and windscreen, 5 windscreen.
void Airflow(CArtCanvas& c, int y0, int w, int h, int mode, ArtColour person, ArtColour arrow) {
  const double s = std::min(w, h) / 71.0;
  const double ox = (w - 70 * s) / 2 + 10 * s, oy = y0 + (h - 71 * s) / 2;
  c.Circle(ox + 26 * s, oy + 14 * s, 7 * s, person);
  c.Line(ox + 24 * s, oy + 24 * s, ox + 20 * s, oy + 46 * s, 8 * s, person);
  c.Line(ox + 20 * s, oy + 46 * s, ox + 40 * s, oy + 48 * s, 7 * s, person);
  c.Line(ox + 40 * s, oy + 48 * s, ox + 42 * s, oy + 64 * s, 6 * s, person);
  auto arrowTo = [&](double x0, double y, double x1, double y1) {
    c.Line(ox + x0 * s, oy + y * s, ox + x1 * s, oy + y1 * s, 3.5 * s, arrow);
    const double dx = x1 - x0, dy = y1 - y, l = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / l, uy = dy / l;
    c.Triangle(ox + (x1 + ux * 6) * s, oy + (y1 + uy * 6) * s, ox + (x1 - uy * 5) * s, oy + (y1 + ux * 5) * s,
               ox + (x1 + uy * 5) * s, oy + (y1 - ux * 5) * s, arrow);
  };
  if (mode == 1 || mode == 2) arrowTo(62, 24, 42, 24);
  if (mode >= 2 && mode <= 4) arrowTo(62, 56, 50, 62);
  // The windscreen arrow's head stays well inside the tile: the full-screen
  // icon's top rows lie on the climate strip's line.
  if (mode == 4 || mode == 5) {
    c.Line(ox + 48 * s, oy + 12 * s, ox + 58 * s, oy + 24 * s, 3 * s, arrow);
    arrowTo(44, 22, 52, 12);
  }
  if (mode == 6) c.Text(L"A", int(ox + 44 * s), int(oy), int(20 * s), int(24 * s), int(18 * s), arrow);
}

CString Str(const char* psz) { return CString(psz); }

// The auto-return button with its top-left corner at (x, y); the background
// carries it without a delay, for the pages that draw no tile over it.
void AutoReturnButton(CArtCanvas& c, int x, int y, const CString& delay) {
  Button(c, x + 4, y + 6, 102, 44, L"", false);
  c.Text(L"AUTO RETURN", x + 4, y + 8, 102, 18, 11, kUnlit);
  if (!delay.IsEmpty()) c.Text(delay, x + 4, y + 24, 102, 24, 19, kCyan);
}

// The common dashboard of both full-screen backgrounds.
CArtCanvas Dashboard(bool bAudioOff) {
  CArtCanvas c(800, 480, kTop);
  c.Line(0, 66, 800, 66, 1, 0x1C3656);
  AutoReturnButton(c, 69, 0, CString());
  // Clock and status captions in the top strip.
  c.Text(L"BATT", 606, 76, 50, 18, 13, kUnlit, 2);
  c.Text(L"V", 714, 74, 16, 22, 18, kUnlit, 0);
  c.Text(L"OUT", 606, 104, 56, 18, 13, kUnlit, 2);
  UnitMark(c, L'C', 718, 102, 22);
  const char* labels[] = {"AUX", "USB", "IPOD"};
  for (int i = 0; i < 3; ++i) {
    c.RoundFrame(329 + 50 * i, 100, 41, 19, 4, 1, 0x22344C);
    c.Text(Str(labels[i]), 329 + 50 * i, 100, 41, 19, 13, kUnlit);
  }
  for (int i = 0; i < 6; ++i) c.Ring(332.5 + 27 * i, 48.5, 11, 1.5, 0x22344C);
  // The display window.
  const ArtColour inner = bAudioOff ? kDark : kDisplay;
  c.RoundRect(68, 120, 665, 275, 14, 0x1B2E48);
  c.RoundFrame(68, 120, 665, 275, 14, 2, 0x3D6A9C);
  c.Fill(74, 126, 653, 263, inner);
  if (bAudioOff) {
    c.Text(L"AUDIO OFF", 74, 140, 653, 40, 30, kUnlit);
    c.Line(250, 190, 550, 190, 1, 0x1C3656);
  }
  // Climate strip.
  c.Fill(0, 400, 800, 80, kClimate);
  c.Line(0, 400, 800, 400, 2, 0x1C3656);
  c.RoundFrame(148, 413, 72, 50, 6, 1, 0x22344C);
  c.Text(L"AUTO", 148, 415, 72, 22, 15, kUnlit);
  c.Text(L"A/C", 148, 439, 72, 22, 15, kUnlit);
  PhoneIcon(c, 365, 417, 25, 0x33455C);
  BluetoothIcon(c, 409, 417, 25, 0x33455C);
  c.Text(L"SET", 37, 402, 60, 14, 11, kUnlit, 0);
  return c;
}

CArtCanvas Bar(bool bClimate) {
  CArtCanvas c(800, 48, kClimate);
  c.Line(0, 0.5, 800, 0.5, 1, 0x1C3656);
  c.Circle(32, 24, 20, 0x1B2E48);
  c.Ring(32, 24, 20, 2, kEdge);
  c.Line(23, 20, 32, 29, 3, kWhite);
  c.Line(32, 29, 41, 20, 3, kWhite);
  if (!bClimate) {
    c.RoundRect(160, 8, 564, 32, 8, kDisplay);
    PhoneIcon(c, 764, 13, 23, 0x33455C);
    BluetoothIcon(c, 739, 13, 23, 0x33455C);
  } else {
    UnitMark(c, L'C', 755, 12, 14);
    c.Line(220, 8, 220, 40, 1, 0x1C3656);
    c.Line(320, 8, 320, 40, 1, 0x1C3656);
    c.Line(470, 8, 470, 40, 1, 0x1C3656);
    c.Line(690, 8, 690, 40, 1, 0x1C3656);
  }
  return c;
}

void Chip(CArtCanvas& c, int x, int y, int w, int h, const CString& label, int nText, ArtColour fill, ArtColour text) {
  c.RoundRect(x + 1, y + 1, w - 2, h - 2, 5, fill);
  c.Text(label, x, y, w, h, nText, text);
}

CArtCanvas Popup(bool bQuestion) {
  // Painted over the full background at the popup frame (78, 91), so the
  // rounded corners show what lies around them.
  CArtCanvas c(644, 315, kTop);
  c.Paste(Dashboard(false), -78, -91);
  c.RoundRect(0, 0, 644, 315, 16, 0x0D1830);
  c.Gradient(8, 4, 628, 48, 0x1E3A66, 0x0D1830);
  c.RoundFrame(0, 0, 644, 315, 16, 3, kCyan);
  c.Text(bQuestion ? L"NEW MODULE FIRMWARE" : L"MODULE FIRMWARE UPDATE", 0, 14, 644, 30, 24, kCyan);
  if (bQuestion) {
    c.Text(L"\xC0C8 \xD38C\xC6E8\xC5B4\xAC00 \xC788\xC2B5\xB2C8\xB2E4. \xC5C5\xB370\xC774\xD2B8 \xD558\xC2DC\xACA0\xC2B5\xB2C8\xAE4C?", 0, 60, 644, 30, 22, kWhite);
    c.Text(L"A newer firmware for the vehicle module was found. Update now?", 0, 96, 644, 24, 17, kWhite);
    c.Text(L"Do not switch the vehicle's power off during the update.", 0, 150, 644, 24, 16, 0xFFC040);
    Button(c, 94, 215, 228, 59, L"YES", false, 24);
    Button(c, 333, 215, 238, 59, L"NO", false, 24);
  } else {
    c.Text(L"\xBAA8\xB4C8 \xD38C\xC6E8\xC5B4\xB97C \xC5C5\xB370\xC774\xD2B8\xD574\xC57C \xD569\xB2C8\xB2E4.", 0, 56, 644, 30, 22, kWhite);
    c.Text(L"Press UPDATE, then follow the steps on the update screen.", 0, 92, 644, 24, 17, kWhite);
    Button(c, 262, 128, 241, 51, L"UPDATE", false, 24);
    c.Text(L"Do not switch the vehicle's power off during the update.", 0, 210, 644, 24, 16, 0xFFC040);
    c.Text(L"\xC5C5\xB370\xC774\xD2B8 \xC911\xC5D0\xB294 \xCC28\xB7C9 \xC804\xC6D0\xC744 \xB044\xC9C0 \xB9C8\xC2ED\xC2DC\xC624.", 0, 240, 644, 26, 18, 0xFFC040);
  }
  return c;
}

const char* kSetupItems[] = {"TONE", "POSITION", "AVC", "CLOCK", "TEMP UNIT", "SCROLL", "BLUETOOTH", "RETURN"};
const int kMenuX[] = {32, 158, 284, 410};
const int kMenuY[] = {45, 86};

void ToneRows(CArtCanvas& c, int x, int y, int r, bool bLit) {
  const char* names[] = {"BASS", "MIDDLE", "TREBLE"};
  if (bLit) {
    c.Gradient(x, y, 478, 26, kLitTop, kLitBottom);
  } else {
    c.Fill(x, y, 478, 26, kPanel);
  }
  c.Text(Str(names[r]), x + 8, y, 100, 26, 15, bLit ? kInk : kWhite, 0);
  c.RoundRect(x + 116, y + 3, 37, 20, 4, bLit ? 0x9ADCF4 : 0x1A2A44);
  const ArtColour track = bLit ? 0x1C4060 : 0x3A5A80;
  c.Line(x + 186, y + 13, x + 447, y + 13, 3, track);
  for (int i = 0; i <= 20; ++i) c.Line(x + 186.5 + 13 * i, y + 8 + (i == 10 ? -2 : 0), x + 186.5 + 13 * i, y + 18, 1, track);
}

void OptionPanel(CArtCanvas& c, const CString& a, const CString& b, bool bLitA, bool bLitB) {
  Panel(c, L"");
  Button(c, 147, 65, 125, 35, a, bLitA, 17);
  Button(c, 287, 65, 125, 35, b, bLitB, 17);
  for (int x : {159, 299}) c.Circle(x + 6.5, 82, 6, 0x0A1322);
}

void OptionTile(CArtCanvas& c, int y, const CString& label) {
  Button(c, 0, y, 125, 35, label, true, 17);
  c.Circle(12 + 6.5, y + 17, 6, 0x0A1322);
}

void ClockPanel(CArtCanvas& c, bool bLit) {
  Panel(c, L"");
  Button(c, 74, 46, 124, 33, L"CLOCK SET", bLit, 14);
  Button(c, 74, 87, 124, 33, L"TIME FORMAT", bLit, 14);
  Button(c, 354, 86, 96, 33, L"RETURN", bLit, 14);
  Button(c, 208, 46, 65, 33, L"", bLit);
  Button(c, 278, 46, 65, 33, L"", bLit);
  c.Text(L":", 272, 46, 7, 30, 18, kWhite);
  Button(c, 208, 86, 65, 33, L"", bLit);
  Button(c, 278, 86, 65, 33, L"", bLit);
  c.Text(L"12", 232, 86, 38, 33, 16, bLit ? kInk : kWhite);
  c.Text(L"24", 301, 86, 38, 33, 16, bLit ? kInk : kWhite);
  c.Circle(219 + 6.5, 102, 5.5, 0x0A1322);
  c.Circle(288 + 6.5, 102, 5.5, 0x0A1322);
}

// FADER and BALANCE carry their value text at the right, so the label
// keeps to the left.
void PositionButton(CArtCanvas& c, int x, int y, const CString& label, bool bLit) {
  Button(c, x, y, 189, 35, L"", bLit);
  c.Text(label, x + 14, y, 110, 35, 15, bLit ? kInk : kWhite, 0);
}

const char* kBtMenu[] = {"REGISTER\nPHONE", "CONNECT\nPHONE", "PRIORITY", "DELETE\nPHONE", "BT OFF", "RETURN"};

void PhoneList(CArtCanvas& c, bool bLit) {
  Panel(c, L"");
  c.RoundRect(223, 5, 110, 26, 5, 0x1A2C48);
  c.Text(L"CONNECT PHONE", 223, 5, 110, 26, 12, kCyan);
  const int xs[] = {109, 109, 109, 319, 319}, ys[] = {44, 72, 100, 44, 72};
  for (int i = 0; i < 5; ++i) {
    const int y = ys[i] - (bLit ? 1 : 0);
    if (bLit) {
      c.Gradient(xs[i], y, 176, 27, kLitTop, kLitBottom);
    } else {
      c.Fill(xs[i], y, 176, 27, 0x15243C);
      c.Line(xs[i], y + 26.5, xs[i] + 176, y + 26.5, 1, kEdge);
    }
    c.Circle(xs[i] + 14, y + 13.5, 10, bLit ? kInk : kEdge);
    c.Text(CString(static_cast<wchar_t>(L'1' + i), 1), xs[i] + 4, y, 20, 27, 14, bLit ? kLitTop : kWhite);
  }
  Button(c, 416, 129, 79, 28, L"RETURN", bLit, 13);
}

}  // namespace

CArtCanvas PaintSheet(const ArtSheet& sheet) {
  const int w = sheet.nWidth, h = sheet.nCell;
  CArtCanvas c(sheet.nWidth, sheet.nHeight, kTop);
  switch (sheet.nId) {
    case 218: c = Dashboard(false); break;
    case 219: c = Dashboard(true); break;
    case 246: c = Bar(false); break;
    case 269: c = Bar(true); break;
    case 282: c = Popup(false); break;
    case 284: c = Popup(true); break;
    case 220: {
      const char* t[] = {"3 s", "5 s", "7 s", "OFF"};
      c = Tiles(w, h, 4, [&](CArtCanvas& k, int i, int y) {
        k.Fill(0, y, w, h, kTop);
        AutoReturnButton(k, 0, y, Str(t[i]));
      }, kTop);
      break;
    }
    case 221: c = GlyphSheet(sheet, L':', kDark, kWhite, 72); break;
    case 223: c = GlyphSheet(sheet, L':', kTop, kWhite, 27); break;
    case 263: c = GlyphSheet(sheet, L'-', kTop, kWhite, 22); break;
    case 283: c = GlyphSheet(sheet, L'.', kTop, kWhite, 22); break;
    case 266: c = GlyphSheet(sheet, L'.', kClimate, kWhite, 26); break;
    case 250: c = GlyphSheet(sheet, L'.', kDisplay, kInk, 19); break;
    case 252: c = GlyphSheet(sheet, L':', kDisplay, kInk, 12); break;
    case 271: c = GlyphSheet(sheet, L'-', kClimate, kWhite, 20); break;
    case 273: c = GlyphSheet(sheet, L'.', kClimate, kWhite, 20); break;
    case 222:
    case 224: {
      c = CArtCanvas(w, sheet.nHeight, sheet.nId == 222 ? kDark : kTop);
      c.Text(L"AM", 0, 0, h, sheet.nHeight, sheet.nHeight - 6, kCyan);
      c.Text(L"PM", h, 0, h, sheet.nHeight, sheet.nHeight - 6, kCyan);
      break;
    }
    case 239:
      c = Tiles(w, h, 2, [&](CArtCanvas& k, int i, int y) { k.Text(i ? L"PM" : L"AM", 0, y, w, h, 15, kCyan); }, kPanel);
      break;
    case 148:
      c = Tiles(w, h, 18, [&](CArtCanvas& k, int i, int y) {
        const int n = i % 6, kind = i / 6;
        const CString label(static_cast<wchar_t>(L'1' + n), 1);
        if (kind == 0) {
          k.Ring(13.5, y + 13.5, 11, 1.5, 0x2A3C54);
          k.Text(label, 0, y, 27, 27, 13, kUnlit);
        } else {
          k.Circle(13.5, y + 13.5, 12, kind == 2 ? kCyan : 0x8CA0B8);
          k.Text(label, 0, y, 27, 27, 12, kInk);
        }
      }, kTop);
      break;
    case 149: {
      const char* t[] = {"CD", "USB", "AUX", "iPod", "RADIO", "AM", "FM1", "FM2", "SETUP", "PHONE"};
      c = Tiles(w, h, 10, [&](CArtCanvas& k, int i, int y) {
        k.Text(Str(t[i]), 0, y, w, h, 34, kWhite);
        k.Line(12, y + 22, 50, y + 22, 2, 0xA8D8F8);
        k.Line(186, y + 22, 224, y + 22, 2, 0xA8D8F8);
      }, kDisplay);
      break;
    }
    case 181:
    case 165:
    case 167: {
      static const char* bsm[] = {"", "BSM", "SCAN"};
      static const char* stereo[] = {"MONO", "STEREO"};
      static const char* modes[] = {"", "SCAN", "FOLDER SCAN", "ALL SCAN", "DISC SCAN", "REPEAT", "FOLDER REPEAT",
                                    "ALL REPEAT", "DISC REPEAT", "RANDOM", "FOLDER RANDOM", "ALL RANDOM",
                                    "DISC RANDOM", "RPT RANDOM", "DISC RPT RANDOM"};
      const char** t = sheet.nId == 181 ? bsm : sheet.nId == 165 ? stereo : modes;
      c = Tiles(w, h, sheet.nCount, [&](CArtCanvas& k, int i, int y) {
        if (*t[i]) Chip(k, 4, y + 4, w - 8, h - 8, Str(t[i]), CString(t[i]).GetLength() > 10 ? 12 : 16, 0x16304E, kCyan);
      }, kDisplay);
      break;
    }
    case 163: c = CArtCanvas(w, sheet.nHeight, kDisplay); c.Text(L"TRACK", 0, 0, w, sheet.nHeight, 20, kInk); break;
    case 257: c = CArtCanvas(w, sheet.nHeight, kDark); c.Text(L"Max", 0, 0, w, sheet.nHeight, 30, kCyan); break;
    case 230:
      c = Tiles(w, h, 3, [&](CArtCanvas& k, int i, int y) {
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
      }, kDisplay);
      break;
    case 152:
    case 153: {
      if (sheet.nId == 152) {
        Panel(c, L"");
        for (int i = 0; i < 8; ++i) Button(c, kMenuX[i % 4], kMenuY[i / 4], 116, 35, Str(kSetupItems[i]), false);
      } else {
        c = Tiles(w, h, 8, [&](CArtCanvas& k, int i, int y) { Button(k, 0, y, w, h, Str(kSetupItems[i]), true); }, kPanel);
      }
      break;
    }
    case 231:
      c.Fill(0, 0, w, sheet.nHeight, kDisplay);
      c.RoundRect(0, 0, w, sheet.nHeight, 10, 0x173A6E);
      c.Gradient(8, 4, w - 16, 60, 0x24508E, 0x173A6E);
      c.RoundFrame(0, 0, w, sheet.nHeight, 10, 2, 0x4A86C8);
      break;
    case 154:
      Panel(c, L"");
      for (int r = 0; r < 3; ++r) ToneRows(c, 41, 43 + 27 * r, r, false);
      break;
    case 155: c = Tiles(w, h, 3, [&](CArtCanvas& k, int i, int y) { ToneRows(k, 0, y, i, true); }, kPanel); break;
    case 232:
      c = CArtCanvas(w, sheet.nHeight, kPanel);
      c.RoundRect(0.5, 0.5, 8, 17, 3, kWhite);
      c.RoundFrame(0.5, 0.5, 8, 17, 3, 1, 0x1A7FB0);
      break;
    case 233:
      Panel(c, L"");
      PositionButton(c, 60, 45, L"FADER", false);
      PositionButton(c, 60, 86, L"BALANCE", false);
      c.Fill(324, 38, 173, 93, 0x0A1322);
      c.RoundFrame(322, 36, 177, 97, 4, 2, kEdge);
      c.Text(L"F", 324, 38, 173, 14, 11, kUnlit);
      c.Text(L"R", 324, 117, 173, 14, 11, kUnlit);
      break;
    case 234:
      c = Tiles(w, h, 2, [&](CArtCanvas& k, int i, int y) { PositionButton(k, 0, y, i ? L"BALANCE" : L"FADER", true); }, kPanel);
      break;
    case 235:
      c = CArtCanvas(w, sheet.nHeight, kPanel);
      c.Circle(6.5, 6.5, 6, kCyan);
      c.Circle(6.5, 6.5, 2.5, kWhite);
      break;
    case 237:
      c = CArtCanvas(w, sheet.nHeight, 0x0A1322);
      c.Circle(6.5, 6, 4.5, kCyan);
      break;
    case 199: OptionPanel(c, L"ON", L"OFF", false, false); break;
    case 201: OptionPanel(c, L"\x00B0" L"C", L"\x00B0" L"F", false, false); break;
    case 202: OptionPanel(c, L"ON", L"OFF", false, false); break;
    case 236:
    case 241: c = Tiles(w, h, 2, [&](CArtCanvas& k, int i, int y) { OptionTile(k, y, i ? L"OFF" : L"ON"); }, kPanel); break;
    case 240:
      c = Tiles(w, h, 2, [&](CArtCanvas& k, int i, int y) { OptionTile(k, y, i ? L"\x00B0" L"F" : L"\x00B0" L"C"); }, kPanel);
      break;
    case 200: ClockPanel(c, false); break;
    case 206: ClockPanel(c, true); break;
    case 191:
      Panel(c, L"");
      for (int i = 0; i < 6; ++i) Button(c, 76 + 140 * (i % 3), i < 3 ? 41 : 86, 128, 38, Str(kBtMenu[i]), false, 14);
      break;
    case 211: {
      const int order[] = {0, 1, 2, 5, 4, 3};  // focus order: register, connect, priority, RETURN, off, delete
      c = Tiles(w, h, 6, [&](CArtCanvas& k, int i, int y) { Button(k, 0, y, w, h, Str(kBtMenu[order[i]]), true, 14); }, kPanel);
      break;
    }
    case 242:
      Panel(c, L"");
      c.Text(L"Connect Bluetooth?", 0, 40, w, 34, 20, kWhite);
      Button(c, 147, 85, 125, 35, L"BT ON", false, 16);
      Button(c, 287, 85, 125, 35, L"RETURN", false, 16);
      break;
    case 243:
      c = Tiles(w, h, 2, [&](CArtCanvas& k, int i, int y) { Button(k, 0, y, w, h, i ? L"RETURN" : L"BT ON", true, 16); }, kPanel);
      break;
    case 212: PhoneList(c, false); break;
    case 213: PhoneList(c, true); break;
    case 245: {
      const char* t[] = {"BT ON", "REGISTER PHONE", "CONNECT PHONE", "PRIORITY", "DELETE PHONE", "BT OFF"};
      // Each caption lies over the list's own, so it starts from the list
      // art under that place.
      CArtCanvas list(559, 159, kTop);
      PhoneList(list, false);
      c = Tiles(w, h, 6, [&](CArtCanvas& k, int i, int y) {
        CArtCanvas tile(w, h, kPanel);
        tile.Paste(list, -223, -5);
        tile.RoundRect(0, 0, w, h, 5, 0x1A2C48);
        tile.Text(Str(t[i]), 0, 0, w, h, 12, kCyan);
        k.Paste(tile, 0, y);
      }, kPanel);
      break;
    }
    case 215:
      Panel(c, L"PHONE REGISTRATION");
      c.Text(L"WAITING FOR REGISTRATION", 0, 46, w, 30, 20, kWhite);
      c.Text(L"Search for this unit on your phone and enter the PIN.", 0, 124, w, 20, 13, kUnlit);
      c.Text(L"PIN :", 250, 95, 100, 21, 19, kWhite, 2);
      break;
    case 244:
    case 261:
      c = Tiles(w, h, 2, [&](CArtCanvas& k, int i, int y) {
        if (i == 0) PhoneIcon(k, 2, y, h, kCyan);
        else BluetoothIcon(k, 2, y, h, kCyan);
      }, kClimate);
      break;
    case 255:
      c = CArtCanvas(w, sheet.nHeight, kArtKey);
      c.RoundRect(0, 0, w, sheet.nHeight, 18, 0x0D1830);
      c.RoundFrame(0, 0, w, sheet.nHeight, 18, 3, kCyan);
      c.Ring(70, 57, 24, 3, kCyan);
      c.Ring(70, 57, 36, 3, kCyan);
      c.Fill(30, 14, 44, 86, 0x0D1830);
      c.RoundRect(22, 42, 18, 30, 3, kWhite);
      c.Fill(44, 30, 26, 56, 0x0D1830);
      c.Triangle(38, 44, 70, 18, 70, 96, kWhite);
      c.Triangle(38, 44, 38, 70, 70, 96, kWhite);
      c.Text(L"VOLUME", 112, 10, 130, 22, 14, kUnlit);
      return c;
    case 258: {
      const char* t[] = {"USB", "IPOD", "AUX"};
      c = Tiles(w, h, 3, [&](CArtCanvas& k, int i, int y) { Chip(k, 0, y, w, h, Str(t[i]), 13, kCyan, kInk); }, kTop);
      break;
    }
    case 262: {
      const char* t[] = {"TONE", "POSITION", "AVC", "CLOCK", "TEMP UNIT", "SCROLL", "BLUETOOTH"};
      c = Tiles(w, h, 7, [&](CArtCanvas& k, int i, int y) { k.Text(Str(t[i]), 0, y, w, h, 15, 0x0A1E36); }, kDisplay);
      break;
    }
    case 264:
      // The mark's lowest rows lie on the display window's frame: the tile
      // starts from the dashboard there, its Celsius mark wiped.
      c = CArtCanvas(w, sheet.nHeight, kTop);
      c.Paste(Dashboard(false), -718, -102);
      c.Fill(0, 0, w, 18, kTop);
      UnitMark(c, L'F', 0, 0, sheet.nHeight);
      break;
    case 270:
      c = CArtCanvas(w, sheet.nHeight, kClimate);
      UnitMark(c, L'F', 0, 0, sheet.nHeight);
      break;
    case 265:
    case 272: {
      const char* t[] = {"LOW", "\x00B0" "C", "\x00B0" "F", "HIGH"};
      const bool bBar = sheet.nId == 272;
      c = Tiles(w, h, 4, [&](CArtCanvas& k, int i, int y) {
        if (i == 0 || i == 3) k.Text(Str(t[i]), 0, y, w, h, bBar ? 22 : 24, kCyan);
        else k.Text(i == 1 ? L"\x00B0" L"C" : L"\x00B0" L"F", bBar ? 94 : 74, y + (bBar ? 12 : 21), 22, 20, bBar ? 16 : 18, kCyan, 0);
      }, kClimate);
      break;
    }
    case 267:
    case 274: {
      const bool bBar = sheet.nId == 274;
      c = Tiles(w, h, 9, [&](CArtCanvas& k, int level, int y) {
        const double fx = bBar ? 16 : 26, fy = y + h / 2.0;
        Fan(k, fx, fy, bBar ? 13 : 20, kWhite);
        const int n = 8, x0 = bBar ? 36 : 56, step = bBar ? 8 : 12, bw = bBar ? 6 : 9;
        for (int i = 0; i < n; ++i) {
          const double bh = (bBar ? 8 : 18) + i * (bBar ? 2.5 : 6.0);
          k.RoundRect(x0 + i * step, y + h - (bBar ? 4 : 14) - bh, bw, bh, 2, i < level ? kCyan : 0x2A3A50);
        }
      }, kClimate);
      break;
    }
    case 268:
    case 276:
      c = Tiles(w, h, 7, [&](CArtCanvas& k, int i, int y) { Airflow(k, y, w, h, i, i ? kWhite : 0x2A3A50, kCyan); }, kClimate);
      break;
    case 188:
    case 275: {
      c = Tiles(w, h, 3, [&](CArtCanvas& k, int i, int y) {
        k.RoundFrame(0, y, w, h, 6, 1, 0x22344C);
        const int th = sheet.nId == 188 ? 15 : 14;
        if (sheet.nId == 188) {
          k.Text(L"AUTO", 0, y + 2, w, 22, th, i != 1 ? kCyan : kUnlit);
          k.Text(L"A/C", 0, y + 26, w, 22, th, i != 0 ? kCyan : kUnlit);
        } else {
          k.Text(L"AUTO", 0, y, w / 2, h, th, i != 1 ? kCyan : kUnlit);
          k.Text(L"A/C", w / 2, y, w / 2, h, th, i != 0 ? kCyan : kUnlit);
        }
      }, kClimate);
      break;
    }
    case 247: {
      const char* t[] = {"CD", "CD1", "CD2", "CD3", "CD4", "CD5", "CD6", "USB", "AUX", "IPOD", "RADIO", "AM", "FM1", "FM2", "PHONE"};
      c = Tiles(w, h, 15, [&](CArtCanvas& k, int i, int y) {
        k.RoundRect(1, y + 1, w - 2, h - 2, 6, 0x1B3A60);
        k.RoundFrame(1, y + 1, w - 2, h - 2, 6, 1, kCyan);
        k.Text(Str(t[i]), 0, y, w, h, 16, kWhite);
      }, kClimate);
      break;
    }
    case 248:
      c = Tiles(w, h, 6, [&](CArtCanvas& k, int i, int y) {
        CString s;
        s.Format(L"CH%d", i + 1);
        Chip(k, 0, y, w, h, s, 12, 0x16304E, kWhite);
      }, kDisplay);
      break;
    case 249: c = Tiles(w, h, 2, [&](CArtCanvas& k, int i, int y) { k.Text(i ? L"kHz" : L"MHz", 0, y, w, h, 13, kInk); }, kDisplay); break;
    case 251: c = CArtCanvas(w, sheet.nHeight, kDisplay); c.Text(L"TRACK", 0, 0, w, sheet.nHeight, 17, kInk, 0); break;
    case 253: c = CArtCanvas(w, sheet.nHeight, kDisplay); c.Text(L"VOLUME", 0, 0, w, sheet.nHeight, 17, kInk, 0); break;
    case 254: c = CArtCanvas(w, sheet.nHeight, kDisplay); c.Text(L"Max", 0, 0, w, sheet.nHeight, 17, kInk, 0); break;
    default: break;
  }
  if (sheet.bKeyed) {
    // Keyed art is painted on the colour of the place it lands on; that
    // colour becomes the key, so anti-aliased edges still blend right.
    ArtColour matte = c.At(0, 0);
    if (sheet.nId == 267 || sheet.nId == 268) matte = kClimate;
    if (sheet.nId == 232 || sheet.nId == 235) matte = kPanel;
    if (sheet.nId == 237) matte = 0x0A1322;
    c.Replace(matte, kArtKey);
  } else {
    c.Replace(kArtKey, kArtKey - 0x010000);
  }
  return c;
}
