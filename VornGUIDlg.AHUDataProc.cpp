// The climate, module and key callbacks of the display database (slots 10
// to 16). On the link thread each one copies its record and hands the copy
// to the GUI thread, which redraws or shows the climate bar, tells the
// navigation program of the lamps, turns key events into window switches
// and commands, and runs the firmware check at each identification.
#include "Platform/Core/Trace.h"
#include "RedrawRows.h"
#include "Screens/AudioSources.h"
#include "Screens/LayoutRects.h"
#include "VornGUIDlg.h"

namespace {

const int kActionPress = 2;
const int kActionHold = 3;

// The steering keys by what the main window does with them. Held, the
// pin-or-hide key pins the full screen or hides the window; with no audio
// source the show keys bring the window up, and the navigation keys pressed
// send their command to the navigation program (on the auxiliary input only
// those marked so).
const int kKeyPinOrHide = 2;
const int kShowKeys[] = {3, 6, 7, 8};

struct NaviKey {
  int nKey;
  int nCommand;
  bool bOnAux;
};
const NaviKey kNaviKeys[] = {{0, NAVI_COMMAND_KEY_0, true},
                             {1, NAVI_COMMAND_KEY_1, true},
                             {4, NAVI_COMMAND_KEY_4, false},
                             {5, NAVI_COMMAND_KEY_5, false}};

using D = COrvanelDrawMainV2;
using ClimateRow = RedrawRow<ClimateData>;

const ClimateRow kClimateTempRows[] = {
    {&FieldDiffers<&ClimateData::m_nOutsideTemp>, {&D::InvalidateOutsideTemp, &D::InvalidateBarOutsideTemp}, FALSE},
    {&FieldDiffers<&ClimateData::m_nTempUnit>,
     {&D::InvalidateOutsideTemp, &D::InvalidateSetTemp, &D::InvalidateBarOutsideTemp, &D::InvalidateBarSetTemp},
     FALSE},
};

// With AUTO on the module changes fan, A/C and airflow by itself: they are
// redrawn but bring the bar up only while AUTO is off.
const ClimateRow kClimateManualRows[] = {
    {&FieldDiffers<&ClimateData::m_nFanLevel>, {&D::InvalidateFanLevel, &D::InvalidateBarFanLevel}, TRUE},
    {&FieldDiffers<&ClimateData::m_nAc>,
     {&D::InvalidateAutoAC, &D::InvalidateClimate, &D::InvalidateBarAutoAC, &D::InvalidateBarClimate},
     TRUE},
    {&FieldDiffers<&ClimateData::m_nAirflow>, {&D::InvalidateAirflow, &D::InvalidateBarAirflow}, TRUE},
};

const ClimateRow kClimateStatusRows[] = {
    {&FieldDiffers<&ClimateData::m_dSetTemp>, {&D::InvalidateSetTemp, &D::InvalidateBarSetTemp}, TRUE},
    {&FieldDiffers<&ClimateData::m_nAuto>,
     {&D::InvalidateAutoAC, &D::InvalidateClimate, &D::InvalidateBarAutoAC, &D::InvalidateBarClimate},
     TRUE},
    // The display state decides which items show at all: every one is redrawn.
    {&FieldDiffers<&ClimateData::m_nDisplayState>,
     {&D::InvalidateSetTemp, &D::InvalidateFanLevel, &D::InvalidateOutsideTemp, &D::InvalidateAirflow,
      &D::InvalidateAutoAC, &D::InvalidateClimate, &D::InvalidateBarSetTemp, &D::InvalidateBarFanLevel,
      &D::InvalidateBarOutsideTemp, &D::InvalidateBarAirflow, &D::InvalidateBarAutoAC, &D::InvalidateBarClimate},
     TRUE},
};

bool IsShowKey(int nKey) {
  for (int nShowKey : kShowKeys)
    if (nKey == nShowKey) return true;
  return false;
}

// The navigation key of a code, with no source or on the auxiliary input;
// nullptr when the key sends no command there.
const NaviKey* FindNaviKey(int nKey, bool bOnAux) {
  for (const NaviKey& key : kNaviKeys)
    if (key.nKey == nKey && (key.bOnAux || !bOnAux)) return &key;
  return nullptr;
}

}  // namespace

void CVornGUIDlg::UpdateClimateScreen(const ClimateData*) {
  if (m_nDisplayMode == LAYOUT_HIDDEN) {
    ShowClimateBar();
  } else if (m_nDisplayMode == LAYOUT_CLIMATE_BAR || m_nDisplayMode == LAYOUT_AUDIO_BAR) {
    ShowClimateBar();
    TRACE(L"----2----\r\n");
  }
}

void CVornGUIDlg::ApplyClimateTempData(const ClimateData& data) {
  const ClimateData old = g_guiClimateData;
  g_guiClimateData = data;
  if (!m_bDisplayEnabled || m_bLongPress) return;
  RedrawChanged(m_drawMain, old, data, kClimateTempRows);
}

void CVornGUIDlg::ApplyClimateStatusData(const ClimateData& data) {
  const ClimateData old = g_guiClimateData;
  g_guiClimateData = data;
  if (!m_bDisplayEnabled || m_bLongPress) return;
  const BOOL bManual = data.m_nAuto == 0;
  const BOOL bManualChange = RedrawChanged(m_drawMain, old, data, kClimateManualRows);
  const BOOL bChange = RedrawChanged(m_drawMain, old, data, kClimateStatusRows);
  if ((bManualChange && bManual) || bChange) {
    UpdateClimateScreen(&data);
    if (bManual) m_drawMain.InvalidateBarAll();
  }
}

void CVornGUIDlg::ApplyClimateClockData(const ClimateData& data) { g_guiClimateData = data; }

void CVornGUIDlg::ApplyModuleStatusData(const ModuleInfo& data) {
  const ModuleInfo old = g_guiModuleInfo;
  g_guiModuleInfo = data;
  if (data.m_dVoltage != old.m_dVoltage) m_drawMain.InvalidateVoltage();
  // A change of the dimmer level alone repeats the current lamp state.
  if (data.m_nIllumination != old.m_nIllumination || data.m_nDimmerLevel != old.m_nDimmerLevel) {
    NotifyNaviIllumination(data.m_nIllumination == 1 ? 1 : 0);
  }
}

void CVornGUIDlg::ShowForKey(int nSource) {
  if (m_nDisplayMode == LAYOUT_FULL || nSource == kSourceSetup) {
    ShowFullScreen(TRUE);
  } else {
    ShowAudioBar();
  }
}

void CVornGUIDlg::ShowForKeyAndRedraw(int nSource) {
  ShowForKey(nSource);
  InvalidateRect(&g_rcScreen, FALSE);
}

void CVornGUIDlg::PinOrHide() {
  if (m_nDisplayMode == LAYOUT_HIDDEN) {
    // A pinned full screen has no auto-return.
    m_bPinned = TRUE;
    ShowFullScreen(TRUE);
    InvalidateRect(&g_rcScreen, FALSE);
  } else {
    ShowNavigation();
  }
}

void CVornGUIDlg::ActOnKey(int nSource, int nKey, int nAction) {
  if (nSource == kSourceOff) {
    const NaviKey* pNaviKey = FindNaviKey(nKey, false);
    if (nKey == kKeyPinOrHide) {
      if (nAction == kActionHold) {
        PinOrHide();
      } else {
        ShowForKeyAndRedraw(nSource);
      }
    } else if (IsShowKey(nKey)) {
      ShowForKeyAndRedraw(nSource);
    } else if (pNaviKey != nullptr && nAction == kActionPress) {
      PostNaviCommand(pNaviKey->nCommand);
    }
  } else if (nSource == kSourceAux) {
    const NaviKey* pNaviKey = FindNaviKey(nKey, true);
    if (nAction == kActionPress && pNaviKey != nullptr) {
      PostNaviCommand(pNaviKey->nCommand);
    } else if (nAction == kActionPress) {
      ShowForKeyAndRedraw(nSource);
    } else if (nAction == kActionHold && nKey == kKeyPinOrHide) {
      PinOrHide();
    } else {
      ShowForKey(nSource);
    }
  } else if (nKey == kKeyPinOrHide && nAction == kActionHold) {
    PinOrHide();
  } else {
    ShowForKeyAndRedraw(nSource);
  }
}

void CVornGUIDlg::ApplySystemEventData(const SystemEventData& event) {
  const int nSource = g_guiAudioData.m_nSource;
  if (event.m_nConsumed == 0) ActOnKey(nSource, event.m_byKey, event.m_nAction);
  KillAutoReturnIfBusy(nSource);
}

void CVornGUIDlg::ApplyModuleIdentified(const ModuleInfo& identity) {
  m_moduleIdentity = identity;
  OnFirmwareCheck();
}

int CVornGUIDlg::OnClimateTempData(ClimateData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyClimateTempData); }
int CVornGUIDlg::OnClimateStatusData(ClimateData* pData) {
  return HandOver(pData, &CVornGUIDlg::ApplyClimateStatusData);
}
int CVornGUIDlg::OnClimateClockData(ClimateData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyClimateClockData); }
int CVornGUIDlg::OnModuleStatusData(ModuleInfo* pData) { return HandOver(pData, &CVornGUIDlg::ApplyModuleStatusData); }
// The key event is acted on as the display database holds it now; the main
// window's own key-event record keeps its initial values.
int CVornGUIDlg::OnSystemEventData(SystemEventData* pData) {
  return HandOver(pData, &CVornGUIDlg::ApplySystemEventData);
}

int CVornGUIDlg::OnReserved() { return 0; }

// The identification as the display database holds it now: the firmware
// check and the update dialog read it on the GUI thread while the link
// thread may rewrite the display database's record.
void CVornGUIDlg::OnModuleIdentified() { HandOver(g_displayDB.GetModuleInfo(), &CVornGUIDlg::ApplyModuleIdentified); }
