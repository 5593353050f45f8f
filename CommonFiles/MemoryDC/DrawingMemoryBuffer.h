// A memory DC with a bitmap of its own that lives as long as its owner: the
// drawing object keeps its pre-rendered backgrounds in these.
#pragma once

#include "Platform/Core/AtlTypes.h"
#include "Platform/Gdi/Mfc/DC.h"

class CDrawingMemoryBuffer {
 public:
  CDrawingMemoryBuffer();
  virtual ~CDrawingMemoryBuffer();
  CDrawingMemoryBuffer(const CDrawingMemoryBuffer&) = delete;
  CDrawingMemoryBuffer& operator=(const CDrawingMemoryBuffer&) = delete;

  // (Re)creates the buffer at cx x cy compatible with pDC, filled with crBack.
  BOOL Create(CDC* pDC, int cx, int cy, COLORREF crBack);
  void Release();
  void Clear();
  // The buffer's DC while it holds one, else NULL.
  CDC* GetDC();

 private:
  CDC m_dc;
  CBitmap m_bitmap;
  CBitmap* m_pOldBitmap;
  CSize m_size;
  COLORREF m_crBack;
};
