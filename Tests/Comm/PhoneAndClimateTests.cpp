// Phone state, climate, outside temperature, module clock and key events.
#include "Tests/Comm/DisplayDBFixture.h"

namespace {

using Calls = std::vector<std::string>;

class GatedMessageTest : public DisplayDBTest {
 protected:
  void SetUp() override {
    DisplayDBTest::SetUp();
    Identify();
  }
};

TEST_F(GatedMessageTest, PhoneStateGroupsAndDetails) {
  g_dbAudioData.m_strListItems[0] = L"Mina";
  g_dbAudioData.m_nListCount = 1;
  struct Case {
    int nState;
    LPCWSTR pszStatus, pszDetail;
    int nActive, nIdle;
  };
  const Case cases[] = {
      {0x00, L"", L"", 0, 1},
      {0x03, L"", L"", 0, 0},
      {0x05, L"전화가 왔습니다.", L"Mina", 1, 0},
      {0xC5, L"전화가 왔습니다.", L"Mina", 1, 0},
      {0x09, L"통화 중", L"Mina", 1, 0},
      {0x0C, L"수신 거부", L"Mina", 1, 0},
      {0x0E, L"음성인식", L"", 0, 0},
      {0x10, L"전화 연결 중", L"", 1, 0},
      {0x16, L"MUTE", L"", 0, 0},
      {0x1B, L"통화 종료", L"", 0, 0},
      {0x1C, L"전화번호부", L"Mina", 0, 0},
      {0x24, L"전화번호", L"Mina", 0, 0},
      {0x28, L"", L"", 0, 0},
      {0x34, L"전화 연결 중", L"", 1, 0},
      {0x3F, L"", L"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nState);
    Send(MSG_PHONE_STATE, {0, 1, c.nState});
    const AudioData& rec = g_dbAudioData;
    EXPECT_EQ(rec.m_strPhoneStatus, c.pszStatus);
    EXPECT_EQ(rec.m_strPhoneDetail, c.pszDetail);
    EXPECT_EQ(rec.m_nPhoneActive, c.nActive);
    EXPECT_EQ(rec.m_nPhoneIdle, c.nIdle);
    EXPECT_EQ(rec.m_nBtConnected, 1);
  }
}

TEST_F(GatedMessageTest, PhoneWithoutNameLeavesTheDetailEmpty) {
  Send(MSG_PHONE_STATE, {0, 0xFE, 0x05});
  EXPECT_EQ(g_dbAudioData.m_strPhoneStatus, L"전화가 왔습니다.");
  EXPECT_EQ(g_dbAudioData.m_strPhoneDetail, L"");
  EXPECT_EQ(g_dbAudioData.m_nBtConnected, 0);
  EXPECT_EQ(m_sink.Calls(), Calls{"Phone"});
}

TEST(SetTemperature, CodesByUnit) {
  struct Case {
    int nUnit, nCelsius, nFahrenheit;
    double dExpected;
  };
  const Case cases[] = {
      {1, 0, 5, 0.0},   {1, 1, 0, 17.5},  {1, 29, 0, 31.5},   {1, 30, 0, 9999.0}, {1, 255, 0, 9999.0},
      {2, 5, 0, 0.0},   {2, 0, 1, 63.0},  {2, 0, 27, 89.0},   {2, 0, 28, 9999.0}, {3, 10, 10, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSetTemp(c.nUnit, static_cast<BYTE>(c.nCelsius), static_cast<BYTE>(c.nFahrenheit)),
              c.dExpected)
        << c.nUnit << " " << c.nCelsius << " " << c.nFahrenheit;
  }
}

TEST(OutsideTemperature, RawValuesByUnit) {
  struct Case {
    int nRaw, nUnit, nExpected;
  };
  const Case cases[] = {
      {0, 1, -99},  {1, 1, -39},  {2, 1, -38},   {3, 1, -37},  {10, 1, -34}, {11, 1, -34},
      {19, 1, -30}, {20, 1, -28}, {72, 1, 0},    {73, 1, 0},   {74, 1, 1},   {100, 1, 15},
      {181, 1, 60}, {182, 1, -99}, {255, 1, -99}, {0, 2, -41},  {255, 2, 214}, {50, 3, -99},
      {50, 0, -99},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertOutsideTemp(static_cast<BYTE>(c.nRaw), static_cast<BYTE>(c.nUnit)), c.nExpected)
        << "raw " << c.nRaw << " unit " << c.nUnit;
  }
  // From raw 74 on the result is the rounded Celsius value of raw - 41 °F.
  for (int nRaw = 74; nRaw <= 181; ++nRaw) {
    const double dCelsius = (nRaw - 41 - 32) * 5.0 / 9.0;
    EXPECT_NEAR(OutsideTempFromRaw(static_cast<BYTE>(nRaw)), dCelsius, 0.5 + 1e-9) << nRaw;
  }
}

TEST_F(GatedMessageTest, SetTemperatureUsesTheUnitOfTheLastOutsideTemperature) {
  Send(MSG_SET_TEMP, {0, 9, 0, 20});
  EXPECT_EQ(g_dbClimateData.m_dSetTemp, 21.5);
  Send(MSG_OUTSIDE_TEMP, {0, 100, 0, 0, 0, 0, 2});
  EXPECT_EQ(g_dbClimateData.m_nTempUnit, 2);
  EXPECT_EQ(g_dbClimateData.m_nOutsideTemp, 59);
  Send(MSG_SET_TEMP, {0, 9, 0, 20});
  EXPECT_EQ(g_dbClimateData.m_dSetTemp, 82.0);
  Send(MSG_OUTSIDE_TEMP, {0, 100, 0, 0, 0, 0, 7});
  EXPECT_EQ(g_dbClimateData.m_nOutsideTemp, -99);
  Send(MSG_SET_TEMP, {0, 9, 0, 20});
  EXPECT_EQ(g_dbClimateData.m_dSetTemp, 0.0);
  EXPECT_EQ(m_sink.Calls(),
            (Calls{"ClimateStatus", "ClimateTemp", "ClimateStatus", "ClimateTemp", "ClimateStatus"}));
}

TEST_F(GatedMessageTest, ClimateStatusKeepsTheFanLevelOutsideItsCodes) {
  struct Case {
    std::vector<BYTE> payload;
    int nAirflow, nAuto, nAc, nDisplay, nFan;
  };
  const Case cases[] = {
      {{3, 0x01, 0x21, 0x14, 0, 0, 0, 5}, 3, 1, 1, 4, 4},
      {{5, 0x02, 0x00, 0x08, 0, 0, 0, 0}, 5, 0, 0, 8, 4},
      {{9, 0x03, 0x0F, 0xF0, 0, 0, 0, 10}, 9, 1, 15, 0, 4},
      {{1, 0x00, 0x00, 0x04, 0, 0, 0, 1}, 1, 0, 0, 4, 0},
      {{1, 0x00, 0x00, 0x04, 0, 0, 0, 9}, 1, 0, 0, 4, 8},
  };
  for (const Case& c : cases) {
    Send(MSG_CLIMATE_STATUS, c.payload);
    const ClimateData& rec = g_dbClimateData;
    EXPECT_EQ(rec.m_nAirflow, c.nAirflow);
    EXPECT_EQ(rec.m_nAuto, c.nAuto);
    EXPECT_EQ(rec.m_nAc, c.nAc);
    EXPECT_EQ(rec.m_nDisplayState, c.nDisplay);
    EXPECT_EQ(rec.m_nFanLevel, c.nFan);
  }
}

TEST_F(GatedMessageTest, ModuleClockNibblesAreDecimalNumbers) {
  Send(MSG_CLIMATE_CLOCK, {0x09, 0x30});
  EXPECT_EQ(g_dbClimateData.m_strClock, L"09:30");
  Send(MSG_CLIMATE_CLOCK, {0x1C, 0x5F});
  EXPECT_EQ(g_dbClimateData.m_strClock, L"112:515");
  EXPECT_EQ(m_sink.Calls(), Calls(2, "ClimateClock"));
}

TEST_F(GatedMessageTest, EveryKeyEventReachesTheSinkAndClearsConsumed) {
  g_dbSystemEventData.m_nConsumed = 1;
  Send(MSG_SYSTEM_EVENT, {0xFF, 0x21, 2});
  EXPECT_EQ(g_dbSystemEventData.m_nConsumed, 0);
  g_dbSystemEventData.m_nConsumed = 1;
  Send(MSG_SYSTEM_EVENT, {0xFF, 0x21, 2});
  EXPECT_EQ(g_dbSystemEventData.m_nConsumed, 0);
  EXPECT_EQ(g_dbSystemEventData.m_byKey, 0x21);
  EXPECT_EQ(g_dbSystemEventData.m_nAction, 2);
  EXPECT_EQ(m_sink.Calls(), Calls(2, "SystemEvent"));
}

TEST_F(GatedMessageTest, ModuleStatusVoltageAndLamps) {
  Send(MSG_MODULE_STATUS, {144, 0, 7, 0, 0, 0, 0xFF, 0xFF});
  EXPECT_DOUBLE_EQ(g_dbModuleInfo.m_dVoltage, 14.4);
  EXPECT_EQ(g_dbModuleInfo.m_nIllumination, 0);
  EXPECT_EQ(g_dbModuleInfo.m_nDimmerLevel, 65535);
  Send(MSG_MODULE_STATUS, {0, 0, 0, 0, 0, 0x80, 0, 0});
  EXPECT_EQ(g_dbModuleInfo.m_nIllumination, 1);
}

}  // namespace
