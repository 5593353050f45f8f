// The climate overlays: set temperature, fan gauge, airflow, AUTO and A/C
// along the bottom of the full screen or in the climate bar, the outside
// temperature, and on the full screen the battery voltage.
#include <cmath>
#include <iterator>

#include "Screens/LayoutRects.h"
#include "Screens/OrvanelDrawMainV2.h"
#include "Screens/PagePaint.h"

// One set of the climate pictures and places: the full screen's or the bar's.
struct ClimateArt {
  CBitmap& bmpFahrenheit;
  CBitmap& bmpTempDigits;
  PageCopy tempDigitCopy;
  CBitmap& bmpSetTempLabels;
  CBitmap& bmpSetTempDigits;
  PageCopy setTempDigitCopy;
  CBitmap& bmpFanGauge;
  CBitmap& bmpAirflow;
  PageCopy gaugeCopy;  // fan gauge and airflow icon
  CBitmap& bmpAutoAc;
  const CRect& rcFahrenheit;
  const CRect (&rcTempDigits)[3];  // left to right
  const CRect& rcSetTempArea;
  const CRect (&rcSetTempDigits)[4];  // right to left
  const CRect& rcFanGauge;
  const CRect& rcAirflow;
  const CRect& rcAutoAc;
};

namespace {

constexpr int kSeparatorGlyph = 10;

void PaintOutsideTemp(CDoubleBufferDC& frame, const ClimateArt& art, const ClimateData& climate) {
  if (climate.m_nTempUnit == 2) PaintTile(frame, art.bmpFahrenheit, art.rcFahrenheit, 0, PAGE_OPAQUE);
  const int t = climate.m_nOutsideTemp;
  const auto& cells = art.rcTempDigits;
  const int w = cells[0].Width();
  auto glyph = [&](int nCell, int nGlyph) { PaintGlyph(frame, art.bmpTempDigits, cells[nCell], w, nGlyph, art.tempDigitCopy); };
  if (t >= 0 && t <= 9) {
    glyph(2, t);
  } else if (t >= 10 && t <= 99) {
    glyph(1, t / 10);
    glyph(2, t % 10);
  } else if (t >= -9 && t <= -1) {
    glyph(1, kSeparatorGlyph);
    glyph(2, -t);
  } else if (t >= -98 && t <= -10) {
    glyph(0, kSeparatorGlyph);
    glyph(1, -t / 10);
    glyph(2, -t % 10);
  }
  // -99 is "not available"; 100 and above or below -99 have no cells.
}

void PaintSetTemp(CDoubleBufferDC& frame, const ClimateArt& art, const ClimateData& climate) {
  const double v = climate.m_dSetTemp;
  const bool bLow = v == 0.0, bHigh = v == 9999.0;
  const int nLabel = bLow ? 0 : bHigh ? 3 : climate.m_nTempUnit == 1 ? 1 : 2;
  PaintTile(frame, art.bmpSetTempLabels, art.rcSetTempArea, nLabel, PAGE_OPAQUE);
  // A value that is not a number has no digits to show.
  if (bLow || bHigh || !std::isfinite(v)) return;
  CString str;
  str.Format(L"%.1f", v);
  const auto& cells = art.rcSetTempDigits;
  const int w = cells[0].Width();
  for (int nCell = 0, i = str.GetLength() - 1; nCell < static_cast<int>(std::size(cells)) && i >= 0; ++nCell, --i) {
    const int nGlyph = nCell == 1 ? kSeparatorGlyph : DigitGlyph(str[i]);
    PaintGlyph(frame, art.bmpSetTempDigits, cells[nCell], w, nGlyph, art.setTempDigitCopy);
  }
}

void PaintFanLevel(CDoubleBufferDC& frame, const ClimateArt& art, const ClimateData& climate) {
  if (climate.m_nFanLevel >= 0 && climate.m_nFanLevel <= 8)
    PaintTile(frame, art.bmpFanGauge, art.rcFanGauge, climate.m_nFanLevel, art.gaugeCopy);
}

void PaintAirflow(CDoubleBufferDC& frame, const ClimateArt& art, const ClimateData& climate) {
  const int nTile = climate.m_nAirflow >= 1 && climate.m_nAirflow <= 5 ? climate.m_nAirflow : 0;
  PaintTile(frame, art.bmpAirflow, art.rcAirflow, nTile, art.gaugeCopy);
}

void PaintAutoAc(CDoubleBufferDC& frame, const ClimateArt& art, const ClimateData& climate) {
  int nTile = -1;
  if (climate.m_nAc == 0 && climate.m_nAuto == 1) nTile = 0;
  else if (climate.m_nAc == 1 && climate.m_nAuto == 0) nTile = 1;
  else if (climate.m_nAc == 1 && climate.m_nAuto == 1) nTile = 2;
  if (nTile >= 0) PaintTile(frame, art.bmpAutoAc, art.rcAutoAc, nTile, PAGE_OPAQUE);
}

}  // namespace

void COrvanelDrawMainV2::DrawClimateFull(CDoubleBufferDC& frame) {
  ASSERT(m_pClimateData != nullptr);
  if (!m_pClimateData) return;
  if (m_pClimateData->m_nDisplayState == 4) {
    DrawSetTemp(frame);
    DrawFanLevel(frame);
    DrawAirflow(frame);
    DrawAutoAC(frame);
  } else if (m_pClimateData->m_nDisplayState == 8) {
    DrawAirflow(frame);
  }
  DrawOutsideTemp(frame);
  DrawVoltage(frame);
}

void COrvanelDrawMainV2::DrawClimateBar(CDoubleBufferDC& frame) {
  ASSERT(m_pClimateData != nullptr);
  if (!m_pClimateData) return;
  if (m_pClimateData->m_nDisplayState == 4) {
    DrawBarSetTemp(frame);
    DrawBarFanLevel(frame);
    DrawBarAirflow(frame);
    DrawBarAutoAC(frame);
  } else if (m_pClimateData->m_nDisplayState == 8) {
    DrawBarAirflow(frame);
  }
  DrawBarOutsideTemp(frame);
}

void COrvanelDrawMainV2::DrawVoltage(CDoubleBufferDC& frame) {
  if (!m_pModuleInfo) return;
  const double v = m_pModuleInfo->m_dVoltage;
  const int w = g_rcVoltDigits[0].Width();
  auto glyph = [&](int nCell, int nGlyph) { PaintGlyph(frame, m_bmpVoltDigits, g_rcVoltDigits[nCell], w, nGlyph, PAGE_KEYED); };
  // The tenths are taken only inside the ranges, where they fit an int.
  if (v >= 0.0 && v <= 9.9) {
    const int n = static_cast<int>(v * 10.0);
    glyph(1, n / 10);
    glyph(2, kSeparatorGlyph);
    glyph(3, n % 10);
  } else if (v >= 10.0 && v <= 99.9) {
    const int n = static_cast<int>(v * 10.0);
    glyph(0, n / 100);
    glyph(1, n % 100 / 10);
    glyph(2, kSeparatorGlyph);
    glyph(3, n % 10);
  }
}

ClimateArt COrvanelDrawMainV2::FullClimateArt() {
  return {m_bmpFahrenheit,    m_bmpTempDigits,     PAGE_KEYED,     m_bmpSetTempLabels, m_bmpSetTempDigits,
          PAGE_KEYED,         m_bmpFanGauge,       m_bmpAirflowIcons, PAGE_KEYED,      m_bmpAutoAC,
          g_rcFahrenheitMark, g_rcOutsideTempDigits, g_rcSetTempArea, g_rcSetTempDigits, g_rcFanGauge,
          g_rcAirflowIcon,    g_rcAutoAc};
}

// The bar's pictures are all opaque: they are painted on the bar's own colour.
ClimateArt COrvanelDrawMainV2::BarClimateArt() {
  return {m_bmpBarFahrenheit,    m_bmpBarTempDigits,       PAGE_OPAQUE,        m_bmpBarSetTempLabels,
          m_bmpBarSetTempDigits, PAGE_OPAQUE,              m_bmpBarFanGauge,   m_bmpBarAirflowIcons,
          PAGE_OPAQUE,           m_bmpBarAutoAC,           g_rcBarFahrenheitMark, g_rcBarOutsideTempDigits,
          g_rcBarSetTempArea,    g_rcBarSetTempDigits,     g_rcBarFanGauge,    g_rcBarAirflowIcon,
          g_rcBarAutoAc};
}

void COrvanelDrawMainV2::DrawOutsideTemp(CDoubleBufferDC& frame) { PaintOutsideTemp(frame, FullClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawSetTemp(CDoubleBufferDC& frame) { PaintSetTemp(frame, FullClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawFanLevel(CDoubleBufferDC& frame) { PaintFanLevel(frame, FullClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawAirflow(CDoubleBufferDC& frame) { PaintAirflow(frame, FullClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawAutoAC(CDoubleBufferDC& frame) { PaintAutoAc(frame, FullClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawBarOutsideTemp(CDoubleBufferDC& frame) { PaintOutsideTemp(frame, BarClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawBarSetTemp(CDoubleBufferDC& frame) { PaintSetTemp(frame, BarClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawBarFanLevel(CDoubleBufferDC& frame) { PaintFanLevel(frame, BarClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawBarAirflow(CDoubleBufferDC& frame) { PaintAirflow(frame, BarClimateArt(), *m_pClimateData); }
void COrvanelDrawMainV2::DrawBarAutoAC(CDoubleBufferDC& frame) { PaintAutoAc(frame, BarClimateArt(), *m_pClimateData); }
