#include "Platform/Core/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "Platform/Core/Module.h"
#include "Platform/Core/Utf8.h"

namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

TraceSink& CurrentSink() {
  static TraceSink sink;
  return sink;
}

void WriteToStderr(const char* pszFile, int nLine, const CString& strText) {
  static const bool bSilent = [] {
    const char* psz = std::getenv("VORN_TRACE");
    return psz != nullptr && std::strcmp(psz, "0") == 0;
  }();
  if (bSilent) return;
  std::string text = WideToUtf8(strText);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (pszFile != nullptr) {
    std::fprintf(stderr, "%s(%d): %s\n", pszFile, nLine, text.c_str());
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace

TraceSink SetTraceSink(TraceSink sink) {
  std::lock_guard<std::mutex> lock(SinkMutex());
  TraceSink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void TraceWrite(const char* pszFile, int nLine, const CString& strText) {
  TraceSink sink;
  {
    std::lock_guard<std::mutex> lock(SinkMutex());
    sink = CurrentSink();
  }
  if (sink) {
    sink(pszFile, nLine, strText);
  } else {
    WriteToStderr(pszFile, nLine, strText);
  }
}

void TraceFormat(const char* pszFile, int nLine, LPCTSTR pszFormat, ...) {
  CString strText;
  va_list args;
  va_start(args, pszFormat);
  strText.FormatV(pszFormat, args);
  va_end(args);
  TraceWrite(pszFile, nLine, strText);
}

void AssertFailed(const char* pszFile, int nLine, const char* pszExpression) {
  TraceWrite(pszFile, nLine, CString(L"ASSERT failed: ") + Utf8ToWide(pszExpression));
}

void OutputDebugString(LPCTSTR pszText) { TraceWrite(nullptr, 0, CString(pszText)); }

void NoticeOnce(const CString& strSubject, const CString& strText) {
  static std::mutex mutex;
  static std::set<CString> said;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!said.insert(strSubject).second) return;
  }
  TraceSink sink;
  {
    std::lock_guard<std::mutex> lock(SinkMutex());
    sink = CurrentSink();
  }
  if (sink) {
    sink(nullptr, 0, strText);
    return;
  }
  WCHAR szProgram[4096] = {0};
  const CString strProgram(szProgram, static_cast<int>(GetModuleFileName(nullptr, szProgram, 4096)));
  std::fprintf(stderr, "%s: %s\n", WideToUtf8(strProgram.Mid(strProgram.ReverseFind(L'/') + 1)).c_str(),
               WideToUtf8(strText).c_str());
}

CTraceCapture::CTraceCapture() : m_pLines(std::make_shared<Lines_>()) {
  m_previous = SetTraceSink([pLines = m_pLines](const char*, int, const CString& strText) {
    std::lock_guard<std::mutex> lock(pLines->mutex);
    pLines->lines.push_back(strText);
  });
}

CTraceCapture::~CTraceCapture() { SetTraceSink(std::move(m_previous)); }

std::vector<CString> CTraceCapture::Lines() const {
  std::lock_guard<std::mutex> lock(m_pLines->mutex);
  return m_pLines->lines;
}

BOOL CTraceCapture::Contains(LPCTSTR pszText) const {
  std::lock_guard<std::mutex> lock(m_pLines->mutex);
  for (const CString& line : m_pLines->lines) {
    if (line.Find(pszText) >= 0) return TRUE;
  }
  return FALSE;
}

void CTraceCapture::Clear() {
  std::lock_guard<std::mutex> lock(m_pLines->mutex);
  m_pLines->lines.clear();
}
