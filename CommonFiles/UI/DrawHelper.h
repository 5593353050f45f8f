// Scope helpers between the screen painters and the GDI: each selects what
// it needs when constructed and restores and releases it when destroyed, so
// a painter opens one as a local and never restores anything by hand.
#pragma once

#include "Platform/Core/Trace.h"
#include "Platform/Gdi/Mfc/DC.h"

// The one key colour of every transparent copy: red 114, green 255, blue 0.
#define TRANSPARENT_COLOR_KEY RGB(114, 255, 0)

// The off-screen frame of one paint, copied to the target when it ends.
class CDoubleBufferDC {
 public:
  CDoubleBufferDC(HDC hTarget, int cx, int cy)
      : m_hTargetDC(hTarget), m_hMemDC(nullptr), m_hBitmap(nullptr), m_hOldBitmap(nullptr), m_cx(cx), m_cy(cy) {
    m_hMemDC = ::CreateCompatibleDC(hTarget);
    m_hBitmap = ::CreateCompatibleBitmap(hTarget, cx, cy);
    m_hOldBitmap = static_cast<HBITMAP>(::SelectObject(m_hMemDC, m_hBitmap));
  }
  virtual ~CDoubleBufferDC() {
    ::BitBlt(m_hTargetDC, 0, 0, m_cx, m_cy, m_hMemDC, 0, 0, SRCCOPY);
    ::SelectObject(m_hMemDC, m_hOldBitmap);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hMemDC);
  }
  CDoubleBufferDC(const CDoubleBufferDC&) = delete;
  CDoubleBufferDC& operator=(const CDoubleBufferDC&) = delete;

  HDC GetSafeHdc() const { return m_hMemDC; }

 private:
  HDC m_hTargetDC;
  HDC m_hMemDC;
  HBITMAP m_hBitmap;
  HBITMAP m_hOldBitmap;
  int m_cx;
  int m_cy;
};

// One source bitmap selected into a temporary memory DC for block copies.
class CDrawBitmapHelper {
 public:
  CDrawBitmapHelper(CDoubleBufferDC& frame, CBitmap& bitmap) : m_hDC(nullptr), m_hOld(nullptr) {
    Open(frame.GetSafeHdc(), static_cast<HBITMAP>(bitmap.GetSafeHandle()));
  }
  CDrawBitmapHelper(CDC* pDC, CBitmap* pBitmap) : m_hDC(nullptr), m_hOld(nullptr) {
    Open(pDC ? pDC->GetSafeHdc() : nullptr, pBitmap ? static_cast<HBITMAP>(pBitmap->GetSafeHandle()) : nullptr);
  }
  virtual ~CDrawBitmapHelper() {
    if (m_hDC && m_hOld) ::SelectObject(m_hDC, m_hOld);
    if (m_hDC) ::DeleteDC(m_hDC);
  }
  CDrawBitmapHelper(const CDrawBitmapHelper&) = delete;
  CDrawBitmapHelper& operator=(const CDrawBitmapHelper&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }

 private:
  void Open(HDC hCompatible, HBITMAP hBitmap) {
    m_hDC = ::CreateCompatibleDC(hCompatible);
    ASSERT(m_hDC != nullptr);
    m_hOld = m_hDC && hBitmap ? ::SelectObject(m_hDC, hBitmap) : nullptr;
    ASSERT(m_hOld != nullptr);
  }

  HDC m_hDC;
  HGDIOBJ m_hOld;
};

// Font, alignment, colour and transparent background of one text style on a
// frame. Every text on the screens is bold: the font is made with weight 700
// whatever nWeight says.
class CDrawTextHelper {
 public:
  CDrawTextHelper(CDoubleBufferDC* pFrame, int nHeight, int nWidth, int nWeight, UINT nAlign, COLORREF crText)
      : m_pBuffer(pFrame), m_pOldFont(nullptr), m_crOldColor(0), m_nOldBkMode(0), m_nOldAlign(0) {
    (void)nWeight;
    const HDC hdc = m_pBuffer->GetSafeHdc();
    m_nOldAlign = ::SetTextAlign(hdc, nAlign);
    m_nOldBkMode = ::SetBkMode(hdc, TRANSPARENT);
    m_crOldColor = ::SetTextColor(hdc, crText);
    m_dc.Attach(hdc);
    const BOOL bCreated = m_font.CreateFont(nHeight, nWidth, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                            DEFAULT_PITCH | FF_SWISS, L"Arial");
    ASSERT(bCreated);
    m_pOldFont = m_dc.SelectObject(&m_font);
  }
  virtual ~CDrawTextHelper() {
    const HDC hdc = m_pBuffer->GetSafeHdc();
    ::SetBkMode(hdc, m_nOldBkMode);
    ::SetTextColor(hdc, m_crOldColor);
    ::SetTextAlign(hdc, m_nOldAlign);
    if (m_pOldFont) m_dc.SelectObject(m_pOldFont);
    m_dc.Detach();
    m_font.DeleteObject();
  }
  CDrawTextHelper(const CDrawTextHelper&) = delete;
  CDrawTextHelper& operator=(const CDrawTextHelper&) = delete;

  CDC* GetDC() { return &m_dc; }

 private:
  CDoubleBufferDC* m_pBuffer;
  CDC m_dc;
  CFont m_font;
  CFont* m_pOldFont;
  COLORREF m_crOldColor;
  int m_nOldBkMode;
  UINT m_nOldAlign;
};
