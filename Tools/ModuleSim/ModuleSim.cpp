// The controller-module simulator: encodes and decodes link frames, and plays
// scenarios to the head unit over a serial device or a pty of its own.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>

#include "CommonFiles/Async/Async.h"
#include "Platform/Core/Module.h"
#include "Platform/Core/Utf8.h"
#include "Tools/ModuleSim/HexText.h"
#include "Tools/ModuleSim/ModuleMessages.h"
#include "Tools/ModuleSim/ModulePlayer.h"
#include "Tools/ModuleSim/ScenarioParser.h"
#include "Tools/ModuleSim/ScenarioPlayer.h"
#include "Tools/ModuleSim/SymbolicScenarioParser.h"
#include "Tools/ModuleSim/SimPort.h"

namespace {

const int kExitFailure = 1;
const int kExitUsage = 2;

std::atomic<bool> g_bStop{false};

void OnSignal(int) { g_bStop = true; }

const char kUsage[] =
    "usage: ModuleSim encode ID [PAYLOAD...]\n"
    "       ModuleSim decode < WIRE-HEX\n"
    "       ModuleSim run [--device PATH] [--passive | --identity PAYLOAD]\n"
    "                     [--image PATH] [--baud RATE] [FAULT...] [SCENARIO]\n"
    "       ModuleSim --help\n"
    "  encode prints the wire bytes of one frame (hex id, hex payload);\n"
    "  decode prints one line per frame of the wire hex it reads.\n"
    "  run opens PATH, or creates a pty and prints its path first, answers\n"
    "  the head unit's first hello with the identity of the expected module\n"
    "  (or PAYLOAD, hex; --passive answers nothing and receives no\n"
    "  download), plays the scenario and prints every frame it receives.\n"
    "  Without SCENARIO it plays scenarios/demo.scn beside the program.\n"
    "  Once a scenario without a loop line has played, run says so in one\n"
    "  line, \"scenario played; ...\", and stays on the line, answering and\n"
    "  receiving as before, until SIGINT or SIGTERM ends it.\n"
    "  A firmware download (start command 1002) is received as the module\n"
    "  does and ends with one line \"download complete|incomplete|...\";\n"
    "  --image PATH keeps a completed image, --baud RATE paces the line.\n"
    "  Faults, for frame K (1 the size frame, then the data frames, then\n"
    "  the file-CRC frame): --no-ack, --drop-ack K, --corrupt-ack K,\n"
    "  --late-ack K, --double-ack K, --bad-crc K.\n";

int Usage() {
  std::cerr << kUsage;
  return kExitUsage;
}

// A command line that cannot run: what is wrong with it, in one line.
int UsageError(const std::string& strProblem) {
  std::cerr << "ModuleSim: " << strProblem << "; see ModuleSim --help\n";
  return kExitUsage;
}

// The demo scenario that the build copies beside the program.
std::string DefaultScenario() {
  TCHAR szPath[1024] = {};
  GetModuleFileName(nullptr, szPath, 1024);
  std::string strPath = WideToUtf8(szPath);
  return strPath.substr(0, strPath.rfind('/') + 1) + "scenarios/demo.scn";
}

int Fail(const std::string& strMessage) {
  std::cerr << "ModuleSim: " << strMessage << "\n";
  return kExitFailure;
}

int Encode(int argc, char** argv) {
  if (argc < 3) return UsageError("encode needs a message ID, hex (2009 or 0x2009)");
  WORD wId = 0;
  std::string strError;
  if (!ParseMessageId(argv[2], &wId, &strError)) return Fail(strError);
  std::string strPayload;
  for (int i = 3; i < argc; ++i) strPayload += std::string(argv[i]) + " ";
  ByteVector payload;
  if (!ParseHexBytes(strPayload, &payload, &strError)) return Fail(strError);
  ByteVector message = MessageBytes(wId, payload);
  if (message.size() > 0x7FFF) return Fail("message too long for one frame");
  CAsync codec(TRUE);
  codec.EncodeFrame(message.data(), static_cast<SHORT>(message.size()));
  int nLength = 0;
  const BYTE* pFrame = codec.GetTxFrame(&nLength);
  if (nLength == 0) return Fail("message too long for one frame");
  std::cout << FormatHexBytes(pFrame, static_cast<size_t>(nLength)) << std::endl;
  return 0;
}

int Decode() {
  std::string strInput((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  ByteVector wire;
  std::string strError;
  if (!ParseHexBytes(strInput, &wire, &strError)) return Fail(strError);
  CAsync codec(TRUE);
  bool bPending = false;
  for (BYTE by : wire) {
    int nResult = codec.ProcessRxByte(by);
    if (nResult == CAsync::RX_MORE) {
      bPending = true;
      continue;
    }
    bPending = false;
    if (nResult == CAsync::RX_FRAME_OK) {
      int nLength = 0;
      const BYTE* pMessage = codec.GetRxPayload(&nLength);
      std::cout << FormatHexBytes(pMessage, static_cast<size_t>(nLength)) << "\n";
    } else {
      std::cout << (nResult == CAsync::RX_OVERFLOW ? "overflow" : "bad") << "\n";
    }
    codec.ClearRx();
  }
  std::cout.flush();
  if (bPending) std::cerr << "ModuleSim: input ends inside a frame (no closing flag)\n";
  return 0;
}

// A positive decimal number.
bool ParseCount(const char* pszText, int* pnValue) {
  char* pEnd = nullptr;
  const long lValue = std::strtol(pszText, &pEnd, 10);
  if (pEnd == pszText || *pEnd != '\0' || lValue < 1 || lValue > 0x7FFFFFFF) return false;
  *pnValue = static_cast<int>(lValue);
  return true;
}

// What "run" was asked to do.
struct RunOptions {
  std::string strDevice;
  std::string strScenario;
  bool bPassive = false;
  ByteVector identity = ExpectedIdentityPayload();
  DownloadOptions download;
  // The first option given that needs the module's answers, "" for none.
  std::string strAnswering;
};

// Reads the options of "run" from argv[2] on; false with the problem.
bool ParseRunOptions(int argc, char** argv, RunOptions* pOptions, std::string* pstrProblem) {
  DownloadFaults& faults = pOptions->download.faults;
  const std::pair<const char*, int*> frameFaults[] = {
      {"--drop-ack", &faults.nDropAck},     {"--corrupt-ack", &faults.nCorruptAck}, {"--late-ack", &faults.nLateAck},
      {"--double-ack", &faults.nDoubleAck}, {"--bad-crc", &faults.nBadCrc},
  };
  for (int i = 2; i < argc; ++i) {
    const std::string strArg = argv[i];
    // The value after an option; false when the command line ends first.
    auto takeValue = [&](const char* pszWhat, std::string* pstrValue) {
      if (i + 1 == argc) {
        *pstrProblem = strArg + " needs " + pszWhat;
        return false;
      }
      *pstrValue = argv[++i];
      return true;
    };
    if (strArg == "--device") {
      if (!takeValue("the path of a serial device", &pOptions->strDevice)) return false;
      continue;
    }
    if (strArg == "--passive") {
      pOptions->bPassive = true;
      continue;
    }
    if (!strArg.empty() && strArg[0] != '-') {
      if (!pOptions->strScenario.empty()) {
        *pstrProblem = "one scenario only: " + pOptions->strScenario + ", then " + strArg;
        return false;
      }
      pOptions->strScenario = strArg;
      continue;
    }
    // Every other option needs the module's answers.
    if (pOptions->strAnswering.empty()) pOptions->strAnswering = strArg;
    std::string strValue;
    int* pnFrame = nullptr;
    for (const auto& fault : frameFaults) {
      if (strArg == fault.first) pnFrame = fault.second;
    }
    if (strArg == "--identity") {
      if (!takeValue("the identity payload, hex", &strValue)) return false;
      std::string strError;
      if (!ParseHexBytes(strValue, &pOptions->identity, &strError)) {
        *pstrProblem = "--identity: " + strError;
        return false;
      }
    } else if (strArg == "--image") {
      if (!takeValue("the path of the file for a completed image", &pOptions->download.strImagePath)) return false;
    } else if (strArg == "--baud") {
      if (!takeValue("a line rate, such as 115200", &strValue)) return false;
      int nBaud = 0;
      if (!ParseCount(strValue.c_str(), &nBaud)) {
        *pstrProblem = "--baud: not a rate: " + strValue;
        return false;
      }
      pOptions->download.dwBaudRate = static_cast<DWORD>(nBaud);
    } else if (strArg == "--no-ack") {
      faults.bNoAck = true;
    } else if (pnFrame != nullptr) {
      if (!takeValue("a frame number K (1 the size frame, then the data frames, then the file-CRC frame)", &strValue)) {
        return false;
      }
      if (!ParseCount(strValue.c_str(), pnFrame)) {
        *pstrProblem = strArg + ": not a frame number: " + strValue;
        return false;
      }
    } else {
      *pstrProblem = "unknown option '" + strArg + "'";
      return false;
    }
  }
  if (pOptions->bPassive && !pOptions->strAnswering.empty()) {
    *pstrProblem = "--passive answers nothing and receives no download, so it takes no " + pOptions->strAnswering;
    return false;
  }
  return true;
}

int Run(int argc, char** argv) {
  RunOptions options;
  std::string strProblem;
  if (!ParseRunOptions(argc, argv, &options, &strProblem)) return UsageError(strProblem);
  std::string& strScenario = options.strScenario;
  if (strScenario.empty()) strScenario = DefaultScenario();

  std::vector<ScenarioStep> steps;
  std::string strError;
  CSymbolicScenarioParser parser;
  if (!parser.ParseFile(strScenario, &steps, &strError)) return Fail(strError);

  CSimPort port(g_bStop);
  const std::string& strDevice = options.strDevice;
  if (strDevice.empty()) {
    std::string strPortPath;
    if (!port.CreatePty(&strPortPath, &strError)) return Fail(strError);
    std::cout << strPortPath << std::endl;
  } else if (!port.OpenDevice(strDevice, &strError)) {
    return Fail(strError);
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  CScenarioPlayer passivePlayer(port, std::cout);
  CModulePlayer modulePlayer(port, std::cout, options.identity, options.download);
  CScenarioPlayer& player = options.bPassive ? passivePlayer : modulePlayer;
  if (!player.Play(steps, g_bStop)) {
    modulePlayer.EndDownload();
    return Fail("writing to the line failed");
  }
  if (!g_bStop) {
    std::cout << "scenario played; staying on the line until ended (Ctrl-C)" << std::endl;
    player.StayOnLine(g_bStop);
  }
  modulePlayer.EndDownload();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  for (int i = 1; i < argc; ++i) {
    const std::string strArg = argv[i];
    if (strArg == "--help" || strArg == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  if (argc < 2) return Usage();
  std::string strCommand = argv[1];
  if (strCommand == "encode") return Encode(argc, argv);
  if (strCommand == "decode") {
    return argc == 2 ? Decode() : UsageError("decode takes no arguments: it reads the wire hex from standard input");
  }
  if (strCommand == "run") return Run(argc, argv);
  return UsageError("unknown command " + strCommand + ": encode, decode or run");
}
