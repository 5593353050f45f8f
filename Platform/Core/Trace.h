// The debug trace and assertion facility. Every line goes, with its source
// file and line, to one sink: stderr by default, or what a test installs.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Core/CString.h"

using TraceSink = std::function<void(const char* pszFile, int nLine, const CString& strText)>;

// Installs a sink; an empty one restores the default. Returns the previous.
TraceSink SetTraceSink(TraceSink sink);

void TraceWrite(const char* pszFile, int nLine, const CString& strText);
void TraceFormat(const char* pszFile, int nLine, LPCTSTR pszFormat, ...);
// Reports a failed assertion; never ends the program.
void AssertFailed(const char* pszFile, int nLine, const char* pszExpression);

// The platform's OutputDebugString, without a source position.
void OutputDebugString(LPCTSTR pszText);

// A line for the person who sets the program up, about something the Linux
// mapping takes from a setting (a port's device, the art folder) that would
// otherwise fail in silence. It is said once a run per subject: to the trace
// sink when a test installs one, else on stderr after the program's name,
// also when VORN_TRACE=0 silences the trace, for it is no debugging aid.
void NoticeOnce(const CString& strSubject, const CString& strText);

#define TRACE(...) TraceFormat(__FILE__, __LINE__, __VA_ARGS__)
#define ASSERT(expr) ((expr) ? static_cast<void>(0) : AssertFailed(__FILE__, __LINE__, #expr))
#define VERIFY(expr) ASSERT(expr)

// Collects every trace line written while it lives (for tests); the previous
// sink is restored when it ends.
class CTraceCapture {
 public:
  CTraceCapture();
  ~CTraceCapture();
  CTraceCapture(const CTraceCapture&) = delete;
  CTraceCapture& operator=(const CTraceCapture&) = delete;

  std::vector<CString> Lines() const;
  BOOL Contains(LPCTSTR pszText) const;
  void Clear();

 private:
  struct Lines_ {
    std::mutex mutex;
    std::vector<CString> lines;
  };
  // Shared with the sink, which a thread may still hold after this ends.
  std::shared_ptr<Lines_> m_pLines;
  TraceSink m_previous;
};
