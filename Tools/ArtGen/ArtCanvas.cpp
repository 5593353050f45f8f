#include "Tools/ArtGen/ArtCanvas.h"

#include <algorithm>
#include <cmath>

#include "Platform/Gdi/Gdi.h"

CArtCanvas::CArtCanvas(int nWidth, int nHeight, ArtColour background)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_background(background), m_pixels(size_t(nWidth) * nHeight, background) {}

GdiSurface CArtCanvas::Surface() { return GdiSurface{m_pixels.data(), m_nWidth, m_nHeight, m_nWidth}; }

ArtColour CArtCanvas::At(int x, int y) const { return m_pixels[size_t(y) * m_nWidth + x]; }

void CArtCanvas::Fill(int x, int y, int w, int h, ArtColour c) {
  for (int j = std::max(0, y); j < std::min(m_nHeight, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(m_nWidth, x + w); ++i) m_pixels[size_t(j) * m_nWidth + i] = c;
}

void CArtCanvas::Gradient(int x, int y, int w, int h, ArtColour top, ArtColour bottom) {
  for (int j = 0; j < h; ++j) {
    const double t = h > 1 ? double(j) / (h - 1) : 0;
    auto mix = [t](int a, int b) { return static_cast<DWORD>(std::lround(a + (b - a) * t)); };
    const ArtColour c = (mix(top >> 16 & 255, bottom >> 16 & 255) << 16) | (mix(top >> 8 & 255, bottom >> 8 & 255) << 8) |
                        mix(top & 255, bottom & 255);
    Fill(x, y + j, w, 1, c);
  }
}

void CArtCanvas::Blend(int x, int y, ArtColour c, double a) {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || a <= 0) return;
  DWORD& d = m_pixels[size_t(y) * m_nWidth + x];
  if (a >= 1) {
    d = c;
    return;
  }
  auto mix = [a](int dst, int src) { return static_cast<DWORD>(std::lround(dst + (src - dst) * a)); };
  d = (mix(d >> 16 & 255, c >> 16 & 255) << 16) | (mix(d >> 8 & 255, c >> 8 & 255) << 8) | mix(d & 255, c & 255);
}

// Coverage by 4x4 supersampling of an inside test.
template <typename Coverage>
void CArtCanvas::Shade(double x0, double y0, double x1, double y1, ArtColour c, Coverage inside) {
  const int i0 = std::max(0, int(std::floor(x0))), i1 = std::min(m_nWidth, int(std::ceil(x1)) + 1);
  const int j0 = std::max(0, int(std::floor(y0))), j1 = std::min(m_nHeight, int(std::ceil(y1)) + 1);
  for (int j = j0; j < j1; ++j)
    for (int i = i0; i < i1; ++i) {
      int n = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) n += inside(i + (sx + 0.5) / 4, j + (sy + 0.5) / 4) ? 1 : 0;
      Blend(i, j, c, n / 16.0);
    }
}

namespace {
bool InRoundRect(double px, double py, double x, double y, double w, double h, double r) {
  if (px < x || py < y || px > x + w || py > y + h) return false;
  const double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
  return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}
}  // namespace

void CArtCanvas::RoundRect(double x, double y, double w, double h, double r, ArtColour c) {
  Shade(x, y, x + w, y + h, c, [=](double px, double py) { return InRoundRect(px, py, x, y, w, h, r); });
}

void CArtCanvas::RoundFrame(double x, double y, double w, double h, double r, double t, ArtColour c) {
  Shade(x, y, x + w, y + h, c, [=](double px, double py) {
    return InRoundRect(px, py, x, y, w, h, r) &&
           !InRoundRect(px, py, x + t, y + t, w - 2 * t, h - 2 * t, std::max(0.0, r - t));
  });
}

void CArtCanvas::Circle(double cx, double cy, double r, ArtColour c) {
  Shade(cx - r, cy - r, cx + r, cy + r, c,
        [=](double px, double py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; });
}

void CArtCanvas::Ring(double cx, double cy, double r, double t, ArtColour c) {
  Shade(cx - r, cy - r, cx + r, cy + r, c, [=](double px, double py) {
    const double d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
    return d <= r * r && d >= (r - t) * (r - t);
  });
}

void CArtCanvas::Line(double x0, double y0, double x1, double y1, double t, ArtColour c) {
  const double h = t / 2;
  Shade(std::min(x0, x1) - h, std::min(y0, y1) - h, std::max(x0, x1) + h, std::max(y0, y1) + h, c,
        [=](double px, double py) {
          const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
          double u = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0;
          u = std::clamp(u, 0.0, 1.0);
          const double qx = x0 + u * dx - px, qy = y0 + u * dy - py;
          return qx * qx + qy * qy <= h * h;
        });
}

void CArtCanvas::Triangle(double x0, double y0, double x1, double y1, double x2, double y2, ArtColour c) {
  auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  Shade(std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}), std::max({y0, y1, y2}), c,
        [=](double px, double py) {
          const double e0 = edge(x0, y0, x1, y1, px, py), e1 = edge(x1, y1, x2, y2, px, py),
                       e2 = edge(x2, y2, x0, y0, px, py);
          return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
        });
}

void CArtCanvas::Text(const CString& str, int x, int y, int w, int h, int nHeight, ArtColour c, int nAlign) {
  const RECT clip{x, y, x + w, y + h};
  HDC hdc = CreateSurfaceDC(Surface(), &clip, 1);
  HFONT hFont = CreateFont(nHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, FF_SWISS,
                           L"Arial");
  HGDIOBJ hOld = SelectObject(hdc, hFont);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, RGB(c >> 16 & 255, c >> 8 & 255, c & 255));
  SetTextAlign(hdc, nAlign == 1 ? TA_CENTER : nAlign == 2 ? TA_RIGHT : TA_LEFT);
  const int ax = nAlign == 1 ? x + w / 2 : nAlign == 2 ? x + w : x;
  ExtTextOut(hdc, ax, y + (h - nHeight) / 2, ETO_CLIPPED, &clip, str.GetString(), str.GetLength(), nullptr);
  SelectObject(hdc, hOld);
  DeleteObject(hFont);
  DeleteDC(hdc);
}

void CArtCanvas::Replace(ArtColour from, ArtColour to) { std::replace(m_pixels.begin(), m_pixels.end(), from, to); }

void CArtCanvas::Paste(const CArtCanvas& other, int x, int y) {
  for (int j = 0; j < other.m_nHeight; ++j)
    for (int i = 0; i < other.m_nWidth; ++i)
      if (x + i >= 0 && y + j >= 0 && x + i < m_nWidth && y + j < m_nHeight)
        m_pixels[size_t(y + j) * m_nWidth + x + i] = other.At(i, j);
}
