// The link thread and the display database against the module simulator
// binary over a real pty.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/OrvanelSerial.h"
#include "Tests/Support/ModuleSimProcess.h"
#include "Tests/Comm/RecordingSink.h"

namespace {

using namespace std::chrono;
using Calls = std::vector<std::string>;

TEST(LinkEndToEnd, ModuleIdentifiesItselfAndItsMessagesReachTheSinkInOrder) {
  char szFolder[] = "/tmp/vorn-e2e-XXXXXX";
  ASSERT_NE(::mkdtemp(szFolder), nullptr);
  const std::string strScenario = std::string(szFolder) + "/e2e.scn";
  std::ofstream(strScenario) << "# the module's answer to the first hello opens the gate first\n"
                                "600 mode source=0x01\n"
                                "0 tuner band=fm1 freq=89.1\n"
                                "0 outside temp=15\n"
                                "0 phone state=0x10\n"
                                "0 text line1=\"Song\" line2=\"Band\"\n"
                                "0 key code=0x21 action=2\n"
                                "300\n";
  CModuleSimProcess sim(MODULESIM_PATH, {"run", strScenario}, 1.0);
  const std::string strPort = sim.PortPath();
  ASSERT_FALSE(strPort.empty());
  ::setenv("COM3", strPort.c_str(), 1);

  g_dbAudioData = AudioData();
  CRecordingSink sink;
  COrvanelDisplayDB db;
  db.SetSink(&sink);
  COrvanelSerial link;
  link.SetDisplayDB(&db);
  ASSERT_TRUE(link.Start());

  const Calls expected = {"ModuleIdentified", "AudioMode", "Tuner", "ClimateTemp", "Phone", "TextInfo", "SystemEvent"};
  for (int i = 0; i < 300 && sink.Calls().size() < expected.size(); ++i) {
    std::this_thread::sleep_for(milliseconds(10));
  }
  EXPECT_EQ(sink.Calls(), expected);
  EXPECT_TRUE(db.IsIdentified());
  EXPECT_EQ(g_dbModuleInfo.m_strModel, L"HN07-SRD-A");
  EXPECT_EQ(g_dbAudioData.m_nSource, 0x01);
  EXPECT_EQ(g_dbAudioData.m_strFrequency, L"89.1");
  EXPECT_EQ(g_dbClimateData.m_nOutsideTemp, 15);
  EXPECT_EQ(g_dbAudioData.m_strPhoneStatus, L"전화 연결 중");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[1], L"Song");
  EXPECT_EQ(g_dbAudioData.m_strTextLines[0], L"Band");

  // What the simulator saw from the head unit, in order, up to the end of
  // its scenario; then it is ended.
  std::vector<std::string> hostLines;
  for (std::string strLine = sim.WaitForLine("", 5000); !strLine.empty() && strLine.rfind("scenario played", 0) != 0;
       strLine = sim.WaitForLine("", 5000)) {
    hostLines.push_back(strLine + "\n");
  }
  EXPECT_EQ(sim.End(), 0);
  const std::vector<std::string> announcement = {"00 10\n", "09 10 04 07 0C 00 01 BA 04\n", "03 10\n", "03 10\n",
                                                 "03 10\n"};
  EXPECT_EQ(hostLines, announcement);

  // The module is gone; the link goes on and still stops at once.
  const auto start = steady_clock::now();
  EXPECT_TRUE(link.Stop());
  EXPECT_LT(duration_cast<milliseconds>(steady_clock::now() - start).count(), 100);
  ::unsetenv("COM3");
  std::remove(strScenario.c_str());
  ::rmdir(szFolder);
}

}  // namespace
