// The module firmware update dialog: it shows the program's and the module's
// model and version, finds the firmware file on the removable volumes, stops
// the vehicle link, hands the file to the download manager and follows the
// texts and percentages the download reports. When the manager has finished
// it clears the update-pending state, tells the navigation program and
// restarts the link. While a download runs the dialog cannot be closed.
#pragma once

#include <atomic>
#include <mutex>

#include "FWDownload/FWDownloaderCallback.h"
#include "Platform/Window/Mfc/Dialog.h"
#include "Platform/Window/Mfc/RuntimeClass.h"
#include "resource.h"

class CVornGUIDlg;

#define TIMER_DOWNLOAD_POLL 100u

// Registered when the program starts: the percentage or the status text of
// the running download changed.
extern const UINT WM_FW_DNLD_PROGRESS;
extern const UINT WM_FW_DNLD_MESSAGE;

class CSysCtrlDlgV2 : public CDialog, public IFWDownloaderCallback {
  DECLARE_DYNAMIC(CSysCtrlDlgV2)

 public:
  static constexpr UINT kPollMs = 1000;
  // The pauses after a download, before the navigation program is told and
  // before the link starts again.
  static constexpr DWORD kNotifyDelayMs = 3000;
  static constexpr DWORD kRestartDelayMs = 1000;
  // The program's own version, shown beside the module's.
  static constexpr LPCTSTR kProgramVersion = L"V 1.4";

  CSysCtrlDlgV2(CVornGUIDlg* pMainDlg, CWnd* pParent = nullptr);
  ~CSysCtrlDlgV2() override;

  BOOL OnInitDialog() override;
  BOOL IsDownloading() const { return m_nTimerId != 0; }

  // IFWDownloaderCallback, called on the download's logic thread.
  void OnDownloadMessage(const CString& strMessage) override;
  void OnDownloadProgress(int nPercent) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Refused while a download runs, so that the dialog ends only through its
  // close button while idle.
  void OnOK() override;
  void OnCancel() override;
  DECLARE_MESSAGE_MAP()

  afx_msg void OnBnClickedFwUpdate();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnFwDnldProgress(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnFwDnldMessage(WPARAM wParam, LPARAM lParam);

 private:
  void SetItemText(int nId, LPCTSTR pszText);
  void EnableButtons(BOOL bEnable);
  void EndDownload();
  CString LastMessage();

  CVornGUIDlg* m_pMainDlg;
  UINT m_nTimerId;
  std::atomic<int> m_nLastPercent;
  // Written on the logic thread, read on the GUI thread.
  std::mutex m_messageLock;
  CString m_strLastMessage;
  CString m_strFirmwarePath;
  CProgressCtrl m_progress;
  CString m_strStatus;
  CString m_strModuleVersion;
  CString m_strModuleModel;
};
