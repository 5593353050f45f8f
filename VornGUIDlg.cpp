#include "VornGUIDlg.h"

#include <cwchar>

#include "CommonFiles/StringTokenizer.h"
#include "ConfigFile.h"
#include "Platform/Kernel/Thread.h"
#include "Platform/System/System.h"
#include "Platform/Window/Mfc/WinApp.h"
#include "Platform/Window/Mfc/WindowDC.h"
#include "ProgramFiles.h"
#include "Screens/AudioSources.h"
#include "Screens/LayoutRects.h"
#include "SysCtrlDlgV2.h"

namespace {

const int kGuiThreadPriority = 250;
// The setup button at the top right of the full screen: held for 3 seconds
// with no source playing, it opens the update dialog.
const CRect kSetupButton(CPoint(626, 0), CSize(110, 55));
const UINT kLongPressMs = 3000;
// The delay button cycles through the indexes 0 to 3.
const int kDelayIndexCount = 4;

// Template 102: a visible popup of 156 x 130 dialog units, no controls.
const DialogTemplate kMainTemplate{156, 130, TRUE, {}};

// A scan keeps the window up as long as it runs, whichever source scans.
const int kPlayModeScan = 8;

BOOL IsScanning(const AudioData& audio) {
  return audio.m_nDiscPlayMode == kPlayModeScan || audio.m_nUsbPlayMode == kPlayModeScan ||
         audio.m_nIpodPlayMode == kPlayModeScan;
}

// The model text comes from the module. It names firmware files only when
// it can stand for nothing but itself in the search pattern: no folder
// separator, no character the search takes as a wildcard, no control
// character, and not the text of a module that has not identified itself.
BOOL IsLiteralModelText(const CString& strModel) {
  if (strModel.IsEmpty() || strModel == L"N/A") return FALSE;
  for (int i = 0; i < strModel.GetLength(); ++i) {
    const TCHAR ch = strModel[i];
    const BOOL bControl = ch < 0x20 || (ch >= 0x7F && ch < 0xA0);
    if (bControl || std::wcschr(L"/\\*?[", ch) != nullptr) return FALSE;
  }
  return TRUE;
}

// What other programs have business sending the main window: the
// navigation program's requests and quit, and a second start's activation.
// The window layer drops every other message from outside, so that none
// acts as if the program had posted it (its timers, say).
void TakeFromOtherPrograms(HWND hWnd) {
  for (UINT uMsg : {WM_NAVMGR_REQUEST, WM_GUI_QUIT, WM_VORN_ACTIVATE}) {
    ::ChangeWindowMessageFilterEx(hWnd, uMsg, MSGFLT_ALLOW, nullptr);
  }
}

void PostToManager(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  HWND hManager = ::FindWindow(nullptr, L"TavProcMgr");
  if (hManager != nullptr) ::PostMessage(hManager, uMsg, wParam, lParam);
}

}  // namespace

BEGIN_MESSAGE_MAP(CVornGUIDlg, CDialog)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_WM_ERASEBKGND()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_VORN_ACTIVATE, OnActivateInstance)
  ON_MESSAGE(WM_NAVMGR_REQUEST, OnNaviRequest)
  ON_MESSAGE(WM_VORN_SINK_CALLS, OnSinkCalls)
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CVornGUIDlg::CVornGUIDlg(CWnd* pParent)
    : CDialog(IDD_VORNGUI_DIALOG, pParent),
      m_nAutoReturnIndex(1),
      m_nDisplayMode(LAYOUT_FULL),
      m_bUpdatePending(FALSE),
      m_bLongPress(FALSE),
      m_nTimerAutoReturn(0),
      m_nTimerLongPress(0),
      m_nTimerClock(0),
      m_bDisplayEnabled(true),
      m_nLastMediaSource(0),
      m_bPinned(FALSE),
      m_bUpdateAsked(FALSE),
      m_hIcon(nullptr),
      m_pSysCtrlDlg(nullptr),
      m_bQuitPending(FALSE) {
  RegisterDialogTemplate(IDD_VORNGUI_DIALOG, kMainTemplate);
  if (CWinApp* pApp = AfxGetApp()) m_hIcon = pApp->LoadIcon(IDR_MAINFRAME);
}

CVornGUIDlg::~CVornGUIDlg() = default;

void CVornGUIDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CVornGUIDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  TakeFromOtherPrograms(m_hWnd);
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  SetWindowText(L"VORN");

  CString strVolume;
  if (FirstRemovableVolume(strVolume)) {
    const CString strMarker = PathIn(strVolume, kUpdateMarkerName);
    m_bUpdatePending = FileExists(strMarker);
    DeleteFile(strMarker);
  }

  CeSetThreadPriority(GetCurrentThread(), kGuiThreadPriority);
  NotifyNaviIllumination(0);

  CConfigFile config;
  config.Load();
  g_guiAudioData.m_nDeckType = config.GetDeckType();

  SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // A drawing object short of art still paints the rest and follows the
  // records (the loader has named each missing file), so start-up goes on.
  m_drawMain.Create(this, &g_guiAudioData, &g_guiClimateData, &g_guiModuleInfo, &g_guiSystemEventData);
  NotifyNaviGuiLayout(1, -1);

  // Calls of the link thread wait in the queue until the loop runs them.
  m_sinkCalls.Open(m_hWnd, WM_VORN_SINK_CALLS);
  StartVehicleLink();

  m_drawMain.SetAutoReturnIndex(config.GetDelayIndex());
  m_nAutoReturnIndex = config.GetDelayIndex();

  if (m_bUpdatePending) {
    ShowFullScreen(TRUE);
  } else {
    ShowNavigation();
  }
  m_nTimerClock = static_cast<UINT>(SetTimer(TIMER_CLOCK, 20000));
  return TRUE;
}

BOOL CVornGUIDlg::StartVehicleLink() {
  g_displayDB.SetSink(this);
  m_serial.SetDisplayDB(&g_displayDB);
  return m_serial.Start(0);
}

BOOL CVornGUIDlg::StopVehicleLink() { return m_serial.Stop(); }

void CVornGUIDlg::SetUpdatePending(BOOL bPending) { m_bUpdatePending = bPending; }

void CVornGUIDlg::OnPaint() {
  CPaintDC dc(this);
  CRect rcClient;
  GetClientRect(&rcClient);
  if (rcClient.Width() > 0 && rcClient.Height() > 0) {
    m_drawMain.SetDC(&dc, rcClient.Width(), rcClient.Height());
    m_drawMain.Draw();
  }
}

BOOL CVornGUIDlg::OnEraseBkgnd(CDC*) { return FALSE; }

void CVornGUIDlg::OnDestroy() {
  // From here on the link thread's calls are dropped.
  m_sinkCalls.Close();
  StopTimer(m_nTimerClock, TIMER_CLOCK);
  StopTimer(m_nTimerLongPress, TIMER_LONG_PRESS);
  StopTimer(m_nTimerAutoReturn, TIMER_AUTO_RETURN);
  StopVehicleLink();
  CDialog::OnDestroy();
}

LRESULT CVornGUIDlg::OnActivateInstance(WPARAM, LPARAM) {
  ShowFullScreen(TRUE);
  InvalidateRect(&g_rcScreen, FALSE);
  RestartAutoReturnTimer(m_nAutoReturnIndex);
  return 0;
}

void CVornGUIDlg::OnTimer(UINT_PTR nIDEvent) {
  switch (nIDEvent) {
    case TIMER_AUTO_RETURN:
      if (!m_bLongPress) ShowNavigation();
      break;
    case TIMER_LONG_PRESS:
      OpenSysCtrlDialog();
      break;
    case TIMER_CLOCK:
      m_drawMain.UpdateClock(CTime::GetCurrentTime());
      break;
    default:
      break;
  }
}

LRESULT CVornGUIDlg::OnSinkCalls(WPARAM, LPARAM) {
  m_sinkCalls.RunPending();
  return 0;
}

void CVornGUIDlg::ShowFullScreen(BOOL bNotify) {
  RestartAutoReturnTimer(m_nAutoReturnIndex);
  if (m_bPinned) StopTimer(m_nTimerAutoReturn, TIMER_AUTO_RETURN);
  MoveWindow(&g_rcScreen, TRUE);
  ShowWindow(SW_SHOW);
  BringWindowToTop();
  int nPrevious = m_nDisplayMode;
  if (nPrevious == LAYOUT_HIDDEN || nPrevious == LAYOUT_CLIMATE_BAR || nPrevious == LAYOUT_AUDIO_BAR) {
    InvalidateRect(&g_rcScreen, TRUE);
    if (bNotify) NotifyNaviGuiLayout(1, -1);
  }
  m_nDisplayMode = LAYOUT_FULL;
  m_drawMain.SetLayout(LAYOUT_FULL);
  KillAutoReturnIfBusy(g_guiAudioData.m_nSource);
}

void CVornGUIDlg::ShowBar(int nMode, BOOL bNotify) {
  RestartAutoReturnTimer(m_nAutoReturnIndex);
  int nPrevious = m_nDisplayMode;
  if (bNotify && (nPrevious == LAYOUT_HIDDEN || nPrevious == LAYOUT_FULL)) {
    NotifyNaviGuiLayout(0, nMode == LAYOUT_CLIMATE_BAR ? 0 : 1);
  }
  m_nDisplayMode = nMode;
  m_drawMain.SetLayout(nMode);
  if (nMode != nPrevious) {
    InvalidateRect(&g_rcBarArea, TRUE);
    UpdateWindow();
  }
  MoveWindow(&g_rcBarWindow, TRUE);
  ShowWindow(SW_SHOW);
  BringWindowToTop();
  KillAutoReturnIfBusy(g_guiAudioData.m_nSource);
}

void CVornGUIDlg::ShowClimateBar() { ShowBar(LAYOUT_CLIMATE_BAR, TRUE); }

void CVornGUIDlg::ShowAudioBar() { ShowBar(LAYOUT_AUDIO_BAR, TRUE); }

void CVornGUIDlg::ShowNavigation() {
  ShowWindow(SW_HIDE);
  MoveWindow(&g_rcHiddenWindow, FALSE);
  m_nDisplayMode = LAYOUT_HIDDEN;
  m_drawMain.SetLayout(LAYOUT_HIDDEN);
  NotifyNaviGuiHidden(0);
  StopTimer(m_nTimerAutoReturn, TIMER_AUTO_RETURN);
  SendNaviCopyDataActivate();
  m_bPinned = FALSE;
}

void CVornGUIDlg::StopTimer(UINT& nTimer, UINT nId) {
  if (nTimer == 0) return;
  KillTimer(nId);
  nTimer = 0;
}

void CVornGUIDlg::RestartAutoReturnTimer(int nIndex) {
  StopTimer(m_nTimerAutoReturn, TIMER_AUTO_RETURN);
  if (m_bUpdatePending) return;
  static const UINT kDelays[] = {3000, 5000, 7000};
  if (nIndex >= 0 && nIndex < static_cast<int>(_countof(kDelays))) {
    m_nTimerAutoReturn = static_cast<UINT>(SetTimer(TIMER_AUTO_RETURN, kDelays[nIndex]));
  }
}

void CVornGUIDlg::KillAutoReturnIfBusy(int nSource) {
  if (AudioSourceOf(nSource).IsBusy() || IsScanning(g_guiAudioData)) {
    StopTimer(m_nTimerAutoReturn, TIMER_AUTO_RETURN);
  }
}

void CVornGUIDlg::NotifyNaviGuiLayout(WPARAM wParam, LPARAM lParam) { PostToManager(WM_NAVMGR_GUI_LAYOUT, wParam, lParam); }

void CVornGUIDlg::NotifyNaviGuiHidden(WPARAM wParam) { PostToManager(WM_NAVMGR_GUI_HIDDEN, wParam, -1); }

void CVornGUIDlg::NotifyNaviIllumination(int nOn) {
  if (nOn == 1) {
    PostToManager(WM_NAVMGR_ILLUMINATION, 255, 1);
  } else {
    PostToManager(WM_NAVMGR_ILLUMINATION, 0, 0);
  }
}

void CVornGUIDlg::PostNaviCommand(int nCode) { PostToManager(WM_NAVMGR_COMMAND, static_cast<WPARAM>(nCode), 0); }

void CVornGUIDlg::NotifyNaviSysCtrl() { PostToManager(WM_NAVMGR_SYSCTRL, 0, 0); }

void CVornGUIDlg::SendNaviCopyDataActivate() {
  HWND hMain = ::FindWindow(nullptr, L"Pamu");
  if (hMain == nullptr) return;
  COPYDATASTRUCT data{NAVI_COPYDATA_ACTIVATE, 0, nullptr};
  ::SendMessage(hMain, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

LRESULT CVornGUIDlg::OnNaviRequest(WPARAM wParam, LPARAM lParam) {
  if (wParam == NAVI_REQUEST_HIDE) {
    ShowNavigation();
  } else if (wParam == NAVI_REQUEST_SHOW && lParam == NAVI_SHOW_FULL) {
    ShowFullScreen(TRUE);
    InvalidateRect(&g_rcScreen, FALSE);
  } else if (wParam == NAVI_REQUEST_SHOW && lParam == NAVI_SHOW_CLIMATE_BAR) {
    ShowClimateBar();
  } else if (wParam == NAVI_REQUEST_SHOW && lParam == NAVI_SHOW_AUDIO_BAR) {
    ShowAudioBar();
  } else if (wParam == NAVI_REQUEST_DISPLAY_UPDATES && lParam == 1) {
    m_bDisplayEnabled = true;
  } else if (wParam == NAVI_REQUEST_DISPLAY_UPDATES && lParam == 0) {
    m_bDisplayEnabled = false;
  }
  return 0;
}

BOOL CVornGUIDlg::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) return FALSE;
  if (pMsg->message == WM_CLOSE) return TRUE;
  if (pMsg->message == WM_GUI_QUIT) {
    if (m_pSysCtrlDlg != nullptr) {
      // The update dialog closes first; a download it runs is never cut
      // short, so the quit waits for its end.
      m_bQuitPending = TRUE;
      if (!m_pSysCtrlDlg->IsDownloading()) m_pSysCtrlDlg->EndDialog(IDCANCEL);
      return TRUE;
    }
    DestroyWindow();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}

void CVornGUIDlg::OnFirmwareCheck() {
  if (m_bUpdatePending) {
    m_drawMain.ShowUpdateNotice(TRUE);
    return;
  }
  if (!m_bUpdateAsked) m_drawMain.ShowUpdateQuestion(CheckFirmwareFiles(GetModuleVersionText()));
}

BOOL CVornGUIDlg::CheckFirmwareFiles(LPCTSTR pszCurrentVersion) {
  CString strFolder;
  if (!GetModuleDirectory(strFolder)) return FALSE;
  const CString strMarker = PathIn(strFolder, kUpdateMarkerName);
  if (!FileExists(strMarker)) return FALSE;
  CString strFirmware;
  if (!FindFirmwareBin(strFolder, strFirmware)) return FALSE;
  CString strVersion;
  GetVersionFromFileName(strFirmware, strVersion);
  // Equal is not newer; a text without a number ("N/A") is 0.
  if (std::wcstod(pszCurrentVersion, nullptr) >= std::wcstod(strVersion, nullptr)) return FALSE;
  m_strUpdateCfgPath = strMarker;
  m_strUpdateBinPath = strFirmware;
  return TRUE;
}

BOOL CVornGUIDlg::FindFirmwareBin(const CString& strFolder, CString& strPath) {
  strPath = L"";
  const CString strModel = GetModuleModelText();
  if (!IsLiteralModelText(strModel)) return FALSE;
  WIN32_FIND_DATA found;
  HANDLE hFind = FindFirstFile(PathIn(strFolder, strModel + L"-*.bin"), &found);
  if (hFind == INVALID_HANDLE_VALUE) return FALSE;
  const CString strCandidate = PathIn(strFolder, found.cFileName);
  FindClose(hFind);
  if (!FileExists(strCandidate)) return FALSE;
  strPath = strCandidate;
  return TRUE;
}

BOOL CVornGUIDlg::GetVersionFromFileName(const CString& strPath, CString& strVersion) {
  strVersion = L"0.0";
  // Only the file's own name carries the version, and the text before its
  // first "-V" is the model's.
  CStringTokenizer tokenizer(FileNameOf(strPath), L"-V");
  CString strToken;
  tokenizer.NextToken(strToken);
  while (tokenizer.HasMoreTokens()) {
    tokenizer.NextToken(strToken);
    strToken.MakeUpper();
    if (strToken.GetLength() >= 3 && strToken[0] == L'V') {
      strVersion.Format(L"%c.%c", strToken[1], strToken[2]);
      break;
    }
  }
  return TRUE;
}

void CVornGUIDlg::StageFirmwareUpdate() {
  CString strVolume;
  if (!FirstRemovableVolume(strVolume)) return;
  if (!StageOnVolume(strVolume, m_strUpdateBinPath, m_strUpdateCfgPath)) {
    // The question stays open for another try; the files beside the program stay.
    MessageBox(L"F/W 화일을 복사하지 못했습니다.", nullptr, MB_OK | MB_ICONERROR);
    return;
  }
  m_drawMain.ShowUpdateQuestion(FALSE);
  InvalidatePopup();
  m_bUpdateAsked = TRUE;
}

void CVornGUIDlg::DeclineFirmwareUpdate() {
  m_drawMain.ShowUpdateQuestion(FALSE);
  InvalidatePopup();
  m_bUpdateAsked = TRUE;
}

void CVornGUIDlg::OpenUpdateFromNotice() {
  OpenSysCtrlDialog();
  m_drawMain.ShowUpdateNotice(FALSE);
  InvalidatePopup();
}

void CVornGUIDlg::InvalidatePopup() {
  InvalidateRect(&g_rcPopupFrame, FALSE);
  UpdateWindow();
}

void CVornGUIDlg::OpenSysCtrlDialog() {
  const BOOL bAutoReturnRan = m_nTimerAutoReturn != 0;
  StopTimer(m_nTimerAutoReturn, TIMER_AUTO_RETURN);
  StopTimer(m_nTimerLongPress, TIMER_LONG_PRESS);
  CSysCtrlDlgV2 dialog(this, nullptr);
  m_pSysCtrlDlg = &dialog;
  dialog.DoModal();
  m_pSysCtrlDlg = nullptr;
  m_bLongPress = FALSE;
  if (bAutoReturnRan) RestartAutoReturnTimer(m_nAutoReturnIndex);
  if (m_bQuitPending) PostMessage(WM_GUI_QUIT);
}

void CVornGUIDlg::OnLButtonDown(UINT, CPoint point) {
  // The update dialog is modal: the main window takes no touch meanwhile.
  if (m_pSysCtrlDlg != nullptr) return;
  if (m_nDisplayMode == LAYOUT_CLIMATE_BAR || m_nDisplayMode == LAYOUT_AUDIO_BAR) {
    if (g_rcBarHideButton.PtInRect(point)) {
      ShowNavigation();
    } else {
      ShowFullScreen(TRUE);
      InvalidateRect(&g_rcScreen, FALSE);
    }
    return;
  }
  if (m_nDisplayMode != LAYOUT_FULL) return;
  if (g_rcNoticeButton.PtInRect(point) && m_drawMain.IsUpdateNoticeShown()) {
    OpenUpdateFromNotice();
  } else if (g_rcQuestionNo.PtInRect(point) && m_drawMain.IsUpdateQuestionShown()) {
    DeclineFirmwareUpdate();
  } else if (g_rcQuestionYes.PtInRect(point) && m_drawMain.IsUpdateQuestionShown()) {
    StageFirmwareUpdate();
  } else if (g_guiAudioData.m_nSource == kSourceOff && kSetupButton.PtInRect(point) && m_nTimerLongPress == 0) {
    m_bLongPress = TRUE;
    m_nTimerLongPress = static_cast<UINT>(SetTimer(TIMER_LONG_PRESS, kLongPressMs));
  } else if (m_bUpdatePending) {
    // While an update is pending only the popups and the setup button act.
  } else if (g_rcAutoReturnButton.PtInRect(point)) {
    OnDelayButton();
  } else if (g_rcClimateArea.PtInRect(point)) {
    ShowClimateBar();
  } else {
    ShowAudioBar();
    SendNaviCopyDataActivate();
  }
}

void CVornGUIDlg::OnLButtonUp(UINT, CPoint) {
  if (m_nTimerLongPress == 0) return;
  StopTimer(m_nTimerLongPress, TIMER_LONG_PRESS);
  m_bLongPress = FALSE;
}

void CVornGUIDlg::OnDelayButton() {
  StopTimer(m_nTimerAutoReturn, TIMER_AUTO_RETURN);
  ++m_nAutoReturnIndex;
  // An index read from the settings file outside 0 to 3 starts again at 0.
  if (m_nAutoReturnIndex >= kDelayIndexCount || m_nAutoReturnIndex < 0) m_nAutoReturnIndex = 0;
  RestartAutoReturnTimer(m_nAutoReturnIndex);
  CConfigFile config;
  config.Load();
  config.SetDelayIndex(m_nAutoReturnIndex);
  config.Save();
  m_drawMain.SetAutoReturnIndex(m_nAutoReturnIndex);
  KillAutoReturnIfBusy(g_guiAudioData.m_nSource);
}
