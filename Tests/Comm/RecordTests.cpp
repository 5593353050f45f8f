// Initial values and the copies of the vehicle-state records.
#include <gtest/gtest.h>

#include "Comm/Orvanel/VehicleData.h"

namespace {

TEST(VehicleRecords, StartWithTheValuesThatMeanNothingReported) {
  const AudioData audio;
  EXPECT_EQ(audio.m_nDeckType, -1);
  EXPECT_EQ(audio.m_nSource, 0);
  EXPECT_EQ(audio.m_nTreble, -20);
  EXPECT_EQ(audio.m_nBass, -20);
  EXPECT_EQ(audio.m_nMiddle, -20);
  EXPECT_EQ(audio.m_nStereo, 255);
  EXPECT_EQ(audio.m_nPhoneIdle, 1);
  EXPECT_EQ(audio.m_nCurrentDisc, 1);
  EXPECT_EQ(audio.m_nSetupItem, 1);
  EXPECT_EQ(audio.m_strClock, L"0000");
  EXPECT_EQ(audio.m_strTimeDisc, L"0000");
  EXPECT_EQ(audio.m_strTimeUsb, L"0000");
  EXPECT_EQ(audio.m_strTimeIpod, L"0000");
  for (int n : audio.m_nDiscLoaded) {
    EXPECT_EQ(n, 0);
  }
  const ClimateData climate;
  EXPECT_EQ(climate.m_nOutsideTemp, -99);
  EXPECT_EQ(climate.m_nTempUnit, 1);
  EXPECT_EQ(climate.m_dSetTemp, 0.0);
  EXPECT_EQ(climate.m_nDisplayState, 0);
  EXPECT_EQ(climate.m_strClock, L"00:00");
  const ModuleInfo info;
  EXPECT_EQ(info.m_strVersion, L"N/A");
  EXPECT_EQ(info.m_strModel, L"N/A");
  EXPECT_EQ(info.m_strModelDetail, L"N/A");
  const SystemEventData event;
  EXPECT_EQ(event.m_nConsumed, 0);
  EXPECT_EQ(event.m_byKey, 0);
}

TEST(VehicleRecords, AudioCopyKeepsTheDeckTypeUntilOneIsReported) {
  AudioData src;
  src.m_nSource = 0x82;
  src.m_strTextLines[1] = L"track";
  src.m_strListItems[7] = L"phone";
  src.m_nDiscLoaded[5] = 1;
  AudioData dst;
  dst.m_nDeckType = 0;
  dst = src;
  EXPECT_EQ(dst.m_nDeckType, 0);
  EXPECT_EQ(dst.m_nSource, 0x82);
  EXPECT_EQ(dst.m_strTextLines[1], L"track");
  EXPECT_EQ(dst.m_strListItems[7], L"phone");
  EXPECT_EQ(dst.m_nDiscLoaded[5], 1);
  src.m_nDeckType = 1;
  dst = src;
  EXPECT_EQ(dst.m_nDeckType, 1);
}

TEST(VehicleRecords, ModuleCopyIsExact) {
  ModuleInfo src;
  src.m_strVersion = L"1.4";
  src.m_strModel = L"HN07-SRD-A";
  src.m_strModelDetail = L"SR";
  src.m_nMakerCode = 4;
  src.m_nNumber = 7;
  src.m_nVehicleCode = 13;
  src.m_dVoltage = 12.3;
  src.m_nIllumination = 1;
  src.m_nDimmerLevel = 65535;
  ModuleInfo dst;
  dst = src;
  EXPECT_EQ(dst.m_strVersion, L"1.4");
  EXPECT_EQ(dst.m_strModel, L"HN07-SRD-A");
  EXPECT_EQ(dst.m_strModelDetail, L"SR");
  EXPECT_EQ(dst.m_nMakerCode, 4);
  EXPECT_EQ(dst.m_nNumber, 7);
  EXPECT_EQ(dst.m_nVehicleCode, 13);
  EXPECT_EQ(dst.m_dVoltage, 12.3);
  EXPECT_EQ(dst.m_nIllumination, 1);
  EXPECT_EQ(dst.m_nDimmerLevel, 65535);
}

}  // namespace
