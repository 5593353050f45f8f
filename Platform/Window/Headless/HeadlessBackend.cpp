#include "Platform/Window/Headless/HeadlessBackend.h"

#include <algorithm>
#include <memory>

#include "Platform/Core/Errors.h"
#include "Platform/Kernel/KernelTypes.h"
#include "Platform/Window/Core/Delivery.h"
#include "Platform/Window/Core/WindowHooks.h"

CHeadlessBackend& CHeadlessBackend::Instance() {
  static CHeadlessBackend backend;
  return backend;
}

CHeadlessBackend::CHeadlessBackend() {
  auto pHooks = std::make_shared<WindowHooks>();
  pHooks->onInvalidate = [this](HWND hWnd, const RECT& rc, BOOL bErase) { RecordInvalidation(hWnd, rc, bErase); };
  pHooks->canGetDC = [this](HWND hWnd) { return CanGetDC(hWnd); };
  pHooks->answerMessageBox = [this](HWND hOwner, const CString& strText, const CString& strCaption, UINT uType,
                                    int* pnAnswer) {
    return AnswerMessageBox(hOwner, strText, strCaption, uType, pnAnswer);
  };
  SetWindowHooks(std::move(pHooks));
}

HWND CHeadlessBackend::NextHandleLocked() { return reinterpret_cast<HWND>(m_nNextHandle++); }

HWND CHeadlessBackend::CreateNativeWindow(const CString&, const RECT&, BOOL) {
  std::lock_guard<std::mutex> lock(m_mutex);
  HWND hWnd = NextHandleLocked();
  m_stack.emplace_back(hWnd, false);
  return hWnd;
}

void CHeadlessBackend::DestroyNativeWindow(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_invalidations.erase(hWnd);
  m_failGetDC.erase(hWnd);
  m_stack.erase(std::remove_if(m_stack.begin(), m_stack.end(), [&](const auto& entry) { return entry.first == hWnd; }),
                m_stack.end());
}

void CHeadlessBackend::SetNativeVisible(HWND hWnd, BOOL bVisible) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& entry : m_stack) {
    if (entry.first == hWnd) entry.second = bVisible != FALSE;
  }
}

void CHeadlessBackend::RaiseNative(const std::vector<HWND>& topFirst) {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto itRaised = topFirst.rbegin(); itRaised != topFirst.rend(); ++itRaised) {
    auto it = std::find_if(m_stack.begin(), m_stack.end(), [&](const auto& entry) { return entry.first == *itRaised; });
    if (it != m_stack.end()) std::rotate(it, it + 1, m_stack.end());
  }
}

BOOL CHeadlessBackend::CanGetDC(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_failGetDC.find(hWnd);
  return it != m_failGetDC.end() && it->second ? FALSE : TRUE;
}

void CHeadlessBackend::RecordInvalidation(HWND hWnd, const RECT& rc, BOOL bErase) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_invalidations[hWnd].push_back(InvalidationRecord{rc, bErase});
}

std::vector<HWND> CHeadlessBackend::ForeignWindows() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<HWND> windows;
  // The last registered is the topmost.
  for (auto it = m_foreign.rbegin(); it != m_foreign.rend(); ++it) windows.push_back(it->first);
  return windows;
}

CHeadlessBackend::Foreign* CHeadlessBackend::FindLocked(HWND hWnd) {
  for (auto& entry : m_foreign) {
    if (entry.first == hWnd) return &entry.second;
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

BOOL CHeadlessBackend::ForeignTitle(HWND hWnd, CString* pstrTitle) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  if (pForeign == nullptr) return FALSE;
  *pstrTitle = pForeign->strTitle;
  return TRUE;
}

BOOL CHeadlessBackend::ForeignProcessId(HWND hWnd, DWORD* pdwProcessId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  if (pForeign == nullptr) return FALSE;
  *pdwProcessId = pForeign->dwProcessId;
  return TRUE;
}

BOOL CHeadlessBackend::ShowForeign(HWND hWnd, int) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  if (pForeign == nullptr) return FALSE;
  ++pForeign->nShows;
  return TRUE;
}

BOOL CHeadlessBackend::RaiseForeign(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  if (pForeign == nullptr) return FALSE;
  ++pForeign->nRaises;
  return TRUE;
}

BOOL CHeadlessBackend::PostForeign(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, HWND) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  if (pForeign == nullptr) return FALSE;
  pForeign->messages.push_back(ForeignMessageRecord{uMsg, wParam, lParam, FALSE, 0, 0, 0});
  return TRUE;
}

BOOL CHeadlessBackend::SendCopyDataForeign(HWND hWnd, HWND, WPARAM wParam, const COPYDATASTRUCT& data,
                                           DWORD dwTimeout, LRESULT* plResult) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  if (pForeign == nullptr) return FALSE;
  pForeign->messages.push_back(
      ForeignMessageRecord{WM_COPYDATA, wParam, 0, TRUE, data.dwData, data.cbData, dwTimeout});
  if (pForeign->bHung) {
    ++pForeign->nUnanswered;
    SetLastError(WAIT_TIMEOUT);
    return FALSE;
  }
  *plResult = TRUE;
  return TRUE;
}

BOOL CHeadlessBackend::AnswerMessageBox(HWND, const CString& strText, const CString& strCaption, UINT uType,
                                        int* pnAnswer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_boxes.push_back(MessageBoxRecord{strText, strCaption, uType});
  if (m_bRunBoxes) return FALSE;
  if (!m_answers.empty()) {
    *pnAnswer = m_answers.front();
    m_answers.pop_front();
  } else {
    *pnAnswer = (uType & 0x0Fu) == MB_YESNO ? IDYES : IDOK;
  }
  return TRUE;
}

std::vector<InvalidationRecord> CHeadlessBackend::Invalidations(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_invalidations.find(hWnd);
  return it != m_invalidations.end() ? it->second : std::vector<InvalidationRecord>();
}

void CHeadlessBackend::ClearInvalidations(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_invalidations.erase(hWnd);
}

void CHeadlessBackend::FailGetDC(HWND hWnd, BOOL bFail) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failGetDC[hWnd] = bFail != FALSE;
}

HWND CHeadlessBackend::AddForeign(LPCTSTR lpszTitle, DWORD dwProcessId) {
  std::lock_guard<std::mutex> lock(m_mutex);
  HWND hWnd = NextHandleLocked();
  Foreign foreign;
  foreign.strTitle = lpszTitle;
  foreign.dwProcessId = dwProcessId;
  m_foreign.emplace_back(hWnd, foreign);
  return hWnd;
}

void CHeadlessBackend::RemoveForeign(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_foreign.erase(std::remove_if(m_foreign.begin(), m_foreign.end(),
                                 [&](const std::pair<HWND, Foreign>& entry) { return entry.first == hWnd; }),
                  m_foreign.end());
}

std::vector<ForeignMessageRecord> CHeadlessBackend::ForeignMessages(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  return pForeign != nullptr ? pForeign->messages : std::vector<ForeignMessageRecord>();
}

void CHeadlessBackend::ClearForeignMessages(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (Foreign* pForeign = FindLocked(hWnd)) pForeign->messages.clear();
}

void CHeadlessBackend::SetForeignHung(HWND hWnd, BOOL bHung) {
  bool bAnswersLate = false;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    Foreign* pForeign = FindLocked(hWnd);
    if (pForeign == nullptr) return;
    pForeign->bHung = bHung != FALSE;
    bAnswersLate = !pForeign->bHung && pForeign->nUnanswered > 0;
    if (bAnswersLate) pForeign->nUnanswered = 0;
  }
  if (bAnswersLate) DeliverLateAnswer(hWnd);
}

int CHeadlessBackend::ForeignShowCount(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  return pForeign != nullptr ? pForeign->nShows : 0;
}

int CHeadlessBackend::ForeignRaiseCount(HWND hWnd) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Foreign* pForeign = FindLocked(hWnd);
  return pForeign != nullptr ? pForeign->nRaises : 0;
}

std::vector<MessageBoxRecord> CHeadlessBackend::MessageBoxes() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_boxes;
}

void CHeadlessBackend::QueueMessageBoxAnswer(int nAnswer) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_answers.push_back(nAnswer);
}

void CHeadlessBackend::RunMessageBoxes(BOOL bRun) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_bRunBoxes = bRun != FALSE;
}

std::vector<HWND> CHeadlessBackend::Stacking() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<HWND> shown;
  for (auto it = m_stack.rbegin(); it != m_stack.rend(); ++it) {
    if (it->second) shown.push_back(it->first);
  }
  return shown;
}

void CHeadlessBackend::Reset() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_invalidations.clear();
    m_failGetDC.clear();
    m_foreign.clear();
    m_boxes.clear();
    m_answers.clear();
    m_bRunBoxes = false;
  }
  ForgetForeignPrograms();
}

std::vector<InvalidationRecord> HeadlessInvalidations(HWND hWnd) { return CHeadlessBackend::Instance().Invalidations(hWnd); }
void HeadlessClearInvalidations(HWND hWnd) { CHeadlessBackend::Instance().ClearInvalidations(hWnd); }
void HeadlessFailGetDC(HWND hWnd, BOOL bFail) { CHeadlessBackend::Instance().FailGetDC(hWnd, bFail); }
HWND HeadlessAddForeignWindow(LPCTSTR lpszTitle, DWORD dwProcessId) {
  return CHeadlessBackend::Instance().AddForeign(lpszTitle, dwProcessId);
}
void HeadlessRemoveForeignWindow(HWND hWnd) { CHeadlessBackend::Instance().RemoveForeign(hWnd); }
std::vector<ForeignMessageRecord> HeadlessForeignMessages(HWND hWnd) {
  return CHeadlessBackend::Instance().ForeignMessages(hWnd);
}
void HeadlessClearForeignMessages(HWND hWnd) { CHeadlessBackend::Instance().ClearForeignMessages(hWnd); }
void HeadlessSetForeignHung(HWND hWnd, BOOL bHung) { CHeadlessBackend::Instance().SetForeignHung(hWnd, bHung); }
int HeadlessForeignShowCount(HWND hWnd) { return CHeadlessBackend::Instance().ForeignShowCount(hWnd); }
int HeadlessForeignRaiseCount(HWND hWnd) { return CHeadlessBackend::Instance().ForeignRaiseCount(hWnd); }
std::vector<MessageBoxRecord> HeadlessMessageBoxes() { return CHeadlessBackend::Instance().MessageBoxes(); }
void HeadlessQueueMessageBoxAnswer(int nAnswer) { CHeadlessBackend::Instance().QueueMessageBoxAnswer(nAnswer); }
void HeadlessRunMessageBoxes(BOOL bRun) { CHeadlessBackend::Instance().RunMessageBoxes(bRun); }
std::vector<HWND> HeadlessStacking() { return CHeadlessBackend::Instance().Stacking(); }
void HeadlessReset() { CHeadlessBackend::Instance().Reset(); }
BOOL HeadlessPostFromForeign(HWND hFrom, HWND hTo, UINT uMsg, WPARAM wParam, LPARAM lParam) {
  return DeliverForeignPost(hTo, uMsg, wParam, lParam, hFrom);
}
BOOL HeadlessSendCopyDataFromForeign(HWND hTo, ULONG_PTR dwData, LRESULT* plAnswer) {
  *plAnswer = 0;
  auto pData = std::make_shared<COPYDATASTRUCT>(COPYDATASTRUCT{dwData, 0, nullptr});
  return DeliverSentMessage(hTo, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(pData.get()),
                            [plAnswer](LRESULT lResult) { *plAnswer = lResult; }, pData);
}
