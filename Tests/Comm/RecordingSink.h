// A display-database sink that records the name of every callback in order,
// for the decoder, link and fuzz tests.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Comm/Orvanel/VehicleSinks.h"

class CRecordingSink : public IDisplayDBSink {
 public:
  int OnSoundSettingData(AudioData*) override { return Note("SoundSetting"); }
  int OnAudioModeData(AudioData*) override { return Note("AudioMode"); }
  int OnDiscPlayData(AudioData*) override { return Note("DiscPlay"); }
  int OnTextInfoData(AudioData*) override { return Note("TextInfo"); }
  int OnUsbPlayData(AudioData*) override { return Note("UsbPlay"); }
  int OnDiscSlotData(AudioData*) override { return Note("DiscSlot"); }
  int OnTunerData(AudioData*) override { return Note("Tuner"); }
  int OnIpodPlayData(AudioData*) override { return Note("IpodPlay"); }
  int OnClockData(AudioData*) override { return Note("Clock"); }
  int OnPhoneData(AudioData*) override { return Note("Phone"); }
  int OnClimateTempData(ClimateData*) override { return Note("ClimateTemp"); }
  int OnClimateStatusData(ClimateData*) override { return Note("ClimateStatus"); }
  int OnClimateClockData(ClimateData*) override { return Note("ClimateClock"); }
  int OnModuleStatusData(ModuleInfo*) override { return Note("ModuleStatus"); }
  int OnSystemEventData(SystemEventData*) override { return Note("SystemEvent"); }
  int OnReserved() override { return Note("Reserved"); }
  void OnModuleIdentified() override { Note("ModuleIdentified"); }

  std::vector<std::string> Calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
  }

 private:
  int Note(const char* pszName) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.emplace_back(pszName);
    return 1;
  }

  mutable std::mutex m_mutex;
  std::vector<std::string> m_calls;
};
