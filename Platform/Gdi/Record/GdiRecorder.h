// Recording DCs: a DC that keeps a list of what is drawn into it instead of
// drawing pixels, so that tests assert what a painter drew without fonts or
// pixels. Every DC made compatible with a recording DC records into the same
// list (the off-screen frame of a paint, the memory DC of a source bitmap);
// only operations whose destination records are kept.
#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/CString.h"
#include "Platform/Gdi/GdiTypes.h"

enum class GdiRecordKind { Copy, Text, Fill, Line };

// BitBlt (bTransparent FALSE) or TransparentImage (TRUE, with crKey).
struct GdiCopyRecord {
  UINT nBitmapId;     // resource id of the source bitmap, 0 if not loaded by id
  SIZE sizeBitmap;    // size of the source bitmap (or surface)
  POINT ptSource;     // source point in the bitmap
  RECT rcDest;        // destination rectangle as requested (unclipped)
  BOOL bTransparent;
  COLORREF crKey;     // the key of a transparent copy, else 0
};

// ExtTextOut or TextOut, with the DC's state at the time of the call.
struct GdiTextRecord {
  CString strText;
  POINT ptAnchor;     // the x, y passed
  UINT nAlign;        // text alignment of the DC
  int nHeight;        // font height as created
  int nWeight;        // font weight as created
  CString strFace;    // font face as created
  COLORREF crText;
  int nBkMode;
  UINT nOptions;      // ETO_ flags; TextOut records 0
  RECT rcClip;        // the rectangle passed with ETO_CLIPPED, else empty
};

// FillSolidRect or FillRect.
struct GdiFillRecord {
  RECT rcFill;
  COLORREF crFill;
};

// LineTo: from the current position to the end point (which is left out).
struct GdiLineRecord {
  POINT ptFrom;
  POINT ptTo;
  int nPenStyle;
  int nPenWidth;
  COLORREF crPen;
};

struct GdiRecord {
  GdiRecordKind kind;
  GdiCopyRecord copy;   // kind Copy
  GdiTextRecord text;   // kind Text
  GdiFillRecord fill;   // kind Fill
  GdiLineRecord line;   // kind Line
};

struct GdiRecordLog {
  std::vector<GdiRecord> records;
};

class CGdiRecorder {
 public:
  CGdiRecorder();
  // A recording DC of cx x cy; free it with DeleteDC. The DCs outlive the
  // recorder safely (they share its list).
  HDC CreateDC(int cx, int cy);
  const std::vector<GdiRecord>& Records() const;
  std::vector<GdiCopyRecord> Copies() const;
  std::vector<GdiTextRecord> Texts() const;
  std::vector<GdiFillRecord> Fills() const;
  std::vector<GdiLineRecord> Lines() const;
  void Clear();

 private:
  std::shared_ptr<GdiRecordLog> m_log;
};
