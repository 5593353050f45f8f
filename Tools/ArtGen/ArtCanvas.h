// A picture being painted: 0x00RRGGBB pixels with anti-aliased shapes and
// labels in the program's own text engine.
#pragma once

#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Gdi/Surface.h"

typedef DWORD ArtColour;  // 0x00RRGGBB

class CArtCanvas {
 public:
  CArtCanvas(int nWidth, int nHeight, ArtColour background);

  int Width() const { return m_nWidth; }
  // The colour the canvas was created with: what a picture is painted on.
  ArtColour Background() const { return m_background; }
  int Height() const { return m_nHeight; }
  DWORD* Pixels() { return m_pixels.data(); }
  GdiSurface Surface();
  ArtColour At(int x, int y) const;

  void Fill(int x, int y, int w, int h, ArtColour c);
  void Gradient(int x, int y, int w, int h, ArtColour top, ArtColour bottom);
  void RoundRect(double x, double y, double w, double h, double r, ArtColour c);
  // A rounded frame of the given thickness inside the rectangle.
  void RoundFrame(double x, double y, double w, double h, double r, double t, ArtColour c);
  void Circle(double cx, double cy, double r, ArtColour c);
  void Ring(double cx, double cy, double r, double t, ArtColour c);
  void Line(double x0, double y0, double x1, double y1, double t, ArtColour c);
  void Triangle(double x0, double y0, double x1, double y1, double x2, double y2, ArtColour c);
  // Text centred (nAlign 1), left (0) or right (2) in the box, vertically centred.
  void Text(const CString& str, int x, int y, int w, int h, int nHeight, ArtColour c, int nAlign = 1);
  // Replaces every pixel of colour from by to (how keyed art gets its key).
  void Replace(ArtColour from, ArtColour to);
  // Copies another canvas in at (x, y).
  void Paste(const CArtCanvas& other, int x, int y);

 private:
  template <typename Coverage>
  void Shade(double x0, double y0, double x1, double y1, ArtColour c, Coverage coverage);
  void Blend(int x, int y, ArtColour c, double a);

  int m_nWidth;
  int m_nHeight;
  ArtColour m_background;
  std::vector<DWORD> m_pixels;
};
