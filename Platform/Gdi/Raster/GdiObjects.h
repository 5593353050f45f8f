// The objects behind the GDI handles, and the registry that tells a live
// handle from a stale or foreign one. Internal to Platform/Gdi.
#pragma once

#include <algorithm>
#include <atomic>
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
  // DCs that have it selected; a selected object cannot be deleted. Atomic,
  // as DCs of several threads select the stock objects at once.
  std::atomic<int> nSelections{0};
};

// A new bitmap reads as black. Its zero fill waits for the first use of the
// pixels, so that a writer setting every pixel first (a file being read, or
// a block copy over the whole bitmap such as a paint's first into its frame)
// does not pay for a fill it overwrites at once. Once filled, taking the
// pixels writes nothing, so threads may read one bitmap together.
struct GdiBitmap : GdiObject {
  GdiBitmap(int cx, int cy) : GdiObject(Kind::Bitmap), nWidth(cx), nHeight(cy), pixels(new DWORD[size_t(cx) * cy]) {}
  DWORD* Pixels() {  // 0x00RRGGBB, rows top to bottom
    if (bFillPending) {
      std::fill_n(pixels.get(), size_t(nWidth) * nHeight, DWORD(0));
      bFillPending = false;
    }
    return pixels.get();
  }
  // For a caller about to set every pixel before reading any.
  void DropPendingFill() { bFillPending = false; }
  int nWidth;
  int nHeight;
  UINT nResourceId = 0;

 private:
  std::unique_ptr<DWORD[]> pixels;
  bool bFillPending = true;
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

// A handle is the address of its object (of the GdiObject part for the
// objects), typed for the caller; the lookups turn it back once the
// registry knows it.
template <typename Handle>
Handle ObjectHandle(GdiObject* pObject) {
  return reinterpret_cast<Handle>(pObject);
}
inline HDC DCHandle(GdiDC* pDC) { return reinterpret_cast<HDC>(pDC); }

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

inline RECT Intersect(const RECT& a, const RECT& b) {
  return RECT{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
              a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

inline bool HasArea(const RECT& rc) { return rc.left < rc.right && rc.top < rc.bottom; }

// Calls fn for each piece of rc that lies inside the target and its clip.
template <typename Fn>
void ForEachPiece(const GdiTarget& target, const RECT& rc, Fn fn) {
  const RECT bounded = Intersect(rc, RECT{0, 0, target.nWidth, target.nHeight});
  if (!HasArea(bounded)) return;
  if (!target.pClip || target.pClip->empty()) {
    fn(bounded);
    return;
  }
  for (const RECT& c : *target.pClip) {
    const RECT piece = Intersect(bounded, c);
    if (HasArea(piece)) fn(piece);
  }
}

// The one solid fill of the raster: every visible pixel of rc becomes pixel.
void FillPieces(const GdiTarget& target, const RECT& rc, DWORD pixel);

// Splits possibly overlapping rectangles into disjoint pieces covering their union.
std::vector<RECT> DisjointPieces(const RECT* prc, int nCount);

inline DWORD ColorRefToPixel(COLORREF cr) {
  return (DWORD(GetRValue(cr)) << 16) | (DWORD(GetGValue(cr)) << 8) | DWORD(GetBValue(cr));
}

void Record(const GdiDC& dc, const GdiRecord& record);

// The one place that tells recording from drawing: a recording DC keeps the
// record, any other DC has raster(target) draw it into its pixels. A DC
// without pixels draws nothing and succeeds.
template <typename RasterFn>
BOOL Draw(GdiDC& dc, const GdiRecord& record, RasterFn raster) {
  if (dc.recording) {
    Record(dc, record);
    return TRUE;
  }
  GdiTarget target;
  if (!GetTarget(dc, &target)) return TRUE;
  return raster(target);
}

}  // namespace gdi
