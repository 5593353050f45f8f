#include "Platform/Gdi/Record/GdiRecorder.h"

#include "Platform/Gdi/Gdi.h"
#include "Platform/Gdi/Raster/GdiObjects.h"

CGdiRecorder::CGdiRecorder() : m_log(std::make_shared<GdiRecordLog>()) {}

HDC CGdiRecorder::CreateDC(int cx, int cy) {
  HDC hdc = CreateCompatibleDC(nullptr);
  if (!hdc) return nullptr;
  GdiDC* pDC = gdi::LookupDC(hdc);
  pDC->recording = m_log;
  pDC->sizeRecording = {cx, cy};
  return hdc;
}

const std::vector<GdiRecord>& CGdiRecorder::Records() const { return m_log->records; }

std::vector<GdiCopyRecord> CGdiRecorder::Copies() const {
  std::vector<GdiCopyRecord> out;
  for (const GdiRecord& r : m_log->records)
    if (r.kind == GdiRecordKind::Copy) out.push_back(r.copy);
  return out;
}

std::vector<GdiTextRecord> CGdiRecorder::Texts() const {
  std::vector<GdiTextRecord> out;
  for (const GdiRecord& r : m_log->records)
    if (r.kind == GdiRecordKind::Text) out.push_back(r.text);
  return out;
}

std::vector<GdiFillRecord> CGdiRecorder::Fills() const {
  std::vector<GdiFillRecord> out;
  for (const GdiRecord& r : m_log->records)
    if (r.kind == GdiRecordKind::Fill) out.push_back(r.fill);
  return out;
}

std::vector<GdiLineRecord> CGdiRecorder::Lines() const {
  std::vector<GdiLineRecord> out;
  for (const GdiRecord& r : m_log->records)
    if (r.kind == GdiRecordKind::Line) out.push_back(r.line);
  return out;
}

void CGdiRecorder::Clear() { m_log->records.clear(); }
