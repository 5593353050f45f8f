// The identification gate, the identity decoding and the build tables.
#include <cwchar>

#include "Tests/Comm/DisplayDBFixture.h"

namespace {

using Calls = std::vector<std::string>;

TEST_F(DisplayDBTest, DisplayMessagesWaitForTheExpectedModuleButStatusPassesAtOnce) {
  Send(MSG_AUDIO_MODE, {0x01, 0, 0x10, 0x05, 0, 0x40, 0x23, 0x02});
  Send(MSG_SYSTEM_EVENT, {0, 7, 2});
  Send(MSG_MODULE_STATUS, {125, 0, 0, 0, 0, 1, 0xE8, 0x03});
  EXPECT_EQ(m_sink.Calls(), Calls{"ModuleStatus"});
  EXPECT_EQ(g_dbAudioData.m_nSource, 0);
  EXPECT_EQ(g_dbAudioData.m_nSetupItem, 1);
  EXPECT_EQ(g_dbSystemEventData.m_byKey, 0);
  EXPECT_DOUBLE_EQ(g_dbModuleInfo.m_dVoltage, 12.5);
  EXPECT_EQ(g_dbModuleInfo.m_nIllumination, 1);
  EXPECT_EQ(g_dbModuleInfo.m_nDimmerLevel, 1000);

  Identify();
  Send(MSG_AUDIO_MODE, {0x01, 0, 0, 0, 0, 0, 0x01, 0});
  EXPECT_EQ(m_sink.Calls(), Calls{"AudioMode"});
  EXPECT_EQ(g_dbAudioData.m_nSource, 0x01);
}

TEST_F(DisplayDBTest, EveryDisplayMessageWaitsForTheIdentity) {
  // Eight bytes serve every layout; as a text frame they hold a whole text.
  const std::vector<BYTE> payload = {0x10, 6, 1, 2, 3, 4, 5, 6};
  const struct {
    WORD wId;
    const char* pszCall;
  } cases[] = {
      {MSG_AUDIO_MODE, "AudioMode"},         {MSG_DISC_SLOTS, "DiscSlot"},       {MSG_SOUND_SETTINGS, "SoundSetting"},
      {MSG_CLOCK, "Clock"},                  {MSG_PHONE_STATE, "Phone"},         {MSG_IPOD_PLAY, "IpodPlay"},
      {MSG_USB_PLAY, "UsbPlay"},             {MSG_TUNER, "Tuner"},               {MSG_DISC_PLAY, "DiscPlay"},
      {MSG_SET_TEMP, "ClimateStatus"},       {MSG_CLIMATE_STATUS, "ClimateStatus"}, {MSG_TEXT_INFO, "TextInfo"},
      {MSG_OUTSIDE_TEMP, "ClimateTemp"},     {MSG_CLIMATE_CLOCK, "ClimateClock"}, {MSG_SYSTEM_EVENT, "SystemEvent"},
  };
  for (const auto& test : cases) {
    Send(test.wId, payload);
  }
  EXPECT_TRUE(m_sink.Calls().empty());
  EXPECT_FALSE(m_db.GetTextAssembly().IsCollecting());

  Identify();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.pszCall);
    Send(test.wId, payload);
    EXPECT_EQ(m_sink.Calls(), Calls{test.pszCall});
    m_sink.Clear();
  }
}

TEST_F(DisplayDBTest, MatchingIdentityFillsModuleInfoAndOpensTheGate) {
  Send(MSG_MODULE_IDENTITY, {EXPECTED_MODULE_MAKER, EXPECTED_MODULE_NUMBER, EXPECTED_MODULE_VEHICLE, 0,
                             EXPECTED_MODULE_LETTER, EXPECTED_MODULE_VEHICLE_DETAIL, 0, 14});
  EXPECT_TRUE(m_db.IsIdentified());
  EXPECT_EQ(m_sink.Calls(), Calls{"ModuleIdentified"});
  const ModuleInfo* pInfo = m_db.GetModuleInfo();
  EXPECT_EQ(pInfo, &g_dbModuleInfo);
  EXPECT_EQ(pInfo->m_strVersion, L"1.4");
  EXPECT_EQ(pInfo->m_strModel, L"HN07-SRD-A");
  EXPECT_EQ(pInfo->m_strModelDetail, L"SR");
  EXPECT_EQ(pInfo->m_nMakerCode, EXPECTED_MODULE_MAKER);
  EXPECT_EQ(pInfo->m_nNumber, EXPECTED_MODULE_NUMBER);
  EXPECT_EQ(pInfo->m_nVehicleCode, EXPECTED_MODULE_VEHICLE_DETAIL);
}

TEST_F(DisplayDBTest, LaterMismatchClosesTheGateButStillReports) {
  Identify();
  // Row 39 is "_Z1": fill characters go at both ends.
  Send(MSG_MODULE_IDENTITY, {1, 3, 5, 0, 'B', 39, 0, 0});
  EXPECT_FALSE(m_db.IsIdentified());
  EXPECT_EQ(m_sink.Calls(), Calls{"ModuleIdentified"});
  EXPECT_EQ(g_dbModuleInfo.m_strModel, L"OV03-CMX-B");
  EXPECT_EQ(g_dbModuleInfo.m_strModelDetail, L"Z1");
  EXPECT_EQ(g_dbModuleInfo.m_strVersion, L"0.0");
  m_sink.Clear();
  Send(MSG_CLOCK, {0xB1, 0xE2});
  EXPECT_TRUE(m_sink.Calls().empty());
  EXPECT_EQ(g_dbAudioData.m_strClock, L"0000");
}

TEST_F(DisplayDBTest, RejectedIdentitiesChangeNothing) {
  struct Case {
    const char* pszWhy;
    std::vector<BYTE> payload;
  };
  const Case cases[] = {
      {"maker 23", {23, 7, 12, 0, 'A', 13, 0, 14}},
      {"vehicle 45", {4, 7, 45, 0, 'A', 13, 0, 14}},
      {"vehicle high byte", {4, 7, 12, 1, 'A', 13, 0, 14}},
      {"detail vehicle 45", {4, 7, 12, 0, 'A', 45, 0, 14}},
      {"detail high byte", {4, 7, 12, 0, 'A', 13, 1, 14}},
      {"short payload", {4, 7, 12, 0, 'A', 14, 0}},
  };
  Identify();
  g_dbModuleInfo.m_strVersion = L"kept";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszWhy);
    Send(MSG_MODULE_IDENTITY, c.payload);
    EXPECT_TRUE(m_db.IsIdentified());
    EXPECT_TRUE(m_sink.Calls().empty());
    EXPECT_EQ(g_dbModuleInfo.m_strVersion, L"kept");
  }
}

TEST_F(DisplayDBTest, ModelNumberOfThreeDigitsNeverMatches) {
  Send(MSG_MODULE_IDENTITY, {EXPECTED_MODULE_MAKER, 107, EXPECTED_MODULE_VEHICLE, 0, 'A',
                             EXPECTED_MODULE_VEHICLE_DETAIL, 0, 14});
  EXPECT_FALSE(m_db.IsIdentified());
  EXPECT_EQ(g_dbModuleInfo.m_strModel, L"HN107-SRD-A");
}

TEST_F(DisplayDBTest, IgnoredAndUnknownIdsHaveNoEffectInEitherState) {
  for (int nPass = 0; nPass < 2; ++nPass) {
    Send(MSG_IGNORED, {1, 2, 3, 4, 5, 6, 7, 8});
    Send(MSG_MODULE_VERSION, {1, 2, 3, 4, 5, 6, 7, 8});
    Send(0x1234, {1, 2, 3});
    Send(MSG_MODULE_VERSION, std::vector<BYTE>{});
    EXPECT_TRUE(m_sink.Calls().empty());
    EXPECT_EQ(m_db.IsIdentified(), nPass == 1);
    if (nPass == 0) {
      Identify();
    }
  }
}

TEST_F(DisplayDBTest, WithoutSinkRecordsStillChange) {
  m_db.SetSink(nullptr);
  Send(MSG_MODULE_IDENTITY, {EXPECTED_MODULE_MAKER, EXPECTED_MODULE_NUMBER, EXPECTED_MODULE_VEHICLE, 0, 'A',
                             EXPECTED_MODULE_VEHICLE_DETAIL, 0, 14});
  Send(MSG_SYSTEM_EVENT, {0, 9, 3});
  EXPECT_EQ(g_dbSystemEventData.m_byKey, 9);
  EXPECT_TRUE(m_sink.Calls().empty());
}

TEST(DisplayDBNames, OutOfRangeIndexesGiveNotAvailable) {
  EXPECT_EQ(GetMakerName(-1), L"N/A");
  EXPECT_EQ(GetMakerName(0), L"N/A");
  EXPECT_EQ(GetMakerName(EXPECTED_MODULE_MAKER), L"Hanul Motors");
  EXPECT_EQ(GetMakerName(23), L"N/A");
  EXPECT_EQ(GetVehicleName(44), L"Tusk");
  EXPECT_EQ(GetVehicleName(45), L"N/A");
}

TEST(DisplayDBTables, RowsHaveTheirWidthsAndTheExpectedIdIsFormedFromThem) {
  for (int i = 0; i < MAKER_CODE_COUNT; ++i) {
    ASSERT_NE(g_szMakerCodes[i], nullptr);
    ASSERT_NE(g_szMakerNames[i], nullptr);
    EXPECT_EQ(std::wcslen(g_szMakerCodes[i]), 2u) << i;
  }
  EXPECT_EQ(g_szMakerCodes[MAKER_CODE_COUNT], nullptr);
  EXPECT_EQ(g_szMakerNames[MAKER_CODE_COUNT], nullptr);
  for (int i = 0; i < VEHICLE_CODE_COUNT; ++i) {
    ASSERT_NE(g_szVehicleCodes[i], nullptr);
    ASSERT_NE(g_szVehicleNames[i], nullptr);
    EXPECT_EQ(std::wcslen(g_szVehicleCodes[i]), 3u) << i;
  }
  EXPECT_EQ(g_szVehicleCodes[VEHICLE_CODE_COUNT], nullptr);
  EXPECT_EQ(g_szVehicleNames[VEHICLE_CODE_COUNT], nullptr);
  EXPECT_STREQ(g_szMakerCodes[0], L"__");
  EXPECT_STREQ(g_szVehicleCodes[0], L"___");
  CString strId;
  strId.Format(L"%s-%02d-%s-%s", g_szMakerCodes[EXPECTED_MODULE_MAKER], EXPECTED_MODULE_NUMBER,
               g_szVehicleCodes[EXPECTED_MODULE_VEHICLE], g_szVehicleCodes[EXPECTED_MODULE_VEHICLE_DETAIL]);
  EXPECT_EQ(strId, g_szExpectedModuleId);
  EXPECT_EQ(strId.GetLength(), 13);
}

}  // namespace
