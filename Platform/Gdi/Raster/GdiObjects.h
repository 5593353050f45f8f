// The objects behind the GDI handles, and the registry that tells a live
// handle from a stale or foreign one. Internal to Platform/Gdi.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Gdi/Record/GdiRecorder.h"
#include "Platform/Gdi/Surface.h"

class CFontInstance;

struct GdiObject {
  enum class Kind { Bitmap, Font, Pen, Brush };
  explicit GdiObject(Kind k) : kind(k) {}
  virtual ~GdiObject() = default;
  Kind kind;
  bool bStock = false;
  int nSelections = 0;  // DCs that have it selected; a selected object cannot be deleted
};

struct GdiBitmap : GdiObject {
  GdiBitmap(int cx, int cy) : GdiObject(Kind::Bitmap), nWidth(cx), nHeight(cy), pixels(size_t(cx) * cy, 0) {}
  int nWidth;
  int nHeight;
  std::vector<DWORD> pixels;  // 0x00RRGGBB, rows top to bottom
  UINT nResourceId = 0;
};

struct GdiFont : GdiObject {
  explicit GdiFont(const LOGFONT& lf) : GdiObject(Kind::Font), logFont(lf) {}
  LOGFONT logFont;
  std::shared_ptr<CFontInstance> instance;  // resolved on first use
};

struct GdiPen : GdiObject {
  GdiPen(int style, int width, COLORREF color)
      : GdiObject(Kind::Pen), nStyle(style), nWidth(width), crColor(color) {}
  int nStyle;
  int nWidth;
  COLORREF crColor;
};

struct GdiBrush : GdiObject {
  GdiBrush(COLORREF color, bool bNullBrush) : GdiObject(Kind::Brush), crColor(color), bNull(bNullBrush) {}
  COLORREF crColor;
  bool bNull;
};

struct GdiDC {
  enum class Kind { Memory, Surface };
  Kind kind = Kind::Memory;
  GdiSurface surface{nullptr, 0, 0, 0};  // Surface kind
  std::vector<RECT> clip;                // disjoint pieces; empty = whole surface
  GdiBitmap* pBitmap = nullptr;          // Memory kind
  GdiFont* pFont = nullptr;
  GdiPen* pPen = nullptr;
  GdiBrush* pBrush = nullptr;
  UINT nAlign = TA_LEFT | TA_TOP;
  int nBkMode = OPAQUE;
  COLORREF crText = 0x00000000;
  COLORREF crBk = 0x00FFFFFF;
  POINT ptCurrent{0, 0};
  std::shared_ptr<GdiRecordLog> recording;  // set: operations are recorded, not drawn
  SIZE sizeRecording{0, 0};
};

// What a primitive draws into: pixels and the pieces it may touch.
struct GdiTarget {
  DWORD* pPixels = nullptr;
  int nWidth = 0;
  int nHeight = 0;
  int nStride = 0;
  const std::vector<RECT>* pClip = nullptr;
};

namespace gdi {

void RegisterDC(GdiDC* pDC);
GdiDC* LookupDC(HDC hdc);  // NULL (and ERROR_INVALID_HANDLE) when not live
void UnregisterDC(GdiDC* pDC);
void RegisterObject(GdiObject* pObject);
GdiObject* LookupObject(HGDIOBJ hObject);
void UnregisterObject(GdiObject* pObject);
bool IsLiveObject(const void* p);

// The stock objects of GetStockObject, and kStockBitmap: the 1x1 bitmap a
// new memory DC holds.
constexpr int kStockBitmap = -1;
GdiObject* StockObject(int nIndex);
void InitialiseDC(GdiDC* pDC);  // selects the stock objects

bool GetTarget(const GdiDC& dc, GdiTarget* pTarget);  // false: nothing to draw into
// Calls fn for each piece of rc that lies inside the target and its clip.
template <typename Fn>
void ForEachPiece(const GdiTarget& target, const RECT& rc, Fn fn) {
  RECT bounded{rc.left < 0 ? 0 : rc.left, rc.top < 0 ? 0 : rc.top,
               rc.right > target.nWidth ? target.nWidth : rc.right,
               rc.bottom > target.nHeight ? target.nHeight : rc.bottom};
  if (bounded.left >= bounded.right || bounded.top >= bounded.bottom) return;
  if (!target.pClip || target.pClip->empty()) {
    fn(bounded);
    return;
  }
  for (const RECT& c : *target.pClip) {
    RECT piece{bounded.left > c.left ? bounded.left : c.left, bounded.top > c.top ? bounded.top : c.top,
               bounded.right < c.right ? bounded.right : c.right, bounded.bottom < c.bottom ? bounded.bottom : c.bottom};
    if (piece.left < piece.right && piece.top < piece.bottom) fn(piece);
  }
}

// Splits possibly overlapping rectangles into disjoint pieces covering their union.
std::vector<RECT> DisjointPieces(const RECT* prc, int nCount);

inline DWORD ColorRefToPixel(COLORREF cr) {
  return (DWORD(GetRValue(cr)) << 16) | (DWORD(GetGValue(cr)) << 8) | DWORD(GetBValue(cr));
}

void Record(const GdiDC& dc, const GdiRecord& record);

}  // namespace gdi
