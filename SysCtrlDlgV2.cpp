#include "SysCtrlDlgV2.h"

#include <optional>
#include <vector>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/VehicleTables.h"
#include "FWDownload/Downloader/DownloaderTx.h"
#include "FWDownload/FWDownloaderManager.h"
#include "FWDownload/FileIdentity.h"
#include "Platform/Kernel/Sync.h"
#include "Platform/System/FileSystem.h"
#include "ProgramFiles.h"
#include "VornGUIDlg.h"

const UINT WM_FW_DNLD_PROGRESS = RegisterWindowMessage(L"WM_FW_DNLD_PROGRESS");
const UINT WM_FW_DNLD_MESSAGE = RegisterWindowMessage(L"WM_FW_DNLD_MESSAGE");

namespace {

const int IDC_FW_PROGRESS = 1000;
const int IDC_FW_UPDATE = 1001;
const int IDC_MODULE_VERSION = 1003;
const int IDC_PROGRAM_VERSION = 1004;
const int IDC_MODULE_MODEL = 1005;
const int IDC_FW_STATUS = 1006;
const int IDC_PROGRAM_MODEL_LINE = 1015;
const int IDC_MODULE_MODEL_LINE = 1016;

// Template 290: positions and sizes in dialog units.
DialogControl Control(int nId, ControlKind kind, int x, int y, int cx, int cy, LPCTSTR lpszText, BOOL bTabStop = FALSE) {
  return DialogControl{nId, kind, RECT{x, y, x + cx, y + cy}, lpszText, bTabStop};
}

const DialogTemplate kSysCtrlTemplate{
    342,
    205,
    TRUE,
    {
        Control(IDC_FW_PROGRESS, ControlKind::ProgressBar, 13, 114, 208, 17, L""),
        Control(IDC_FW_UPDATE, ControlKind::PushButton, 227, 112, 98, 37, L"보른 펌웨어 업데이트 시작", TRUE),
        Control(IDC_FW_STATUS, ControlKind::SunkenLabel, 13, 136, 208, 12, L"Static"),
        Control(-1, ControlKind::Label, 13, 99, 237, 10, L"경고 ! 업데이트 중에는 전원을 절대로 끄지 마세요."),
        Control(IDCANCEL, ControlKind::PushButton, 227, 158, 98, 37, L"닫기", TRUE),
        Control(IDC_MODULE_MODEL, ControlKind::Label, 70, 66, 110, 8, L"N/A [N/A]"),
        Control(IDC_MODULE_VERSION, ControlKind::Label, 251, 53, 76, 10, L"N/A / N/A"),
        Control(IDC_PROGRAM_VERSION, ControlKind::Label, 251, 38, 76, 8, L"N/A"),
        Control(-1, ControlKind::Label, 13, 23, 29, 8, L"모델"),
        Control(-1, ControlKind::Label, 189, 23, 27, 8, L"버젼"),
        Control(IDC_PROGRAM_MODEL_LINE, ControlKind::Label, 70, 38, 110, 8, L"N/A"),
        Control(IDC_MODULE_MODEL_LINE, ControlKind::Label, 70, 53, 110, 8, L"N/A"),
        Control(-1, ControlKind::GroupBox, 7, 84, 325, 71, L"보른 펌웨어 업데이트"),
        Control(-1, ControlKind::Label, 13, 38, 52, 8, L"보른 프로그램"),
        Control(-1, ControlKind::Label, 13, 53, 53, 8, L"보른 모듈"),
        Control(-1, ControlKind::Label, 189, 38, 57, 8, L"보른 프로그램"),
        Control(-1, ControlKind::Label, 189, 53, 57, 8, L"보른 모듈 펌웨어"),
        Control(-1, ControlKind::GroupBox, 7, 9, 325, 71, L"보른 모델/버젼"),
    }};

CString ModelLine(int nMakerCode, int nNumber, int nVehicleCode) {
  CString strLine;
  strLine.Format(L"%s-%02d, %s", GetMakerName(nMakerCode).GetString(), nNumber,
                 GetVehicleName(nVehicleCode).GetString());
  return strLine;
}

}  // namespace

IMPLEMENT_DYNAMIC(CSysCtrlDlgV2, CDialog)

BEGIN_MESSAGE_MAP(CSysCtrlDlgV2, CDialog)
  ON_BN_CLICKED(IDC_FW_UPDATE, OnBnClickedFwUpdate)
  ON_WM_TIMER()
  ON_REGISTERED_MESSAGE(WM_FW_DNLD_PROGRESS, OnFwDnldProgress)
  ON_REGISTERED_MESSAGE(WM_FW_DNLD_MESSAGE, OnFwDnldMessage)
END_MESSAGE_MAP()

CSysCtrlDlgV2::CSysCtrlDlgV2(CVornGUIDlg* pMainDlg, CWnd* pParent)
    : CDialog(IDD_SYSCTRL_DIALOG, pParent), m_pMainDlg(pMainDlg), m_nTimerId(0), m_nLastPercent(0) {
  RegisterDialogTemplate(IDD_SYSCTRL_DIALOG, kSysCtrlTemplate);
}

CSysCtrlDlgV2::~CSysCtrlDlgV2() = default;

void CSysCtrlDlgV2::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FW_PROGRESS, m_progress);
  DDX_Text(pDX, IDC_FW_STATUS, m_strStatus);
  DDX_Text(pDX, IDC_MODULE_VERSION, m_strModuleVersion);
  DDX_Text(pDX, IDC_MODULE_MODEL, m_strModuleModel);
}

BOOL CSysCtrlDlgV2::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pMainDlg != nullptr) {
    // Copies taken on the GUI thread, where the module's identification is
    // applied, so that no text changes while it is read.
    const CString strVersion = m_pMainDlg->GetModuleVersionText();
    SetItemText(IDC_MODULE_VERSION, strVersion == L"N/A" ? strVersion : CString(L"V ") + strVersion);
    CString strModel;
    strModel.Format(L"%s [%s]", m_pMainDlg->GetModuleModelText(), m_pMainDlg->GetModuleDetailText());
    SetItemText(IDC_MODULE_MODEL, strModel);
    SetItemText(IDC_PROGRAM_MODEL_LINE, ModelLine(HOST_MAKER_INDEX, HOST_NUMBER, HOST_VEHICLE_INDEX));
    SetItemText(IDC_MODULE_MODEL_LINE, ModelLine(m_pMainDlg->GetModuleMakerCode(), m_pMainDlg->GetModuleNumber(),
                                                 m_pMainDlg->GetModuleVehicleCode()));
  }
  SetItemText(IDC_PROGRAM_VERSION, kProgramVersion);
  m_progress.SetRange(0, 100);
  CenterWindow();
  return TRUE;
}

void CSysCtrlDlgV2::OnDownloadMessage(const CString& strMessage) {
  {
    std::lock_guard<std::mutex> lock(m_messageLock);
    if (strMessage == m_strLastMessage) return;
    m_strLastMessage = strMessage;
  }
  PostMessage(WM_FW_DNLD_MESSAGE, 0, 0);
}

void CSysCtrlDlgV2::OnDownloadProgress(int nPercent) {
  if (m_nLastPercent.exchange(nPercent) == nPercent) return;
  PostMessage(WM_FW_DNLD_PROGRESS, 0, 0);
}

LRESULT CSysCtrlDlgV2::OnFwDnldProgress(WPARAM, LPARAM) {
  m_progress.SetPos(m_nLastPercent);
  return 0;
}

LRESULT CSysCtrlDlgV2::OnFwDnldMessage(WPARAM, LPARAM) {
  SetItemText(IDC_FW_STATUS, LastMessage());
  return 0;
}

void CSysCtrlDlgV2::OnBnClickedFwUpdate() {
  // The running download's path stays: its end deletes that file.
  if (m_nTimerId != 0) {
    MessageBox(L"Could not F/W download. This should be never happened.");
    return;
  }
  m_strFirmwarePath = L"";
  std::vector<CString> volumes;
  FindRemovableVolumes(volumes, kRemovableVolumeMask);
  if (volumes.empty() || m_pMainDlg == nullptr) return;
  CString strPath;
  bool bFound = false;
  for (const CString& strVolume : volumes) {
    if (m_pMainDlg->FindFirmwareBin(strVolume, strPath)) {
      bFound = true;
      break;
    }
  }
  if (!bFound) {
    MessageBox(L"F/W 화일이 존재하지 않습니다.");
    return;
  }
  if (!FileExists(strPath)) {
    CString strText;
    strText.Format(L"%s 가 존재하지 않습니다.", strPath.GetString());
    MessageBox(strText);
    return;
  }

  m_pMainDlg->StopVehicleLink();
  m_nLastPercent = 0;
  {
    std::lock_guard<std::mutex> lock(m_messageLock);
    m_strLastMessage = L"";
  }
  // An earlier run's text, its completion text above all, must not stand
  // for this one's.
  SetItemText(IDC_FW_STATUS, L"");
  g_fwDownloaderManager.SetFirmware(strPath, MSG_HOST_FW_UPDATE);
  g_fwDownloaderManager.SetCallback(this);
  g_fwDownloaderManager.Start();
  m_progress.SetPos(0);
  EnableButtons(FALSE);
  m_nTimerId = static_cast<UINT>(SetTimer(TIMER_DOWNLOAD_POLL, kPollMs));
  m_strFirmwarePath = strPath;
}

void CSysCtrlDlgV2::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == TIMER_DOWNLOAD_POLL && g_fwDownloaderManager.IsFinished()) EndDownload();
  CDialog::OnTimer(nIDEvent);
}

void CSysCtrlDlgV2::EndDownload() {
  KillTimer(TIMER_DOWNLOAD_POLL);
  m_nTimerId = 0;
  g_fwDownloaderManager.Stop();
  EnableButtons(TRUE);
  m_progress.SetPos(100);
  if (LastMessage() == DOWNLOAD_COMPLETED_TEXT) {
    // Only the file that was sent, as it was sent: whatever has been put
    // under its name since (another file, a FIFO, a link) or written into it
    // was never sent and stays.
    const std::optional<SentFirmware> sent = g_fwDownloaderManager.GetSentFile();
    if (sent && PathEntryIsSent(m_strFirmwarePath, *sent)) {
      DeleteFile(m_strFirmwarePath);
    }
    CString strVolume;
    if (FirstRemovableVolume(strVolume)) DeleteFile(PathIn(strVolume, kUpdateMarkerName));
  }
  m_pMainDlg->SetUpdatePending(FALSE);
  // The module restarts after a download; the dialog does not react meanwhile.
  Sleep(kNotifyDelayMs);
  m_pMainDlg->NotifyNaviSysCtrl();
  Sleep(kRestartDelayMs);
  m_pMainDlg->StartVehicleLink();
  // A quit request that came during the download is carried out now.
  if (m_pMainDlg->IsQuitPending()) EndDialog(IDCANCEL);
}

void CSysCtrlDlgV2::OnOK() {
  if (m_nTimerId == 0) CDialog::OnOK();
}

void CSysCtrlDlgV2::OnCancel() {
  if (m_nTimerId == 0) CDialog::OnCancel();
}

void CSysCtrlDlgV2::SetItemText(int nId, LPCTSTR pszText) {
  if (GetDlgItem(nId) != nullptr) SetDlgItemText(nId, pszText);
}

void CSysCtrlDlgV2::EnableButtons(BOOL bEnable) {
  for (int nId : {IDC_FW_UPDATE, IDCANCEL}) {
    if (CWnd* pButton = GetDlgItem(nId)) pButton->EnableWindow(bEnable);
  }
}

CString CSysCtrlDlgV2::LastMessage() {
  std::lock_guard<std::mutex> lock(m_messageLock);
  return m_strLastMessage;
}
