// One drawing object with its window and record copies, painting a page
// state into pixels or into any DC (a recording DC for the tests). The art
// comes from $VORN_ART_DIR, else from "res" beside the program.
#pragma once

#include <vector>

#include "Platform/Gdi/Surface.h"
#include "Platform/Window/Mfc/Wnd.h"
#include "Tools/PageGallery/PageFixture.h"

// The pixels of one painted page, 0x00RRGGBB.
struct PagePicture {
  std::vector<DWORD> pixels;
  int cx = 0;
  int cy = 0;
  GdiSurface Surface() { return {pixels.data(), cx, cy, cx}; }
  DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * cx + x]; }
};

class CPageScene {
 public:
  CPageScene();
  ~CPageScene();
  CPageScene(const CPageScene&) = delete;
  CPageScene& operator=(const CPageScene&) = delete;

  // Whether the window and all art are there.
  BOOL IsReady() const { return m_bReady; }
  // The window's client size in a layout: the full screen or a bar.
  static CSize ClientSize(int nLayout);
  // The state's page over a frame of fill colour crFill, as the window
  // shows it after a full repaint.
  PagePicture Paint(const PageState& state, DWORD crFill = 0);
  // The state's page into pTarget, which is ClientSize large.
  void PaintTo(const PageState& state, CDC* pTarget);

 private:
  void Apply(const PageState& state);

  CWnd m_wnd;
  AudioData m_audio;
  ClimateData m_climate;
  ModuleInfo m_module;
  SystemEventData m_event;
  COrvanelDrawMainV2 m_draw;
  BOOL m_bReady;
};
