// ATL's time value: seconds since the epoch, read in local time.
#pragma once

#include <ctime>

class CTime {
 public:
  CTime() : m_time(0) {}
  explicit CTime(time_t time) : m_time(time) {}
  CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) {
    std::tm parts{};
    parts.tm_year = nYear - 1900;
    parts.tm_mon = nMonth - 1;
    parts.tm_mday = nDay;
    parts.tm_hour = nHour;
    parts.tm_min = nMin;
    parts.tm_sec = nSec;
    parts.tm_isdst = -1;
    m_time = std::mktime(&parts);
  }
  static CTime GetCurrentTime() { return CTime(std::time(nullptr)); }
  time_t GetTime() const { return m_time; }
  int GetHour() const { return Local().tm_hour; }
  int GetMinute() const { return Local().tm_min; }
  int GetSecond() const { return Local().tm_sec; }
  bool operator==(const CTime& other) const { return m_time == other.m_time; }
  bool operator!=(const CTime& other) const { return m_time != other.m_time; }

 private:
  std::tm Local() const {
    std::tm parts{};
    localtime_r(&m_time, &parts);
    return parts;
  }
  time_t m_time;
};
