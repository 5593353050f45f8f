// Climate, module status and key event messages, and the temperature
// conversions.
#include <cmath>

#include "Comm/Orvanel/DigitText.h"
#include "Comm/Orvanel/OrvanelDisplayDB.h"

double ConvertSetTemp(int nUnit, BYTE byCelsiusCode, BYTE byFahrenheitCode) {
  constexpr double kLow = 0.0;
  constexpr double kHigh = 9999.0;
  if (nUnit == 1) {
    if (byCelsiusCode == 0) {
      return kLow;
    }
    return byCelsiusCode >= 30 ? kHigh : byCelsiusCode / 2.0 + 17.0;
  }
  if (nUnit == 2) {
    if (byFahrenheitCode == 0) {
      return kLow;
    }
    return byFahrenheitCode >= 28 ? kHigh : byFahrenheitCode + 62.0;
  }
  return kLow;
}

int OutsideTempFromRaw(BYTE byRaw) {
  if (byRaw == 0 || byRaw > 181) {
    return -99;
  }
  if (byRaw == 1) {
    return -39;
  }
  // The module's conversion in bands of nine raw values, each with its own
  // offset and rounding direction.
  struct Band {
    int nOffset;
    bool bRoundUp;
  };
  static const Band kBands[20] = {
      {39, true},  {39, false}, {38, true},  {38, false}, {37, true},  {37, false}, {36, true},
      {36, false}, {36, false}, {36, true},  {35, false}, {35, true},  {34, false}, {34, true},
      {33, false}, {33, true},  {32, false}, {32, true},  {31, false}, {31, true},
  };
  const Band& band = kBands[(byRaw - 2) / 9];
  const double dValue = byRaw / 2.0 - band.nOffset;
  return static_cast<int>(band.bRoundUp ? std::ceil(dValue) : std::floor(dValue));
}

int ConvertOutsideTemp(BYTE byRaw, BYTE byUnit) {
  if (byUnit == 1) {
    return OutsideTempFromRaw(byRaw);
  }
  if (byUnit == 2) {
    return byRaw - 41;
  }
  return -99;
}

BOOL COrvanelDisplayDB::OnRecv3131(const BYTE* p) {
  ClimateData& rec = g_dbClimateData;
  rec.m_dSetTemp = ConvertSetTemp(rec.m_nTempUnit, p[1], p[3]);
  Notify(&IDisplayDBSink::OnClimateStatusData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3132(const BYTE* p) {
  ClimateData& rec = g_dbClimateData;
  rec.m_nAirflow = p[0];
  if (p[7] >= 1 && p[7] <= 9) {
    rec.m_nFanLevel = p[7] - 1;
  }
  rec.m_nAuto = p[1] & 0x01;
  rec.m_nAc = p[2] & 0x0F;
  rec.m_nDisplayState = p[3] & 0x0F;
  Notify(&IDisplayDBSink::OnClimateStatusData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3501(const BYTE* p) {
  ClimateData& rec = g_dbClimateData;
  rec.m_nTempUnit = p[6];
  rec.m_nOutsideTemp = ConvertOutsideTemp(p[1], p[6]);
  Notify(&IDisplayDBSink::OnClimateTempData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv3502(const BYTE* p) {
  ClimateData& rec = g_dbClimateData;
  // "%d%d:%d%d" of the four nibbles: a nibble above 9 gives two digits.
  CDigitText().Decimal(p[0] >> 4).Decimal(p[0] & 0x0F).Char(L':').Decimal(p[1] >> 4).Decimal(p[1] & 0x0F).AssignTo(
      rec.m_strClock);
  Notify(&IDisplayDBSink::OnClimateClockData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv2001(const BYTE* p) {
  ModuleInfo& rec = g_dbModuleInfo;
  rec.m_dVoltage = p[0] / 10.0;
  rec.m_nIllumination = p[5] != 0 ? 1 : 0;
  rec.m_nDimmerLevel = p[6] | (p[7] << 8);
  Notify(&IDisplayDBSink::OnModuleStatusData, &rec);
  return TRUE;
}

BOOL COrvanelDisplayDB::OnRecv2003(const BYTE* p) {
  SystemEventData& rec = g_dbSystemEventData;
  rec.m_nConsumed = 0;
  rec.m_byKey = p[1];
  rec.m_nAction = p[2];
  Notify(&IDisplayDBSink::OnSystemEventData, &rec);
  return TRUE;
}
