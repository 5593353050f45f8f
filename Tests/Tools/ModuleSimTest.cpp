#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/OrvanelSerial.h"
#include "CommonFiles/Async/Async.h"
#include "CommonFiles/Serial/Serial.h"
#include "FWDownload/Downloader/DownloadFrameLayout.h"
#include "Platform/Kernel/Kernel.h"
#include "Tests/Support/ModuleSimProcess.h"
#include "Tests/Tools/ToolRun.h"
#include "Tools/ModuleSim/DownloadReceiver.h"
#include "Tools/ModuleSim/HexText.h"
#include "Tools/ModuleSim/ModuleMessages.h"
#include "Tools/ModuleSim/ScenarioParser.h"
#include "Tools/ModuleSim/SimPort.h"

namespace {

const char kScenarioPlayed[] = "scenario played; staying on the line until ended (Ctrl-C)";

class ModuleSimTest : public ::testing::Test {
 protected:
  std::string WriteTemp(const std::string& strName, const std::string& strText) const {
    m_run.Folder().Write(strName, strText);
    return m_run.Folder().Path(strName);
  }

  ToolResult RunTool(const std::string& strArgs, const std::string& strInput = "") const {
    return m_run.Run(std::string(MODULESIM_PATH) + " " + strArgs, strInput);
  }

  CToolRun m_run;
};

TEST_F(ModuleSimTest, EncodePrintsTheWireBytesOfTheKnownFrames) {
  struct {
    const char* pszArgs;
    const char* pszWire;
  } cases[] = {
      {"1000", "00 10 C6 1F 7E\n"},
      {"0x1003", "03 10 AE 35 7E\n"},
      {"7E7D", "7D 5D 7D 5E 02 D5 7E\n"},
      {"5200", "00 52 D0 7D 5E 7E\n"},
      {"0", "00 00 47 0F 7E\n"},
      {"2009 01 02,0300 4041", "09 20 01 02 03 00 40 41 76 6E 7E\n"},
  };
  for (const auto& c : cases) {
    ToolResult result = RunTool(std::string("encode ") + c.pszArgs);
    EXPECT_EQ(result.nExitCode, 0) << c.pszArgs;
    EXPECT_EQ(result.strOut, c.pszWire) << c.pszArgs;
  }
}

TEST_F(ModuleSimTest, DecodeReportsFramesDamageAndOverflowInOrder) {
  std::string strWire =
      "00 10 C6 1F 7E\n"
      "00 11 C6 1F 7E\n"  // one bit flipped
      "03 10 AE 35 7E 7D 5D 7D 5E 02 D5 7E "
      "7E";  // an empty frame
  ToolResult result = RunTool("decode", strWire);
  EXPECT_EQ(result.nExitCode, 0);
  EXPECT_EQ(result.strOut, "00 10\nbad\n03 10\n7D 7E\nbad\n");

  std::string strFlood;
  for (int i = 0; i < 4096; ++i) strFlood += "55";
  result = RunTool("decode", strFlood + " 55 7E 00 10 C6 1F 7E 03 10");
  EXPECT_EQ(result.strOut, "overflow\nbad\n00 10\n");
  EXPECT_NE(result.strErr.find("no closing flag"), std::string::npos);
}

TEST_F(ModuleSimTest, BadInputGetsAMessageAndAFailingExit) {
  struct {
    const char* pszArgs;
    const char* pszInput;
    const char* pszMessage;
  } cases[] = {
      {"encode 1000 ABC", "", "odd number of hex digits"},
      {"encode 10000", "", "16-bit hex message id"},
      {"encode 1000 GG", "", "not a hex byte"},
      {"decode", "00 10 C6 1F 7E 0", "odd number of hex digits"},
      {"run /no/such/scenario.scn", "", "cannot read scenario"},
      {"frobnicate", "", "unknown command frobnicate: encode, decode or run"},
      {"encode", "", "encode needs a message ID"},
      {"", "", "usage: ModuleSim encode"},
  };
  for (const auto& c : cases) {
    ToolResult result = RunTool(c.pszArgs, c.pszInput);
    EXPECT_NE(result.nExitCode, 0) << c.pszArgs;
    EXPECT_EQ(result.strOut, "") << c.pszArgs;
    EXPECT_NE(result.strErr.find(c.pszMessage), std::string::npos) << c.pszArgs << ": " << result.strErr;
  }

  std::string strScenario = WriteTemp("ok.scn", "0 1000\n");
  ToolResult result = RunTool("run --device /dev/no-such-tty " + strScenario);
  EXPECT_NE(result.nExitCode, 0);
  EXPECT_NE(result.strErr.find("cannot open /dev/no-such-tty"), std::string::npos);

  strScenario = WriteTemp("bad.scn", "# header\n0 1000\n10 2009 0\n");
  result = RunTool("run " + strScenario);
  EXPECT_NE(result.nExitCode, 0);
  EXPECT_NE(result.strErr.find("bad.scn:3: odd number of hex digits"), std::string::npos) << result.strErr;
}

// Help goes to standard output and succeeds, wherever it stands; an option
// that cannot be taken is named with what it needs, on standard error.
TEST_F(ModuleSimTest, HelpSucceedsAndAWrongOptionIsNamedWithWhatItNeeds) {
  for (const char* pszArgs : {"--help", "-h", "run --help", "run --passive --identity 00 -h"}) {
    ToolResult result = RunTool(pszArgs);
    EXPECT_EQ(result.nExitCode, 0) << pszArgs;
    EXPECT_EQ(result.strOut.rfind("usage: ModuleSim encode ID", 0), 0u) << pszArgs;
    EXPECT_NE(result.strOut.find("--drop-ack K"), std::string::npos) << pszArgs;
    EXPECT_EQ(result.strErr, "") << pszArgs;
  }

  const struct {
    const char* pszArgs;
    const char* pszProblem;
  } cases[] = {
      {"run --drop-ack", "--drop-ack needs a frame number K (1 the size frame"},
      {"run --bad-crc 0", "--bad-crc: not a frame number: 0"},
      {"run --late-ack 2x", "--late-ack: not a frame number: 2x"},
      {"run --device", "--device needs the path of a serial device"},
      {"run --image", "--image needs the path of the file for a completed image"},
      {"run --baud", "--baud needs a line rate, such as 115200"},
      {"run --baud fast", "--baud: not a rate: fast"},
      {"run --identity", "--identity needs the identity payload, hex"},
      {"run --identity 0G", "--identity: "},
      {"run --passive --identity 0407", "--passive answers nothing and receives no download, so it takes no --identity"},
      {"run --identity 0407 --passive", "so it takes no --identity"},
      {"run --no-ack --passive", "so it takes no --no-ack"},
      {"run --passive --image x.bin", "so it takes no --image"},
      {"run --frobnicate", "unknown option '--frobnicate'"},
      {"run a.scn b.scn", "one scenario only: a.scn, then b.scn"},
      {"decode now", "decode takes no arguments"},
  };
  for (const auto& c : cases) {
    ToolResult result = RunTool(c.pszArgs);
    EXPECT_EQ(result.nExitCode, 2) << c.pszArgs;
    EXPECT_EQ(result.strOut, "") << c.pszArgs;
    EXPECT_EQ(result.strErr.rfind("ModuleSim: ", 0), 0u) << c.pszArgs;
    EXPECT_NE(result.strErr.find(c.pszProblem), std::string::npos) << c.pszArgs << ": " << result.strErr;
    EXPECT_NE(result.strErr.find("; see ModuleSim --help\n"), std::string::npos) << c.pszArgs;
  }
}

TEST_F(ModuleSimTest, RunPlaysTheScenarioOverAPtyAndPrintsWhatTheHostSends) {
  std::string strScenario = WriteTemp("talk.scn",
                                      "# the module identifies itself, then waits for the host\n"
                                      "50 2009 01 02 03 00 40 41 00 0A   # identity\n"
                                      "0 0x3029 7D 7E\n"
                                      "800\n");
  CModuleSimProcess sim(MODULESIM_PATH, {"run", "--passive", strScenario}, 1.0);
  const std::string strPath = sim.PortPath();
  ASSERT_EQ(strPath.rfind("/dev/pts/", 0), 0u) << strPath;
  ::setenv("COM61", strPath.c_str(), 1);

  CSerial serial;
  ASSERT_EQ(serial.Open(L"COM61:", 4096, 4096, FALSE), 0);
  ASSERT_EQ(serial.SetReadTimeouts(CSerial::READ_TIMEOUT_BLOCKING), 0);
  BYTE abyHello[] = {0x00, 0x10, 0xC6, 0x1F, 0x7E};
  EXPECT_EQ(serial.Write(abyHello, sizeof abyHello), 0);

  ByteVector expected = {0x09, 0x20, 0x01, 0x02, 0x03, 0x00, 0x40, 0x41, 0x00, 0x0A, 0x71, 0x8E, 0x7E,
                         0x29, 0x30, 0x7D, 0x5D, 0x7D, 0x5E, 0x05, 0xD6, 0x7E};
  ByteVector received(expected.size());
  DWORD dwRead = 0;
  EXPECT_EQ(serial.Read(received.data(), static_cast<DWORD>(received.size()), &dwRead), 0);
  EXPECT_EQ(FormatHexBytes(received), FormatHexBytes(expected));
  serial.Close();
  ::unsetenv("COM61");

  // What the host sent, then the end of the scenario; nothing else.
  EXPECT_EQ(sim.WaitForLine("", 5000), "00 10");
  EXPECT_EQ(sim.WaitForLine("", 5000), kScenarioPlayed);
  EXPECT_EQ(sim.End(), 0);
  EXPECT_EQ(sim.WaitForLine("", 100), "");
}

// The head unit's side of the simulator's pty, for the exchanges of a test.
class CHostSide {
 public:
  explicit CHostSide(const std::string& strPath) {
    std::string strError;
    m_bOpen = m_port.OpenDevice(strPath, &strError);
  }
  bool IsOpen() const { return m_bOpen; }
  bool Send(const ByteVector& bytes) { return m_port.Write(bytes.data(), bytes.size()); }
  // The next nCount bytes, fewer when they do not come within a few seconds.
  ByteVector Receive(size_t nCount) {
    ByteVector bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (bytes.size() < nCount && std::chrono::steady_clock::now() < deadline) {
      BYTE abyBuffer[256];
      const int nRead = m_port.Read(abyBuffer, std::min(sizeof abyBuffer, nCount - bytes.size()), 50);
      if (nRead > 0) bytes.insert(bytes.end(), abyBuffer, abyBuffer + nRead);
    }
    return bytes;
  }

 private:
  std::atomic<bool> m_bStop{false};
  CSimPort m_port{m_bStop};
  bool m_bOpen = false;
};

ByteVector LinkFrame(const ByteVector& message) {
  CAsync codec(TRUE);
  codec.EncodeFrame(message.data(), static_cast<SHORT>(message.size()));
  int nLength = 0;
  const BYTE* pFrame = codec.GetTxFrame(&nLength);
  return ByteVector(pFrame, pFrame + nLength);
}

// A download frame as the head unit sends it: the body, then its CRC.
ByteVector DownloadFrame(ByteVector body) {
  const WORD wCrc = CDownloadReceiver::Crc16Kermit(body.data(), body.size());
  body.push_back(LOBYTE(wCrc));
  body.push_back(HIBYTE(wCrc));
  return body;
}

// A real module does not leave the link when its scenario has nothing more
// to say: after a scenario without a loop line the simulator says so, still
// answers the head unit's hello and still takes a download, until it is ended.
TEST_F(ModuleSimTest, StaysOnTheLineAfterAScenarioWithoutALoop) {
  CModuleSimProcess sim(MODULESIM_PATH, {"run", WriteTemp("once.scn", "0 3029 7D 7E\n")}, 1.0);
  ASSERT_FALSE(sim.PortPath().empty());
  EXPECT_EQ(sim.WaitForLine("", 5000), kScenarioPlayed);
  // Well after the scenario's last line the simulator is still there.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  CHostSide host(sim.PortPath());
  ASSERT_TRUE(host.IsOpen());
  const ByteVector scenarioFrame = LinkFrame(MessageBytes(0x3029, {0x7D, 0x7E}));
  EXPECT_EQ(FormatHexBytes(host.Receive(scenarioFrame.size())), FormatHexBytes(scenarioFrame));

  const ByteVector hello = LinkFrame(MessageBytes(MSG_HOST_HELLO, {}));
  const ByteVector identity = LinkFrame(MessageBytes(MSG_MODULE_IDENTITY, ExpectedIdentityPayload()));
  ASSERT_TRUE(host.Send(hello));
  EXPECT_EQ(FormatHexBytes(host.Receive(identity.size())), FormatHexBytes(identity));
  EXPECT_EQ(sim.WaitForLine("", 5000), "00 10");

  // A download of five bytes: the start command, the size, one block and
  // the file's CRC, each frame answered with one 0x55.
  const ByteVector file = {0x10, 0x20, 0x30, 0x40, 0x50};
  const WORD wFileCrc = CDownloadReceiver::Crc16Kermit(file.data(), file.size());
  ByteVector block = {DOWNLOAD_FRAME_START, static_cast<BYTE>(file.size()), 0x00};
  block.insert(block.end(), file.begin(), file.end());
  block.push_back(DOWNLOAD_FRAME_END);
  ASSERT_TRUE(host.Send(LinkFrame(MessageBytes(MSG_HOST_FW_UPDATE, {0x00, 0x00}))));
  for (const ByteVector& body : {ByteVector{DOWNLOAD_FRAME_START, 0x05, 0x00, 0x00, 0x00, DOWNLOAD_FRAME_END}, block,
                                 ByteVector{DOWNLOAD_FRAME_START, DOWNLOAD_CHECKSUM_TAG, LOBYTE(wFileCrc),
                                            HIBYTE(wFileCrc), DOWNLOAD_FRAME_END}}) {
    ASSERT_TRUE(host.Send(DownloadFrame(body)));
    EXPECT_EQ(FormatHexBytes(host.Receive(1)), "55") << FormatHexBytes(body);
  }
  EXPECT_EQ(sim.WaitForLine("download", 5000), "download complete size=5 received=5 frames=3 acks=3 resends=0 bad=0");

  // The module starts again after the download and identifies itself anew.
  ASSERT_TRUE(host.Send(hello));
  EXPECT_EQ(FormatHexBytes(host.Receive(identity.size())), FormatHexBytes(identity));
  EXPECT_EQ(sim.WaitForLine("", 5000), "00 10");
  EXPECT_EQ(sim.End(), 0);
}

TEST(ScenarioParserTest, ReadsDelaysIdsPayloadsAndPauses) {
  std::istringstream text(
      "# comment line\n"
      "\n"
      "  100 3006 01 00 10 00 00 00 00 00   # audio\n"
      "0 0x2003 0001FF\n"
      "250\r\n");
  CScenarioParser parser;
  std::vector<ScenarioStep> steps;
  std::string strError;
  ASSERT_TRUE(parser.ParseStream(text, "t.scn", &steps, &strError)) << strError;
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(steps[0].dwDelayMs, 100u);
  EXPECT_EQ(steps[0].nLine, 3);
  EXPECT_EQ(FormatHexBytes(steps[0].message), "06 30 01 00 10 00 00 00 00 00");
  EXPECT_EQ(FormatHexBytes(steps[1].message), "03 20 00 01 FF");
  EXPECT_FALSE(steps[2].bHasMessage);
  EXPECT_EQ(steps[2].dwDelayMs, 250u);
}

TEST(ScenarioParserTest, RejectsBadLinesWithTheirNumber) {
  struct {
    std::string strText;
    const char* pszError;
  } cases[] = {
      {"0 1000\nsoon 1000\n", "t.scn:2: the delay must be a number"},
      {"-5 1000\n", "t.scn:1: the delay must be a number"},
      {"10 12345\n", "t.scn:1: not a 16-bit hex message id"},
      {"10 1000 0x12\n", "t.scn:1: not a hex byte"},
      {"0 1000\n10 1000 " + std::string(2 * 4094, '7') + "\n", "t.scn:2: message too long for one frame"},
  };
  for (const auto& c : cases) {
    std::istringstream text(c.strText);
    CScenarioParser parser;
    std::vector<ScenarioStep> steps(1);
    std::string strError;
    EXPECT_FALSE(parser.ParseStream(text, "t.scn", &steps, &strError)) << c.strText;
    EXPECT_EQ(strError.rfind(c.pszError, 0), 0u) << strError;
    EXPECT_EQ(steps.size(), 1u);
  }
}

// A head unit that stops reading fills the pty; the simulator then waits to
// write, and a signal must still end it (the demo's clean-up relies on it).
TEST_F(ModuleSimTest, SignalEndsTheRunWhileNobodyReadsTheLine) {
  std::string strMessage = "0 1000";
  for (int i = 0; i < 200; ++i) strMessage += " 55";
  std::string strFlood;
  for (int i = 0; i < 20; ++i) strFlood += strMessage + "\n";
  std::string strScenario = WriteTemp("flood.scn", strFlood + "1 loop\n");
  for (int nSignal : {SIGTERM, SIGINT}) {
    std::string strOut = m_run.Folder().Path("flood.out");
    pid_t nPid = fork();
    ASSERT_GE(nPid, 0);
    if (nPid == 0) {
      FILE* pOut = std::freopen(strOut.c_str(), "w", stdout);
      if (pOut == nullptr) _exit(127);
      execl(MODULESIM_PATH, MODULESIM_PATH, "run", "--passive", strScenario.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Some 20 KB fill the line within some 30 ms of the pty's birth.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (m_run.Folder().Read("flood.out").empty() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(nPid, nSignal);
    int nStatus = 0;
    deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    pid_t nEnded = 0;
    while ((nEnded = ::waitpid(nPid, &nStatus, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (nEnded == 0) {
      ::kill(nPid, SIGKILL);
      ::waitpid(nPid, nullptr, 0);
    }
    ASSERT_EQ(nEnded, nPid) << "signal " << nSignal << " did not end the simulator";
    EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0) << "signal " << nSignal;
  }
}

}  // namespace
