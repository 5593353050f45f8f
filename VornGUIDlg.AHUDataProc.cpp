// The climate, module and key callbacks of the display database (slots 10
// to 16). On the link thread each one copies its record and hands the copy
// to the GUI thread, which writes it into the main window's record.
#include "VornGUIDlg.h"

void CVornGUIDlg::ApplyClimateData(const ClimateData& data) { g_guiClimateData = data; }

void CVornGUIDlg::ApplyModuleInfo(const ModuleInfo& data) { g_guiModuleInfo = data; }

int CVornGUIDlg::OnClimateTempData(ClimateData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyClimateData); }
int CVornGUIDlg::OnClimateStatusData(ClimateData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyClimateData); }
int CVornGUIDlg::OnClimateClockData(ClimateData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyClimateData); }
int CVornGUIDlg::OnModuleStatusData(ModuleInfo* pData) { return HandOver(pData, &CVornGUIDlg::ApplyModuleInfo); }
// The key-event record stays the display database's; the main window's
// own key-event record keeps its initial values.
int CVornGUIDlg::OnSystemEventData(SystemEventData*) { return 1; }

int CVornGUIDlg::OnReserved() { return 0; }

void CVornGUIDlg::OnModuleIdentified() {}
