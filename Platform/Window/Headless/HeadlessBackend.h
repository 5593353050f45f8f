// The in-process window backend: own windows exist only in the window
// table, foreign windows are what tests register (see Headless.h).
#pragma once

#include <deque>
#include <map>
#include <mutex>

#include "Platform/Window/Backend.h"
#include "Platform/Window/Headless/Headless.h"

class CHeadlessBackend : public IWindowBackend {
 public:
  static CHeadlessBackend& Instance();

  HWND CreateNativeWindow(const CString& strTitle, const RECT& rcWindow, BOOL bTopmost) override;
  void DestroyNativeWindow(HWND hWnd) override;
  void SetNativeTitle(HWND, const CString&) override {}
  void SetNativeGeometry(HWND, const RECT&) override {}
  void SetNativeVisible(HWND hWnd, BOOL bVisible) override;
  void RaiseNative(const std::vector<HWND>& topFirst) override;
  void Present(HWND, const DWORD*, int, int, const std::vector<RECT>&) override {}

  std::vector<HWND> ForeignWindows() override;
  BOOL ForeignTitle(HWND hWnd, CString* pstrTitle) override;
  BOOL ForeignProcessId(HWND hWnd, DWORD* pdwProcessId) override;
  BOOL ShowForeign(HWND hWnd, int nCmdShow) override;
  BOOL RaiseForeign(HWND hWnd) override;
  BOOL PostForeign(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, HWND hFrom) override;
  BOOL SendCopyDataForeign(HWND hWnd, HWND hFrom, WPARAM wParam, const COPYDATASTRUCT& data, DWORD dwTimeout,
                           LRESULT* plResult) override;

  std::vector<InvalidationRecord> Invalidations(HWND hWnd);
  void ClearInvalidations(HWND hWnd);
  void FailGetDC(HWND hWnd, BOOL bFail);
  HWND AddForeign(LPCTSTR lpszTitle, DWORD dwProcessId);
  void RemoveForeign(HWND hWnd);
  std::vector<ForeignMessageRecord> ForeignMessages(HWND hWnd);
  void ClearForeignMessages(HWND hWnd);
  void SetForeignHung(HWND hWnd, BOOL bHung);
  int ForeignShowCount(HWND hWnd);
  int ForeignRaiseCount(HWND hWnd);
  std::vector<MessageBoxRecord> MessageBoxes();
  void QueueMessageBoxAnswer(int nAnswer);
  void RunMessageBoxes(BOOL bRun);
  std::vector<HWND> Stacking();
  void Reset();

 private:
  // Fills the window table's test hooks with the three below.
  CHeadlessBackend();
  BOOL CanGetDC(HWND hWnd);
  void RecordInvalidation(HWND hWnd, const RECT& rc, BOOL bErase);
  BOOL AnswerMessageBox(HWND hOwner, const CString& strText, const CString& strCaption, UINT uType, int* pnAnswer);

  struct Foreign {
    CString strTitle;
    DWORD dwProcessId = 0;
    bool bHung = false;
    int nUnanswered = 0;  // WM_COPYDATA that timed out since it hung
    int nShows = 0;
    int nRaises = 0;
    std::vector<ForeignMessageRecord> messages;
  };

  HWND NextHandleLocked();
  Foreign* FindLocked(HWND hWnd);

  std::mutex m_mutex;
  uintptr_t m_nNextHandle = 0x100;
  std::map<HWND, std::vector<InvalidationRecord>> m_invalidations;
  std::map<HWND, bool> m_failGetDC;
  std::vector<std::pair<HWND, Foreign>> m_foreign;  // in registration order
  std::vector<MessageBoxRecord> m_boxes;
  std::deque<int> m_answers;
  bool m_bRunBoxes = false;
  // Own windows bottom to top, each with whether it is shown.
  std::vector<std::pair<HWND, bool>> m_stack;
};
