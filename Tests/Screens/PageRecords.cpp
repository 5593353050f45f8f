#include "Tests/Screens/PageRecords.h"

#include <cstdio>

#include "CommonFiles/UI/DrawHelper.h"
#include "Platform/Core/Utf8.h"

namespace {

std::string Rect(const RECT& rc) {
  char sz[96];
  std::snprintf(sz, sizeof sz, "%ld,%ld %ldx%ld", static_cast<long>(rc.left), static_cast<long>(rc.top),
                static_cast<long>(rc.right - rc.left), static_cast<long>(rc.bottom - rc.top));
  return sz;
}

std::string Hex(COLORREF cr) {
  char sz[16];
  std::snprintf(sz, sizeof sz, "%06X", static_cast<unsigned>(cr));
  return sz;
}

}  // namespace

std::string DescribeRecord(const GdiRecord& record) {
  char sz[128];
  switch (record.kind) {
    case GdiRecordKind::Copy: {
      const GdiCopyRecord& c = record.copy;
      std::snprintf(sz, sizeof sz, "%s %u %ld,%ld -> ", c.bTransparent ? "key" : "blt", c.nBitmapId,
                    static_cast<long>(c.ptSource.x), static_cast<long>(c.ptSource.y));
      std::string s = sz + Rect(c.rcDest);
      if (c.bTransparent && c.crKey != TRANSPARENT_COLOR_KEY) s += " key=" + Hex(c.crKey);
      return s;
    }
    case GdiRecordKind::Text: {
      const GdiTextRecord& t = record.text;
      const char* pszAlign = t.nAlign == TA_CENTER ? "centre" : t.nAlign == TA_RIGHT ? "right" : t.nAlign == TA_LEFT ? "left" : "align?";
      std::snprintf(sz, sizeof sz, "' %ld,%ld %s h%d ", static_cast<long>(t.ptAnchor.x), static_cast<long>(t.ptAnchor.y),
                    pszAlign, t.nHeight);
      std::string s = "text '" + WideToUtf8(t.strText) + sz + Hex(t.crText) + " clip " + Rect(t.rcClip);
      if (t.strFace != L"Arial" || t.nWeight != FW_BOLD) s += " font=" + WideToUtf8(t.strFace) + "/" + std::to_string(t.nWeight);
      if (t.nBkMode != TRANSPARENT) s += " opaque";
      if (t.nOptions != ETO_CLIPPED) s += " options=" + std::to_string(t.nOptions);
      return s;
    }
    case GdiRecordKind::Fill:
      return "fill " + Rect(record.fill.rcFill) + " " + Hex(record.fill.crFill);
    case GdiRecordKind::Line: {
      const GdiLineRecord& l = record.line;
      std::snprintf(sz, sizeof sz, "line %ld,%ld -> %ld,%ld style%d w%d ", static_cast<long>(l.ptFrom.x),
                    static_cast<long>(l.ptFrom.y), static_cast<long>(l.ptTo.x), static_cast<long>(l.ptTo.y),
                    l.nPenStyle, l.nPenWidth);
      return sz + Hex(l.crPen);
    }
  }
  return "?";
}

std::vector<std::string> PageRecords(CPageScene& scene, const PageState& state) {
  CGdiRecorder recorder;
  const CSize size = CPageScene::ClientSize(state.nLayout);
  CDC target;
  target.Attach(recorder.CreateDC(size.cx, size.cy));
  scene.PaintTo(state, &target);
  target.DeleteDC();
  std::vector<std::string> lines;
  const std::vector<GdiRecord>& records = recorder.Records();
  // The first copy is the layout's background picture; the last, the frame
  // to the window.
  for (size_t i = 1; i + 1 < records.size(); ++i) lines.push_back(DescribeRecord(records[i]));
  return lines;
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, std::initializer_list<const char*> prefixes) {
  std::vector<std::string> matching;
  for (const std::string& line : lines)
    for (const char* pszPrefix : prefixes)
      if (line.rfind(pszPrefix, 0) == 0) {
        matching.push_back(line);
        break;
      }
  return matching;
}
