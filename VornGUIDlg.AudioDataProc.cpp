// The audio callbacks of the display database (slots 0 to 9). On the link
// thread each one copies the record and hands the copy to the GUI thread,
// which writes it into the main window's audio record.
#include "VornGUIDlg.h"

void CVornGUIDlg::ApplyAudioData(const AudioData& data) { g_guiAudioData = data; }

int CVornGUIDlg::OnSoundSettingData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnAudioModeData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnDiscPlayData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnTextInfoData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnUsbPlayData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnDiscSlotData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnTunerData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnIpodPlayData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnClockData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
int CVornGUIDlg::OnPhoneData(AudioData* pData) { return HandOver(pData, &CVornGUIDlg::ApplyAudioData); }
