// Phone state and the multi-frame texts that carry the phone and device
// names.
#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/TextMessageLayout.h"

void COrvanelDisplayDB::DecodePhoneState(BYTE byState, const CString& strName, CString& strStatus,
                                         CString& strDetail, int& nActive) {
  strStatus.Empty();
  strDetail.Empty();
  nActive = 0;
  const int nGroup = (byState >> 4) & 0x03;
  const int nDetail = byState & 0x0F;
  auto set = [&](LPCTSTR pszStatus, BOOL bWithName, int nNewActive) {
    strStatus = pszStatus;
    if (bWithName) {
      strDetail = strName;
    }
    nActive = nNewActive;
  };
  switch (nGroup) {
    case 0:
      if (nDetail >= 4 && nDetail <= 7) {
        set(L"전화가 왔습니다.", TRUE, 1);
      } else if (nDetail >= 8 && nDetail <= 11) {
        set(L"통화 중", TRUE, 1);
      } else if (nDetail == 12) {
        set(L"수신 거부", TRUE, 1);
      } else if (nDetail >= 13) {
        set(L"음성인식", FALSE, 0);
      }
      break;
    case 1:
      if (nDetail <= 3) {
        set(L"전화 연결 중", FALSE, 1);
      } else if (nDetail <= 7) {
        set(L"MUTE", FALSE, 0);
      } else if (nDetail <= 11) {
        set(L"통화 종료", FALSE, 0);
      } else {
        set(L"전화번호부", TRUE, 0);
      }
      break;
    case 2:
      if (nDetail >= 4 && nDetail <= 7) {
        set(L"전화번호", TRUE, 0);
      }
      break;
    default:
      if (nDetail >= 4 && nDetail <= 7) {
        set(L"전화 연결 중", FALSE, 1);
      }
      break;
  }
}

BOOL COrvanelDisplayDB::OnRecv3102(const BYTE* p) {
  AudioData& rec = g_dbAudioData;
  rec.m_nBtConnected = p[1] & 0x01;
  DecodePhoneState(p[2], PhoneName(), rec.m_strPhoneStatus, rec.m_strPhoneDetail, rec.m_nPhoneActive);
  rec.m_nPhoneIdle = p[2] == 0 ? 1 : 0;
  Notify(&IDisplayDBSink::OnPhoneData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3480(const BYTE* p) {
  int nFirstText = 1;
  if (p[0] == TEXT_FIRST_FRAME) {
    // A first frame always starts over; a text still under way is lost.
    m_text.Reset();
    m_text.Start(p[1]);
    nFirstText = 2;
  }
  for (int i = nFirstText; i < TEXT_FRAME_BYTES; ++i) {
    AddTextByte(p[i]);
  }
  return TRUE;
}

void COrvanelDisplayDB::AddTextByte(BYTE by) {
  // Bytes outside a text (continuations without a first frame, the filler of
  // a text's last frame) are not collected.
  if (!m_text.IsCollecting()) {
    return;
  }
  m_text.Append(by);
  if (!m_text.IsComplete()) {
    return;
  }
  m_text.Parse(m_text.GetLength(), &g_dbAudioData);
  Notify(&IDisplayDBSink::OnTextInfoData, &g_dbAudioData);
  m_text.Reset();
}
