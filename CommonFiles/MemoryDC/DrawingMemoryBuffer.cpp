#include "CommonFiles/MemoryDC/DrawingMemoryBuffer.h"

#include "Platform/Core/Trace.h"

CDrawingMemoryBuffer::CDrawingMemoryBuffer() : m_pOldBitmap(nullptr), m_size(10, 10), m_crBack(0x00FFFFFF) {}

CDrawingMemoryBuffer::~CDrawingMemoryBuffer() { Release(); }

BOOL CDrawingMemoryBuffer::Create(CDC* pDC, int cx, int cy, COLORREF crBack) {
  ASSERT(pDC != nullptr);
  if (!pDC) return FALSE;
  Release();
  m_size = CSize(cx, cy);
  if (!m_dc.CreateCompatibleDC(pDC)) return FALSE;
  // A failed bitmap leaves the DC in place until the next Release.
  if (!m_bitmap.CreateCompatibleBitmap(pDC, cx, cy)) return FALSE;
  m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
  if (!m_pOldBitmap) {
    m_dc.DeleteDC();
    return FALSE;
  }
  m_crBack = crBack;
  Clear();
  return TRUE;
}

void CDrawingMemoryBuffer::Release() {
  if (m_pOldBitmap) {
    m_dc.SelectObject(m_pOldBitmap);
    m_pOldBitmap = nullptr;
  }
  if (m_bitmap.GetSafeHandle()) m_bitmap.DeleteObject();
  if (m_dc.GetSafeHdc()) m_dc.DeleteDC();
}

void CDrawingMemoryBuffer::Clear() { m_dc.FillSolidRect(0, 0, m_size.cx, m_size.cy, m_crBack); }

CDC* CDrawingMemoryBuffer::GetDC() { return m_dc.GetSafeHdc() ? &m_dc : nullptr; }
