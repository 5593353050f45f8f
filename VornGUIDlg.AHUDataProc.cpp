// The climate, module and key callbacks of the display database (slots 10
// to 16). On the link thread each one copies its record and hands the copy
// to the GUI thread, which redraws or shows the climate bar, tells the
// navigation program of the lamps, turns key events into window switches
// and commands, and runs the firmware check at each identification.
#include "Comm/Orvanel/AudioSources.h"
#include "Platform/Core/Trace.h"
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
  if (data.m_nOutsideTemp != old.m_nOutsideTemp) {
    m_drawMain.InvalidateOutsideTemp();
    m_drawMain.InvalidateBarOutsideTemp();
  }
  if (data.m_nTempUnit != old.m_nTempUnit) {
    m_drawMain.InvalidateOutsideTemp();
    m_drawMain.InvalidateSetTemp();
    m_drawMain.InvalidateBarOutsideTemp();
    m_drawMain.InvalidateBarSetTemp();
  }
}

void CVornGUIDlg::ApplyClimateStatusData(const ClimateData& data) {
  const ClimateData old = g_guiClimateData;
  g_guiClimateData = data;
  if (!m_bDisplayEnabled || m_bLongPress) return;
  // With AUTO on the module changes fan, A/C and airflow by itself: they are
  // redrawn but do not bring the bar up.
  const BOOL bManual = data.m_nAuto == 0;
  BOOL bVisible = FALSE;
  if (data.m_nFanLevel != old.m_nFanLevel) {
    m_drawMain.InvalidateFanLevel();
    m_drawMain.InvalidateBarFanLevel();
    bVisible = bVisible || bManual;
  }
  if (data.m_nAc != old.m_nAc) {
    m_drawMain.InvalidateAutoAC();
    m_drawMain.InvalidateClimate();
    m_drawMain.InvalidateBarAutoAC();
    m_drawMain.InvalidateBarClimate();
    bVisible = bVisible || bManual;
  }
  if (data.m_nAirflow != old.m_nAirflow) {
    m_drawMain.InvalidateAirflow();
    m_drawMain.InvalidateBarAirflow();
    bVisible = bVisible || bManual;
  }
  if (data.m_dSetTemp != old.m_dSetTemp) {
    m_drawMain.InvalidateSetTemp();
    m_drawMain.InvalidateBarSetTemp();
    bVisible = TRUE;
  }
  if (data.m_nAuto != old.m_nAuto) {
    m_drawMain.InvalidateAutoAC();
    m_drawMain.InvalidateClimate();
    m_drawMain.InvalidateBarAutoAC();
    m_drawMain.InvalidateBarClimate();
    bVisible = TRUE;
  }
  if (data.m_nDisplayState != old.m_nDisplayState) {
    m_drawMain.InvalidateSetTemp();
    m_drawMain.InvalidateFanLevel();
    m_drawMain.InvalidateOutsideTemp();
    m_drawMain.InvalidateAirflow();
    m_drawMain.InvalidateAutoAC();
    m_drawMain.InvalidateClimate();
    m_drawMain.InvalidateBarSetTemp();
    m_drawMain.InvalidateBarFanLevel();
    m_drawMain.InvalidateBarOutsideTemp();
    m_drawMain.InvalidateBarAirflow();
    m_drawMain.InvalidateBarAutoAC();
    m_drawMain.InvalidateBarClimate();
    bVisible = TRUE;
  }
  if (bVisible) {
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
