// The main window: a borderless dialog that owns the drawing object and the
// vehicle link, switches between full screen, the two bars and hidden, and
// exchanges window messages with the navigation program.
//
// The display database calls the IDisplayDBSink operations on the link
// thread. Each call copies the record it was given and hands the copy to
// the GUI thread (CGuiCallQueue), which applies it in arrival order; so the
// main window's records, its display mode and its timers are only touched
// on the GUI thread, the link thread never waits for the GUI thread, and
// calls that arrive once OnDestroy has begun are dropped.
#pragma once

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/OrvanelSerial.h"
#include "GuiCallQueue.h"
#include "Platform/Window/Mfc/Dialog.h"
#include "ProgramMessages.h"
#include "Screens/OrvanelDrawMainV2.h"
#include "resource.h"

// Wakes the GUI thread for the handed-over display database calls.
#define WM_VORN_SINK_CALLS (WM_APP + 1u)

#define TIMER_AUTO_RETURN 100u
#define TIMER_LONG_PRESS 101u
#define TIMER_CLOCK 104u

class CSysCtrlDlgV2;

class CVornGUIDlg : public CDialog, public IDisplayDBSink {
 public:
  explicit CVornGUIDlg(CWnd* pParent = nullptr);
  ~CVornGUIDlg() override;

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Only the quit message ends the main window, never OK or Cancel.
  void OnOK() override {}
  void OnCancel() override {}

  BOOL StartVehicleLink();
  BOOL StopVehicleLink();
  void SetUpdatePending(BOOL bPending);

  // Display modes.
  void ShowFullScreen(BOOL bNotify);
  void ShowBar(int nMode, BOOL bNotify);
  void ShowClimateBar();
  void ShowAudioBar();
  void ShowNavigation();
  void RestartAutoReturnTimer(int nIndex);
  void KillAutoReturnIfBusy(int nSource);
  // Kills timer nId when it runs (nTimer, its kept id, not 0) and clears nTimer.
  void StopTimer(UINT& nTimer, UINT nId);

  // Messages to the navigation program; each finds its window by title
  // when it is sent and is dropped when the window is not there.
  void NotifyNaviGuiLayout(WPARAM wParam, LPARAM lParam);
  void NotifyNaviGuiHidden(WPARAM wParam);
  void NotifyNaviIllumination(int nOn);
  void PostNaviCommand(int nCode);
  void NotifyNaviSysCtrl();
  void SendNaviCopyDataActivate();

  // What the window's state is (tests and the update dialog read it).
  int GetDisplayMode() const { return m_nDisplayMode; }
  int GetAutoReturnIndex() const { return m_nAutoReturnIndex; }
  UINT GetAutoReturnTimer() const { return m_nTimerAutoReturn; }
  BOOL IsUpdatePending() const { return m_bUpdatePending; }
  bool IsDisplayEnabled() const { return m_bDisplayEnabled; }
  BOOL IsPinned() const { return m_bPinned; }

  // The module's identification as the display database gave it at the
  // last identification (the initial texts before any); the pointers stay
  // valid until the next identification is applied on the GUI thread.
  LPCTSTR GetModuleVersionText() const { return m_moduleIdentity.m_strVersion; }
  LPCTSTR GetModuleModelText() const { return m_moduleIdentity.m_strModel; }
  LPCTSTR GetModuleDetailText() const { return m_moduleIdentity.m_strModelDetail; }
  int GetModuleMakerCode() const { return m_moduleIdentity.m_nMakerCode; }
  int GetModuleNumber() const { return m_moduleIdentity.m_nNumber; }
  int GetModuleVehicleCode() const { return m_moduleIdentity.m_nVehicleCode; }

  static BOOL IsKnownAudioSource(int nSource);
  // Bring the window up after a visible audio or climate change.
  void UpdateAudioScreen(const AudioData* pData);
  void UpdateClimateScreen(const ClimateData* pData);

  // The firmware check at each identification and the answers to its
  // update question and notice.
  void OnFirmwareCheck();
  BOOL CheckFirmwareFiles(LPCTSTR pszCurrentVersion);
  BOOL FindFirmwareBin(const CString& strFolder, CString& strPath);
  BOOL GetVersionFromFileName(const CString& strPath, CString& strVersion);
  void StageFirmwareUpdate();
  void DeclineFirmwareUpdate();
  void OpenUpdateFromNotice();
  void InvalidatePopup();
  // Runs the update dialog.
  void OpenSysCtrlDialog();
  // A quit request came while the update dialog ran.
  BOOL IsQuitPending() const { return m_bQuitPending; }

  // IDisplayDBSink, called on the link thread.
  int OnSoundSettingData(AudioData* pData) override;
  int OnAudioModeData(AudioData* pData) override;
  int OnDiscPlayData(AudioData* pData) override;
  int OnTextInfoData(AudioData* pData) override;
  int OnUsbPlayData(AudioData* pData) override;
  int OnDiscSlotData(AudioData* pData) override;
  int OnTunerData(AudioData* pData) override;
  int OnIpodPlayData(AudioData* pData) override;
  int OnClockData(AudioData* pData) override;
  int OnPhoneData(AudioData* pData) override;
  int OnClimateTempData(ClimateData* pData) override;
  int OnClimateStatusData(ClimateData* pData) override;
  int OnClimateClockData(ClimateData* pData) override;
  int OnModuleStatusData(ModuleInfo* pData) override;
  int OnSystemEventData(SystemEventData* pData) override;
  int OnReserved() override;
  void OnModuleIdentified() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()

  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnActivateInstance(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNaviRequest(WPARAM wParam, LPARAM lParam);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  // The delay button: the next auto-return delay, saved and shown.
  void OnDelayButton();
  afx_msg LRESULT OnSinkCalls(WPARAM wParam, LPARAM lParam);

  // Copies a record given on the link thread and has the GUI thread apply
  // the copy; 1, the call ran to its end.
  template <typename Record>
  int HandOver(const Record* pData, void (CVornGUIDlg::*pfnApply)(const Record&)) {
    Record copy(*pData);
    m_sinkCalls.Post([this, copy, pfnApply] { (this->*pfnApply)(copy); });
    return 1;
  }

  // The GUI-thread side of the display database calls, one per slot.
  void ApplySoundSettingData(const AudioData& data);
  void ApplyAudioModeData(const AudioData& data);
  void ApplyDiscPlayData(const AudioData& data);
  void ApplyTextInfoData(const AudioData& data);
  void ApplyUsbPlayData(const AudioData& data);
  void ApplyDiscSlotData(const AudioData& data);
  void ApplyTunerData(const AudioData& data);
  void ApplyIpodPlayData(const AudioData& data);
  void ApplyClockData(const AudioData& data);
  void ApplyPhoneData(const AudioData& data);
  void ApplyClimateTempData(const ClimateData& data);
  void ApplyClimateStatusData(const ClimateData& data);
  void ApplyClimateClockData(const ClimateData& data);
  void ApplyModuleStatusData(const ModuleInfo& data);
  void ApplySystemEventData(const SystemEventData& event);
  void ApplyModuleIdentified(const ModuleInfo& identity);

  // Drops a record of an unknown source; else copies it into the main
  // window's audio record and tells whether display updates are on.
  BOOL TakeAudioRecord(const AudioData& data);
  // The navigation commands of an audio mode message and the last media
  // source they go by.
  void PostSourceCommands(int nOldSource, int nSource);
  // The window switches of the key events.
  void ActOnKey(int nSource, int nKey, int nAction);
  void ShowForKey(int nSource);
  void ShowForKeyAndRedraw(int nSource);
  void PinOrHide();

  COrvanelDrawMainV2 m_drawMain;
  COrvanelSerial m_serial;
  int m_nAutoReturnIndex;
  int m_nDisplayMode;
  BOOL m_bUpdatePending;
  BOOL m_bLongPress;
  UINT m_nTimerAutoReturn;
  UINT m_nTimerLongPress;
  UINT m_nTimerClock;
  bool m_bDisplayEnabled;
  int m_nLastMediaSource;
  BOOL m_bPinned;
  BOOL m_bUpdateAsked;
  CString m_strUpdateCfgPath;
  CString m_strUpdateBinPath;
  HICON m_hIcon;
  ModuleInfo m_moduleIdentity;
  CGuiCallQueue m_sinkCalls;
  // The update dialog while it runs.
  CSysCtrlDlgV2* m_pSysCtrlDlg;
  BOOL m_bQuitPending;
};
