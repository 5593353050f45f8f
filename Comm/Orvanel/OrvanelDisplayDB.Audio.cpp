// Audio mode, disc slots, sound settings, clock setting, play states and
// tuner.
#include "Comm/Orvanel/DigitText.h"
#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Platform/Core/Trace.h"

namespace {

BOOL IsDeckCode(int nSource, int nFirst) { return nSource >= nFirst && nSource <= nFirst + 5; }

int Bit(BYTE by, int nBit) { return (by >> nBit) & 1; }

// The one layout of the disc, USB and portable-player play states: the play
// time as "%02X%02X" of the two BCD bytes (a byte that is not BCD shows its
// hex digits), the track or file number, the source state (the disc has
// none) and the play mode.
void SetPlayState(const BYTE* p, CString& strTime, WORD& wNumber, int* pnState, int& nPlayMode) {
  CDigitText().Hex(p[1] >> 4).Hex(p[1]).Hex(p[2] >> 4).Hex(p[2]).AssignTo(strTime);
  wNumber = p[7];
  if (pnState != nullptr) {
    *pnState = p[5];
  }
  nPlayMode = p[4];
}

}  // namespace

void COrvanelDisplayDB::GetStatusText(BYTE byCode, int nDisc, const CString& strName, BOOL bWithDiscNumber,
                                      CString& strLine1, CString& strLine2) {
  strLine1.Empty();
  strLine2.Empty();
  // The disc texts that carry the disc number only for the deck that has
  // slots.
  auto discText = [&](LPCTSTR pszText) {
    if (bWithDiscNumber) {
      strLine1.Format(L"%s %d", pszText, nDisc);
    } else {
      strLine1 = pszText;
    }
  };
  switch (byCode) {
    case 0x00: break;
    case 0x01: discText(L"LOADING DISC"); break;
    case 0x02: discText(L"READING DISC"); break;
    case 0x03: discText(L"EJECT DISC"); break;
    case 0x04: discText(L"INSERT DISC"); break;
    case 0x05: strLine1 = L"WAIT"; break;
    case 0x06: strLine1 = L"DISC CHECK"; break;
    case 0x07: strLine1.Format(L"CHANGE DISC %d", nDisc); break;
    case 0x08: strLine1 = L"NO DISC"; break;
    case 0x09: strLine1 = L"DISC FULL"; break;
    case 0x10: strLine1 = L"READING USB"; break;
    case 0x20: strLine1 = L"NO SONG"; break;
    case 0x21: strLine1 = L"NO FILE"; break;
    case 0x22: strLine1 = L"NOT SUPPORT"; break;
    case 0x23:
      strLine1 = L"LOADING IPOD";
      strLine2 = L"FOLDER ▲▼ : MENU";
      break;
    case 0x24: strLine1 = L"NO MEMORY"; break;
    case 0x25: strLine1 = L"MEMORY FULL"; break;
    case 0x26: strLine1 = L"EMPTY USB"; break;
    case 0x30: strLine1 = L"ADD MEMO X"; break;
    case 0x31: strLine1 = L"DELETE MEMO X"; break;
    case 0x32: strLine1 = L"DELETE ALL MEMORY"; break;
    case 0x40: strLine1 = L"NO MEDIA"; break;
    case 0x41: strLine1 = L"NO AUX"; break;
    case 0x42: strLine1 = L"DISCONNECT"; break;
    case 0x50: strLine1 = L"NOT READY"; break;
    case 0x51: strLine1 = L"CHECK ANTENNA"; break;
    case 0x52: strLine1 = L"UPDATING"; break;
    case 0x53: strLine1 = L"NO SIGNAL"; break;
    case 0x54: strLine1 = L"LOADING"; break;
    case 0x55: strLine1 = L"0FF AIR"; break;
    case 0x56: strLine1 = L"CHANNEL UNAVAILABLE"; break;
    case 0x57: strLine1 = L"NO TITLE INFO"; break;
    case 0x58: strLine1 = L"NOT FOUND"; break;
    case 0x59: strLine1 = L"LOADING XM"; break;
    case 0x60: strLine1 = L"INITIALIZE ERROR"; break;
    case 0x70: strLine1 = L"MECHA ERROR"; break;
    case 0x80: strLine1 = L"READING ERROR"; break;
    case 0x81: strLine1 = L"DISC ERROR"; break;
    case 0xB0: strLine1 = L"휴대폰이 등록되었습니다."; break;
    case 0xB1: strLine1 = L"등록폰 삭제 후 재등록하세요."; break;
    case 0xB2: strLine1 = L"등록 모드 취소"; break;
    case 0xB3:
      strLine1 = strName;
      strLine2 = L"연결 중";
      break;
    case 0xB4: strLine1 = L"연결 성공"; break;
    case 0xB5: strLine1 = L"연결 실패"; break;
    case 0xB6: strLine1 = L"통화 종료"; break;
    case 0xB7: strLine1 = L"비밀 통화"; break;
    case 0xB8: strLine1 = L"수신 거부"; break;
    case 0xB9: strLine1 = L"정차 후 사용하세요."; break;
    case 0xBA: strLine1 = L"초기화 되었습니다."; break;
    case 0xBB: strLine1 = L"휴대폰 등록 후 사용하세요."; break;
    case 0xBC: strLine1 = L"휴대폰 연결 후 사용하세요."; break;
    case 0xBD:
      strLine1 = strName;
      strLine2 = L"연결 우선 순위 변경";
      break;
    case 0xBE:
      strLine1 = strName;
      strLine2 = L"등록 해제";
      break;
    case 0xC0: strLine1 = L"블루투스 시스템 설정"; break;
    case 0xC1: strLine1 = L"블루투스 시스템 해제"; break;
    default: TRACE(L"Message Display Value : %02X\r\n", byCode); break;
  }
}

void FormatFrequency(int nBand, BYTE byP1, BYTE byP2, CString& strText) {
  strText.Empty();
  if (nBand == 1) {
    const int nChannel = byP1 * 16 + (byP2 >> 4);
    strText.Format(L"%d", 531 + (nChannel * 9) / 8);
  } else if (nBand == 2 || nBand == 3) {
    strText.Format(L"%.1f", (byP1 + 875.0) / 10.0);
  }
}

BOOL COrvanelDisplayDB::OnRecv3006(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  rec.m_byPrevStatusCode = rec.m_byStatusCode != p[3] ? rec.m_byStatusCode : 0;
  rec.m_byStatusCode = p[3];
  // The status text follows the deck type that the earlier messages left.
  const BOOL bWithDiscNumber = rec.m_nDeckType == 0;
  GetStatusText(rec.m_byStatusCode, rec.m_nCurrentDisc, PhoneName(), bWithDiscNumber, rec.m_strStatusLine1,
                rec.m_strStatusLine2);

  // The stored code never holds 0x70..0x75, so such a code always counts as
  // a change of source.
  if (p[0] != rec.m_nSource) {
    rec.m_nPrevSource = rec.m_nSource;
  }
  rec.m_nSource = p[0];
  if (IsDeckCode(rec.m_nSource, 0x70)) {
    rec.m_nDeckType = 1;
    rec.m_nSource += 0x10;
  } else if (IsDeckCode(rec.m_nSource, 0x80)) {
    rec.m_nDeckType = 0;
  }

  rec.m_nSetupItem = p[6] & 0x0F;
  rec.m_nSetupFocus = p[6] & 0xF0;
  rec.m_nSetupSelection = p[7] & 0x0F;
  rec.m_nAuxConnected = Bit(p[5], 6);
  const int nOverlay = p[2] & 0xF0;
  rec.m_nVolumeShown = nOverlay == 0x10 ? 1 : 0;
  rec.m_nMute = nOverlay == 0x40 ? 1 : 0;
  rec.m_nMicMute = nOverlay == 0x60 ? 1 : 0;
  Notify(&IDisplayDBSink::OnAudioModeData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3007(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  rec.m_nCurrentDisc = p[0];
  for (int i = 0; i < 4; ++i) {
    rec.m_nDiscLoaded[i] = Bit(p[2], 2 * i);
  }
  for (int i = 0; i < 2; ++i) {
    rec.m_nDiscLoaded[4 + i] = Bit(p[3], 2 * i);
  }
  Notify(&IDisplayDBSink::OnDiscSlotData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3028(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  rec.m_nVolume = p[0] / 4;
  rec.m_nBalance = p[1] - 10;
  rec.m_nFader = 10 - p[2];
  rec.m_nBass = p[3] - 10;
  rec.m_nMiddle = p[4] - 10;
  rec.m_nTreble = p[5] - 10;
  rec.m_nSoundFlags = p[6] & 0xF0;
  rec.m_nAvc = (p[6] & 0x0F) == 1 ? 1 : 0;
  rec.m_nScroll = (p[7] & 0x0F) == 1 ? 1 : 0;
  Notify(&IDisplayDBSink::OnSoundSettingData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3029(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  rec.m_nClock24h = Bit(p[0], 7);
  const int nHour = (p[0] >> 2) & 0x1F;
  const int nMinute = (p[0] & 0x03) * 16 + (p[1] >> 4);
  rec.m_nClockEdit = p[1] & 0x0F;
  CDigitText().TwoDigits(nHour).TwoDigits(nMinute).AssignTo(rec.m_strClock);
  Notify(&IDisplayDBSink::OnClockData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3111(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  SetPlayState(p, rec.m_strTimeDisc, rec.m_wDiscTrack, nullptr, rec.m_nDiscPlayMode);
  Notify(&IDisplayDBSink::OnDiscPlayData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3104(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  SetPlayState(p, rec.m_strTimeUsb, rec.m_wUsbFile, &rec.m_nUsbState, rec.m_nUsbPlayMode);
  Notify(&IDisplayDBSink::OnUsbPlayData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3103(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  SetPlayState(p, rec.m_strTimeIpod, rec.m_wIpodFile, &rec.m_nIpodState, rec.m_nIpodPlayMode);
  Notify(&IDisplayDBSink::OnIpodPlayData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3107(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  rec.m_nBand = p[0] & 0x0F;
  rec.m_nPreset = p[0] >> 4;
  rec.m_nStereo = p[3];
  if (Bit(p[2], 3)) {
    rec.m_nPreset = 8;
    rec.m_nBsm = 1;
  } else {
    rec.m_nBsm = 0;
  }
  FormatFrequency(rec.m_nBand, p[1], p[2], rec.m_strFrequency);
  Notify(&IDisplayDBSink::OnTunerData, &rec);
  return TRUE;
}
