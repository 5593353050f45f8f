// The display database: decodes every message of the controller module into
// the display database's vehicle-state records and tells the main window what
// changed. Display messages are ignored until the module has identified itself
// as the model this build is made for.
#pragma once

#include "Comm/Orvanel/TextAssembly.h"
#include "Comm/Orvanel/VehicleData.h"
#include "Comm/Orvanel/VehicleSinks.h"
#include "Comm/Orvanel/VehicleTables.h"
#include "Platform/Core/CString.h"
#include "Platform/Core/WinTypes.h"

// Ids of the module's messages.
enum : WORD {
  MSG_MODULE_VERSION = 0x2000,
  MSG_MODULE_STATUS = 0x2001,
  MSG_SYSTEM_EVENT = 0x2003,
  MSG_MODULE_IDENTITY = 0x2009,
  MSG_AUDIO_MODE = 0x3006,
  MSG_DISC_SLOTS = 0x3007,
  MSG_SOUND_SETTINGS = 0x3028,
  MSG_CLOCK = 0x3029,
  MSG_IGNORED = 0x3071,
  MSG_PHONE_STATE = 0x3102,
  MSG_IPOD_PLAY = 0x3103,
  MSG_USB_PLAY = 0x3104,
  MSG_TUNER = 0x3107,
  MSG_DISC_PLAY = 0x3111,
  MSG_SET_TEMP = 0x3131,
  MSG_CLIMATE_STATUS = 0x3132,
  MSG_TEXT_INFO = 0x3480,
  MSG_OUTSIDE_TEMP = 0x3501,
  MSG_CLIMATE_CLOCK = 0x3502,
};

// The identity payload's ranges: they guard the table lookups.
BOOL IsValidModuleIdentity(const BYTE* pPayload);
CString GetMakerName(int nIndex);
CString GetVehicleName(int nIndex);

// The tuner's frequency text: kHz for AM (band 1), MHz with one decimal for
// FM (bands 2 and 3), empty for any other band.
void FormatFrequency(int nBand, BYTE byP1, BYTE byP2, CString& strText);

// Set temperature in degrees of the unit; 0.0 shows LOW, 9999.0 HIGH.
double ConvertSetTemp(int nUnit, BYTE byCelsiusCode, BYTE byFahrenheitCode);
// Outside temperature in whole degrees of the unit; -99 not available.
int ConvertOutsideTemp(BYTE byRaw, BYTE byUnit);
int OutsideTempFromRaw(BYTE byRaw);

class COrvanelDisplayDB : public IVehicleMessageSink {
 public:
  COrvanelDisplayDB();
  virtual ~COrvanelDisplayDB();
  COrvanelDisplayDB(const COrvanelDisplayDB&) = delete;
  COrvanelDisplayDB& operator=(const COrvanelDisplayDB&) = delete;

  // Does not reset the identification.
  void SetSink(IDisplayDBSink* pSink) { m_pSink = pSink; }
  // Returns TRUE for every id. A payload shorter than its message's layout is
  // dropped whole.
  BOOL OnMessage(WORD wId, const BYTE* pPayload, int nLength) override;
  ModuleInfo* GetModuleInfo() const { return &g_dbModuleInfo; }
  BOOL IsIdentified() const { return m_bIdentified; }
  const CTextAssembly& GetTextAssembly() const { return m_text; }

  static void GetStatusText(BYTE byCode, int nDisc, const CString& strName, BOOL bWithDiscNumber,
                            CString& strLine1, CString& strLine2);
  static void DecodePhoneState(BYTE byState, const CString& strName, CString& strStatus, CString& strDetail,
                               int& nActive);

 private:
  struct Handler {
    WORD wId;
    // The bytes the layout reads (highest byte read plus one).
    int nMinLength;
    // Handled only once the module has identified itself.
    BOOL bGated;
    BOOL (COrvanelDisplayDB::*pfnHandler)(const BYTE* pPayload);
  };
  static const Handler s_handlers[];

  // Calls one sink operation with its arguments, when there is a sink.
  template <typename Result, typename... Args>
  void Notify(Result (IDisplayDBSink::*pfnOperation)(Args...), Args... args) {
    if (m_pSink != nullptr) (m_pSink->*pfnOperation)(args...);
  }

  BOOL OnRecv2000(const BYTE* pPayload);
  BOOL OnRecv2001(const BYTE* pPayload);
  BOOL OnRecv2003(const BYTE* pPayload);
  BOOL OnRecv2009(const BYTE* pPayload);
  BOOL OnRecv3006(const BYTE* pPayload);
  BOOL OnRecv3007(const BYTE* pPayload);
  BOOL OnRecv3028(const BYTE* pPayload);
  BOOL OnRecv3029(const BYTE* pPayload);
  BOOL OnRecv3102(const BYTE* pPayload);
  BOOL OnRecv3103(const BYTE* pPayload);
  BOOL OnRecv3104(const BYTE* pPayload);
  BOOL OnRecv3107(const BYTE* pPayload);
  BOOL OnRecv3111(const BYTE* pPayload);
  BOOL OnRecv3131(const BYTE* pPayload);
  BOOL OnRecv3132(const BYTE* pPayload);
  BOOL OnRecv3480(const BYTE* pPayload);
  BOOL OnRecv3501(const BYTE* pPayload);
  BOOL OnRecv3502(const BYTE* pPayload);

  // The phone name of the status and phone texts: the first list entry.
  static const CString& PhoneName();
  void AddTextByte(BYTE by);

  IDisplayDBSink* m_pSink;
  CTextAssembly m_text;
  BOOL m_bIdentified;
};

extern COrvanelDisplayDB g_displayDB;
// The ids of the display database's two registered window messages.
extern const UINT g_uDisplayDBMessages[2];
