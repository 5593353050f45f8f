// Whole downloads through the manager against the real module simulator on
// its pty, the two on one scaled clock: a clean run, and every fault the
// simulator can inject, with the re-sends and the end they lead to.
#include <fstream>
#include <iterator>

#include "FWDownload/FWDownloaderManager.h"
#include "Tests/FWDownload/DownloadFixture.h"
#include "Tests/Support/ModuleSimProcess.h"

namespace {

const char kCompleted[] = "보른 펌웨어 업데이트가 완료되었습니다. 3초후에 재부팅됩니다.";
const char kFailed[] = "보른 펌웨어 업데이트에 실패 했습니다.";

Bytes ReadBytes(const std::string& strPath) {
  std::ifstream input(strPath, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

class DownloadModuleSim : public DownloadFixture {
 protected:
  struct Result {
    std::vector<std::string> messages;
    std::vector<int> percents;
    std::string strSummary;
    Bytes image;
  };

  // One download of the file through the manager to a simulator run with
  // the given options.
  Result Download(const Bytes& content, std::vector<std::string> options, double dScale) {
    const std::string strScenario = m_strFolder + "/quiet.scn";
    std::ofstream(strScenario) << "600000\n";
    const std::string strImage = m_strFolder + "/image.bin";
    ::unlink(strImage.c_str());
    options.insert(options.begin(), {"run", "--image", strImage});
    options.push_back(strScenario);
    SetClockScale(dScale);
    CModuleSimProcess sim(MODULESIM_PATH, options, dScale);
    Result result;
    EXPECT_FALSE(sim.PortPath().empty());
    ::setenv("COM3", sim.PortPath().c_str(), 1);
    CRecordingCallback callback;
    CFWDownloaderManager manager;
    manager.SetFirmware(Utf8ToWide(WriteFirmware(content)), MSG_HOST_FW_UPDATE);
    manager.SetCallback(&callback);
    EXPECT_TRUE(manager.Start());
    while (!manager.IsFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    manager.Stop();
    ::unsetenv("COM3");
    sim.End();
    result.messages = callback.Messages();
    result.percents = callback.Percents();
    result.strSummary = sim.WaitForLine("download", 5000);
    result.image = ReadBytes(strImage);
    return result;
  }
};

TEST_F(DownloadModuleSim, AFileArrivesWholeAndTheRunCompletes) {
  const Bytes content = Pattern(1000);
  Result result = Download(content, {}, 5.0);
  EXPECT_EQ(result.image, content);
  EXPECT_EQ(result.strSummary, "download complete size=1000 received=1000 frames=6 acks=6 resends=0 bad=0");
  ASSERT_FALSE(result.messages.empty());
  EXPECT_EQ(result.messages.back(), kCompleted);
  EXPECT_EQ(result.percents, (std::vector<int>{25, 51, 76, 100}));
}

// Frames of a 600-byte file: 1 the size frame, 2 to 4 the data frames, 5
// the file-CRC frame.
TEST_F(DownloadModuleSim, EveryInjectedFaultIsRecoveredByARetryOrEndsTheRun) {
  const struct {
    std::vector<std::string> options;
    const char* pszLastText;
    const char* pszResendText;  // a re-send the fault must cause, or null
    const char* pszSummary;     // the start of the simulator's summary
    bool bImage;
  } cases[] = {
      {{"--drop-ack", "3"}, kCompleted, "재 전송 중입니다. 4 남음.", "download complete size=600 received=600 frames=5 acks=5 resends=1", true},
      {{"--corrupt-ack", "2"}, kCompleted, "재 전송 중입니다. 4 남음.", "download complete size=600 received=600 frames=5 acks=5 resends=1", true},
      {{"--late-ack", "4"}, kCompleted, "재 전송 중입니다. 4 남음.", "download complete size=600 received=600 frames=5 acks=6 resends=1", true},
      {{"--drop-ack", "5"}, kCompleted, "재 전송 중입니다. 4 남음.", "download complete size=600 received=600 frames=5 acks=5 resends=1", true},
      {{"--bad-crc", "1"}, kCompleted, "재 전송 중입니다. 49 남음.", "download complete size=600 received=600 frames=5 acks=5 resends=0 bad=1", true},
      {{"--bad-crc", "3"}, kCompleted, "재 전송 중입니다. 4 남음.", "download complete size=600 received=600 frames=5 acks=5 resends=0 bad=1", true},
      {{"--double-ack", "4"}, kCompleted, nullptr, "download complete size=600 received=600", true},
      {{"--no-ack"}, kFailed, "재 전송 중입니다. 1 남음.", "download incomplete size=600 received=0 frames=1 acks=0", false},
  };
  const Bytes content = Pattern(600);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options[0]);
    Result result = Download(content, c.options, c.options[0] == "--no-ack" ? 25.0 : 5.0);
    ASSERT_FALSE(result.messages.empty());
    EXPECT_EQ(result.messages.back(), c.pszLastText);
    if (c.pszResendText != nullptr) {
      EXPECT_NE(std::find(result.messages.begin(), result.messages.end(), c.pszResendText), result.messages.end());
    }
    EXPECT_EQ(result.strSummary.compare(0, std::string(c.pszSummary).size(), c.pszSummary), 0) << result.strSummary;
    EXPECT_EQ(result.image, c.bImage ? content : Bytes());
  }
}

}  // namespace
