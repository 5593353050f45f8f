#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "Platform/Gdi/Gdi.h"
#include "Screens/OrvanelDrawMainV2.h"
#include "Tools/ArtGen/ArtTable.h"

namespace {

// The drawing object's bitmaps in load order: resource id and size.
struct Expected {
  UINT nId;
  int cx, cy;
};
const Expected kLoadTable[76] = {
    {282, 644, 315}, {284, 644, 315}, {218, 800, 480}, {220, 110, 220}, {219, 800, 480}, {221, 562, 73},
    {222, 140, 40},  {223, 203, 27},  {224, 72, 22},   {148, 27, 486},  {149, 236, 440}, {181, 130, 102},
    {165, 130, 68},  {163, 95, 24},   {230, 25, 72},   {152, 559, 159}, {231, 559, 159}, {153, 116, 280},
    {167, 130, 510}, {154, 559, 159}, {155, 478, 78},  {232, 9, 18},    {233, 559, 159}, {234, 189, 70},
    {235, 13, 13},   {199, 559, 159}, {236, 125, 70},  {237, 13, 12},   {200, 559, 159}, {206, 559, 159},
    {239, 33, 36},   {201, 559, 159}, {240, 125, 70},  {202, 559, 159}, {241, 125, 70},  {191, 559, 159},
    {242, 559, 159}, {211, 128, 228}, {243, 125, 70},  {212, 559, 159}, {213, 559, 159}, {215, 559, 159},
    {244, 29, 50},   {245, 110, 156}, {255, 272, 114}, {257, 85, 41},   {258, 41, 57},   {262, 198, 119},
    {263, 165, 22},  {264, 17, 22},   {265, 97, 200},  {266, 189, 25},  {267, 161, 810}, {268, 108, 497},
    {188, 72, 150},  {283, 158, 22},  {246, 800, 48},  {247, 81, 420},  {248, 38, 90},   {249, 38, 30},
    {251, 71, 19},   {252, 95, 12},   {253, 83, 19},   {254, 42, 19},   {261, 25, 46},   {269, 800, 48},
    {270, 17, 14},   {271, 154, 20},  {272, 116, 192}, {273, 145, 20},  {274, 103, 306}, {275, 110, 108},
    {276, 70, 336},  {250, 126, 19},  {250, 126, 19},  {250, 126, 19},
};
// The pictures drawn with the colour key.
const std::set<UINT> kKeyed = {221, 223, 232, 235, 237, 250, 252, 255, 263, 266, 267, 268, 283};

TEST(ArtTableTest, MatchesTheDrawingObjectsBitmaps) {
  const auto& slots = COrvanelDrawMainV2::BitmapSlots();
  ASSERT_EQ(76u, slots.size());
  std::map<UINT, int> uses;
  for (size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(slots[i].pszMember);
    EXPECT_EQ(kLoadTable[i].nId, slots[i].nId);
    const ArtSheet* pSheet = FindArtSheet(slots[i].nId);
    ASSERT_NE(nullptr, pSheet);
    EXPECT_EQ(kLoadTable[i].cx, pSheet->nWidth);
    EXPECT_EQ(kLoadTable[i].cy, pSheet->nHeight);
    EXPECT_EQ(kKeyed.count(pSheet->nId) == 1, pSheet->bKeyed);
    uses[slots[i].nId]++;
  }
  EXPECT_EQ(74u, uses.size());
  EXPECT_EQ(74u, ArtSheets().size());
  EXPECT_EQ(3, uses[250]);
  EXPECT_EQ(148u, uses.begin()->first);
  EXPECT_EQ(284u, uses.rbegin()->first);
  for (const ArtSheet& sheet : ArtSheets()) {
    SCOPED_TRACE(sheet.pszName);
    if (sheet.layout == ArtLayout::Tiles) {
      EXPECT_EQ(sheet.nHeight, sheet.nCount * sheet.nCell);
    } else if (sheet.layout == ArtLayout::Strip) {
      EXPECT_EQ(sheet.nWidth, sheet.nCount * sheet.nCell);
    } else if (sheet.layout == ArtLayout::Glyphs) {
      EXPECT_EQ(sheet.nWidth, 10 * sheet.nCell + sheet.nSeparator);
    }
  }
}

TEST(ArtTableTest, EveryGeneratedFileLoadsWithItsSizeAndKeyRule) {
  setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
  for (const ArtSheet& sheet : ArtSheets()) {
    SCOPED_TRACE(sheet.pszName);
    HBITMAP hBitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(sheet.nId));
    ASSERT_NE(nullptr, hBitmap);
    GdiSurface s;
    ASSERT_TRUE(GetBitmapSurface(hBitmap, &s));
    EXPECT_EQ(sheet.nWidth, s.nWidth);
    EXPECT_EQ(sheet.nHeight, s.nHeight);
    int nKey = 0;
    for (int i = 0; i < s.nWidth * s.nHeight; ++i) nKey += s.pPixels[i] == 0x72FF00 ? 1 : 0;
    // Opaque art never shows the key; keyed art uses it where nothing is drawn.
    if (sheet.bKeyed) {
      EXPECT_GT(nKey, 0);
    } else {
      EXPECT_EQ(0, nKey);
    }
    DeleteObject(hBitmap);
  }
  unsetenv("VORN_ART_DIR");
}

// The fan gauge and the airflow icon are placed a little above the climate
// strip (fan at y 389, airflow at y 398, the strip's line at y 399-400);
// their ink keeps below that line, and each tile's ink stays in its tile, so
// that no tile shows a piece of its neighbour. The bar's airflow tiles, drawn
// opaque, keep their first and last rows to the bar colour for the same
// reason.
TEST(ArtTableTest, ClimateIconsStayBelowTheStripLineAndInsideTheirTiles) {
  setenv("VORN_ART_DIR", VORN_TEST_ART_DIR, 1);
  struct Case {
    UINT nId;
    int nTileHeight, nTiles;
    int nClearTop;  // rows of each tile with no ink
  };
  for (const Case& c : {Case{267, 90, 9, 402 - 389}, Case{268, 71, 7, 402 - 398}, Case{276, 48, 7, 1}}) {
    SCOPED_TRACE(c.nId);
    HBITMAP hBitmap = LoadBitmap(nullptr, MAKEINTRESOURCE(c.nId));
    ASSERT_NE(nullptr, hBitmap);
    GdiSurface s;
    ASSERT_TRUE(GetBitmapSurface(hBitmap, &s));
    const DWORD clear = s.pPixels[0];
    for (int nTile = 0; nTile < c.nTiles; ++nTile) {
      std::vector<int> rows;
      for (int y = 0; y < c.nClearTop; ++y) rows.push_back(y);
      rows.push_back(c.nTileHeight - 1);
      for (int y : rows) {
        int nInk = 0;
        for (int x = 0; x < s.nWidth; ++x) nInk += s.pPixels[(nTile * c.nTileHeight + y) * s.nStride + x] != clear;
        EXPECT_EQ(0, nInk) << "tile " << nTile << " row " << y;
      }
    }
    DeleteObject(hBitmap);
  }
  unsetenv("VORN_ART_DIR");
}

}  // namespace
