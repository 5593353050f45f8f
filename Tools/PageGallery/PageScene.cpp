#include "Tools/PageGallery/PageScene.h"

CPageScene::CPageScene() : m_bReady(FALSE) {
  if (!m_wnd.CreateEx(0, nullptr, L"page scene", 0, CRect(CPoint(0, 0), ClientSize(LAYOUT_FULL)), nullptr, 0)) return;
  m_bReady = m_draw.Create(&m_wnd, &m_audio, &m_climate, &m_module, &m_event);
}

CPageScene::~CPageScene() {
  if (m_wnd.m_hWnd) m_wnd.DestroyWindow();
}

CSize CPageScene::ClientSize(int nLayout) {
  return nLayout == LAYOUT_CLIMATE_BAR || nLayout == LAYOUT_AUDIO_BAR ? CSize(800, 48) : CSize(800, 480);
}

void CPageScene::Apply(const PageState& state) {
  m_audio = state.audio;
  // The main window's copy keeps its deck type when -1 arrives; a page
  // state means exactly what it says.
  m_audio.m_nDeckType = state.audio.m_nDeckType;
  m_climate = state.climate;
  m_module = state.module;
  m_draw.SetLayout(state.nLayout);
  if (state.nContentMode == CONTENT_AUDIO) m_draw.SetContentAudio();
  else if (state.nContentMode == CONTENT_SETUP) m_draw.SetContentSetup();
  else m_draw.SetContentOff();
  m_draw.SetAutoReturnIndex(state.nAutoReturnIndex);
  m_draw.UpdateClock(state.timeClock);
  m_draw.ShowUpdateNotice(state.bUpdateNotice);
  m_draw.ShowUpdateQuestion(state.bUpdateQuestion);
}

void CPageScene::PaintTo(const PageState& state, CDC* pTarget) {
  Apply(state);
  const CSize size = ClientSize(state.nLayout);
  m_draw.SetDC(pTarget, size.cx, size.cy);
  m_draw.Draw();
}

PagePicture CPageScene::Paint(const PageState& state, DWORD crFill) {
  PagePicture picture;
  const CSize size = ClientSize(state.nLayout);
  picture.cx = size.cx;
  picture.cy = size.cy;
  picture.pixels.assign(static_cast<size_t>(size.cx) * size.cy, crFill);
  CDC target;
  target.Attach(CreateSurfaceDC(picture.Surface(), nullptr, 0));
  PaintTo(state, &target);
  target.DeleteDC();
  return picture;
}
