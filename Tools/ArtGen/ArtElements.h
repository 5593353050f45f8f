// The artwork's palette and the elements the sheets are painted from: a dark
// dashboard with a steel-blue display window in the centre, cyan for what is
// lit. Opaque tiles are painted on the flat colour of the place they are
// copied to, so they sit seamlessly in the picture.
#pragma once

#include <functional>

#include "Tools/ArtGen/ArtCanvas.h"
#include "Tools/ArtGen/ArtTable.h"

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

// A canvas of the sheet's size in one colour.
CArtCanvas SheetCanvas(const ArtSheet& sheet, ArtColour background);
// Paints tile nTile of a tile sheet, whose top row is at y.
typedef std::function<void(CArtCanvas& c, int nTile, int y)> TilePainter;
// The sheet's tiles one below the other, each painted on background.
CArtCanvas Tiles(const ArtSheet& sheet, ArtColour background, const TilePainter& paint);
// Digits 0-9 and the separator of a glyph sheet, in colour on matte.
CArtCanvas GlyphSheet(const ArtSheet& sheet, wchar_t separator, ArtColour matte, ArtColour colour, int nText);

// A lit or unlit button; a '\n' in the label splits it into two lines.
void Button(CArtCanvas& c, int x, int y, int w, int h, const CString& label, bool bLit, int nText = 15);
// The 559 x 159 panels all land inside the display window, so their corners
// show its colour. The source title above the panel and the page caption
// below it name the setup and Bluetooth pages, so those carry no title.
void Panel(CArtCanvas& c, const CString& title);
// The unit after the outside temperature, inside the 17-pixel box that the
// Fahrenheit tiles cover, so that a Fahrenheit mark hides the Celsius one.
void UnitMark(CArtCanvas& c, wchar_t chUnit, int x, int y, int h);
void PhoneIcon(CArtCanvas& c, double x, double y, double s, ArtColour col);
void BluetoothIcon(CArtCanvas& c, double x, double y, double s, ArtColour col);
void Fan(CArtCanvas& c, double cx, double cy, double r, ArtColour col);
// Seated person with airflow arrows: 1 face, 2 face and feet, 3 feet, 4 feet and windscreen, 5 windscreen.
void Airflow(CArtCanvas& c, int y0, int w, int h, int mode, ArtColour person, ArtColour arrow);
CString Str(const char* psz);
// The auto-return button with its top-left corner at (x, y); the background
// carries it without a delay, for the pages that draw no tile over it.
void AutoReturnButton(CArtCanvas& c, int x, int y, const CString& delay);
// The common dashboard of both full-screen backgrounds.
CArtCanvas Dashboard(bool bAudioOff);
// The audio bar's or the climate bar's background.
CArtCanvas Bar(bool bClimate);
void Chip(CArtCanvas& c, int x, int y, int w, int h, const CString& label, int nText, ArtColour fill, ArtColour text);
// The update question or the update notice.
CArtCanvas Popup(bool bQuestion);
// Row r (BASS, MIDDLE, TREBLE) of the tone page with its slider track.
void ToneRows(CArtCanvas& c, int x, int y, int r, bool bLit);
void OptionPanel(CArtCanvas& c, const CString& a, const CString& b, bool bLitA, bool bLitB);
void OptionTile(CArtCanvas& c, int y, const CString& label);
void ClockPanel(CArtCanvas& c, bool bLit);
// FADER and BALANCE carry their value text at the right, so the label
// keeps to the left.
void PositionButton(CArtCanvas& c, int x, int y, const CString& label, bool bLit);
void PhoneList(CArtCanvas& c, bool bLit);
