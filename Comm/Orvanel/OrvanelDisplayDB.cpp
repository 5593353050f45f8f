#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/TextMessageLayout.h"
#include "Platform/Window/Window.h"

COrvanelDisplayDB g_displayDB;

// Registered when the program starts; nothing in the program posts, sends or
// handles them.
const UINT g_uDisplayDBMessages[2] = {
    RegisterWindowMessage(L"{8961659B-1BB7-4e97-B73C-C55CC10C8C4A}/V1.0"),
    RegisterWindowMessage(L"{59D866E0-877F-4868-931F-6A4D673EF838}/V1.0"),
};

const COrvanelDisplayDB::Handler COrvanelDisplayDB::s_handlers[] = {
    {MSG_AUDIO_MODE, 8, TRUE, &COrvanelDisplayDB::OnRecv3006},
    {MSG_DISC_SLOTS, 4, TRUE, &COrvanelDisplayDB::OnRecv3007},
    {MSG_SOUND_SETTINGS, 8, TRUE, &COrvanelDisplayDB::OnRecv3028},
    {MSG_CLOCK, 2, TRUE, &COrvanelDisplayDB::OnRecv3029},
    {MSG_IGNORED, 0, FALSE, nullptr},
    {MSG_PHONE_STATE, 3, TRUE, &COrvanelDisplayDB::OnRecv3102},
    {MSG_IPOD_PLAY, 8, TRUE, &COrvanelDisplayDB::OnRecv3103},
    {MSG_USB_PLAY, 8, TRUE, &COrvanelDisplayDB::OnRecv3104},
    {MSG_TUNER, 4, TRUE, &COrvanelDisplayDB::OnRecv3107},
    {MSG_DISC_PLAY, 8, TRUE, &COrvanelDisplayDB::OnRecv3111},
    {MSG_SET_TEMP, 4, TRUE, &COrvanelDisplayDB::OnRecv3131},
    {MSG_CLIMATE_STATUS, 8, TRUE, &COrvanelDisplayDB::OnRecv3132},
    {MSG_TEXT_INFO, TEXT_FRAME_BYTES, TRUE, &COrvanelDisplayDB::OnRecv3480},
    {MSG_OUTSIDE_TEMP, 7, TRUE, &COrvanelDisplayDB::OnRecv3501},
    {MSG_CLIMATE_CLOCK, 2, TRUE, &COrvanelDisplayDB::OnRecv3502},
    {MSG_MODULE_VERSION, 0, FALSE, &COrvanelDisplayDB::OnRecv2000},
    {MSG_MODULE_STATUS, 8, FALSE, &COrvanelDisplayDB::OnRecv2001},
    {MSG_SYSTEM_EVENT, 3, TRUE, &COrvanelDisplayDB::OnRecv2003},
    {MSG_MODULE_IDENTITY, 8, FALSE, &COrvanelDisplayDB::OnRecv2009},
};

namespace {

WORD WordOf(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }

}  // namespace

BOOL IsValidModuleIdentity(const BYTE* pPayload) {
  return pPayload[0] < MAKER_CODE_COUNT && WordOf(pPayload + 2) < VEHICLE_CODE_COUNT &&
         WordOf(pPayload + 5) < VEHICLE_CODE_COUNT;
}

CString GetMakerName(int nIndex) {
  return nIndex >= 0 && nIndex < MAKER_CODE_COUNT ? CString(g_szMakerNames[nIndex]) : CString(L"N/A");
}

CString GetVehicleName(int nIndex) {
  return nIndex >= 0 && nIndex < VEHICLE_CODE_COUNT ? CString(g_szVehicleNames[nIndex]) : CString(L"N/A");
}

COrvanelDisplayDB::COrvanelDisplayDB() : m_pSink(nullptr), m_bIdentified(FALSE) {}

COrvanelDisplayDB::~COrvanelDisplayDB() = default;

BOOL COrvanelDisplayDB::OnMessage(WORD wId, const BYTE* pPayload, int nLength) {
  for (const Handler& handler : s_handlers) {
    if (handler.wId != wId) {
      continue;
    }
    // A short payload is dropped rather than padded: zeros in place of the
    // missing bytes would be taken as values (a padded identity would close
    // the gate), and no byte beyond the payload may be read.
    const BOOL bComplete = nLength >= handler.nMinLength && (pPayload != nullptr || handler.nMinLength == 0);
    // Until the module has identified itself as the expected model, display
    // messages are dropped untouched.
    const BOOL bOpen = !handler.bGated || m_bIdentified;
    if (handler.pfnHandler != nullptr && bComplete && bOpen) {
      (this->*handler.pfnHandler)(pPayload);
    }
    break;
  }
  return TRUE;
}

const CString& COrvanelDisplayDB::PhoneName() {
  static const CString strNone;
  return g_dbAudioData.m_nListCount != 0 ? g_dbAudioData.m_strListItems[0] : strNone;
}

BOOL COrvanelDisplayDB::OnRecv2000(const BYTE*) { return TRUE; }

BOOL COrvanelDisplayDB::OnRecv2009(const BYTE* p) {
  if (!IsValidModuleIdentity(p)) {
    return FALSE;
  }
  const int nMaker = p[0];
  const int nNumber = p[1];
  const int nVehicle = WordOf(p + 2);
  const int nVehicleDetail = WordOf(p + 5);
  ModuleInfo& info = g_dbModuleInfo;
  info.m_strVersion.Format(L"%.1f", p[7] / 10.0);
  info.m_strModel.Format(L"%s%02d-%s-%c", g_szMakerCodes[nMaker], nNumber, g_szVehicleCodes[nVehicle],
                         static_cast<TCHAR>(p[4]));
  info.m_strModelDetail = g_szVehicleCodes[nVehicleDetail];
  info.m_strModelDetail.Trim(L'_');
  info.m_nMakerCode = nMaker;
  info.m_nNumber = nNumber;
  info.m_nVehicleCode = nVehicleDetail;

  CString strId;
  strId.Format(L"%s-%02d-%s-%s", g_szMakerCodes[nMaker], nNumber, g_szVehicleCodes[nVehicle],
               g_szVehicleCodes[nVehicleDetail]);
  m_bIdentified = strId == g_szExpectedModuleId;
  Notify(&IDisplayDBSink::OnModuleIdentified);
  return TRUE;
}
