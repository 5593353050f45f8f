#include "Tools/ArtGen/ArtElements.h"

#include <algorithm>
#include <cmath>

void Button(CArtCanvas& c, int x, int y, int w, int h, const CString& label, bool bLit, int nText) {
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

void Panel(CArtCanvas& c, const CString& title) {
  c.Fill(0, 0, c.Width(), c.Height(), kDisplay);
  c.RoundRect(0, 0, c.Width(), c.Height(), 10, kPanel);
  c.Gradient(6, 3, c.Width() - 12, 30, 0x1A2C48, kPanel);
  c.RoundFrame(0, 0, c.Width(), c.Height(), 10, 2, kEdge);
  if (!title.IsEmpty()) c.Text(title, 0, 6, c.Width(), 26, 18, kCyan);
}

CArtCanvas SheetCanvas(const ArtSheet& sheet, ArtColour background) {
  return CArtCanvas(sheet.nWidth, sheet.nHeight, background);
}

CArtCanvas Tiles(const ArtSheet& sheet, ArtColour background, const TilePainter& paint) {
  CArtCanvas c(sheet.nWidth, sheet.nCell * sheet.nCount, background);
  for (int i = 0; i < sheet.nCount; ++i) paint(c, i, i * sheet.nCell);
  return c;
}

void UnitMark(CArtCanvas& c, wchar_t chUnit, int x, int y, int h) {
  const wchar_t text[] = {L'\x00B0', chUnit, 0};
  c.Text(text, x, y, 17, h, h < 20 ? h - 2 : h - 6, kWhite, 0);
}

namespace {

void Digit(CArtCanvas& c, const CString& s, int x, int w, int h, int nHeight, ArtColour colour) {
  c.Text(s, x, 0, w, h, nHeight, colour);
}

}  // namespace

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

void AutoReturnButton(CArtCanvas& c, int x, int y, const CString& delay) {
  Button(c, x + 4, y + 6, 102, 44, L"", false);
  c.Text(L"AUTO RETURN", x + 4, y + 8, 102, 18, 11, kUnlit);
  if (!delay.IsEmpty()) c.Text(delay, x + 4, y + 24, 102, 24, 19, kCyan);
}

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

void PositionButton(CArtCanvas& c, int x, int y, const CString& label, bool bLit) {
  Button(c, x, y, 189, 35, L"", bLit);
  c.Text(label, x + 14, y, 110, 35, 15, bLit ? kInk : kWhite, 0);
}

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
