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

int Usage() {
  std::cerr << "usage: ModuleSim encode ID [PAYLOAD...]\n"
               "       ModuleSim decode < WIRE-HEX\n"
               "       ModuleSim run [--device PATH] [--passive | --identity PAYLOAD]\n"
               "                     [--image PATH] [--baud RATE] [FAULT...] [SCENARIO]\n"
               "  run answers the head unit's first hello with the identity of the\n"
               "  expected module (or PAYLOAD, hex); --passive answers nothing.\n"
               "  Without SCENARIO it plays scenarios/demo.scn beside the program.\n"
               "  A firmware download (start command 1002) is received as the module\n"
               "  does and ends with one line \"download complete|incomplete|...\";\n"
               "  --image PATH keeps a completed image, --baud RATE paces the line.\n"
               "  Faults, for frame K (1 the size frame, then the data frames, then\n"
               "  the file-CRC frame): --no-ack, --drop-ack K, --corrupt-ack K,\n"
               "  --late-ack K, --double-ack K, --bad-crc K.\n";
  return kExitUsage;
}

// The demo scenario that the build copies beside the program.
std::string DefaultScenario() {
  TCHAR szPath[1024] = {};
  GetModuleFileName(nullptr, szPath, 1024);
  std::string strPath = WideToUtf8(szPath);
  return strPath.substr(0, strPath.rfind('/') + 1) + "scenarios/demo.scn";
}

template <size_t N>
int* FrameFault(const std::string& strArg, const std::pair<const char*, int*> (&faults)[N]) {
  for (const auto& fault : faults) {
    if (strArg == fault.first) return fault.second;
  }
  return nullptr;
}
int Fail(const std::string& strMessage) {
  std::cerr << "ModuleSim: " << strMessage << "\n";
  return kExitFailure;
}

int Encode(int argc, char** argv) {
  if (argc < 3) return Usage();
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

int Run(int argc, char** argv) {
  DownloadOptions download;
  const std::pair<const char*, int*> frameFaults[] = {
      {"--drop-ack", &download.faults.nDropAck},     {"--corrupt-ack", &download.faults.nCorruptAck},
      {"--late-ack", &download.faults.nLateAck},     {"--double-ack", &download.faults.nDoubleAck},
      {"--bad-crc", &download.faults.nBadCrc},
  };
  std::string strDevice;
  std::string strScenario;
  bool bPassive = false;
  ByteVector identity = ExpectedIdentityPayload();
  for (int i = 2; i < argc; ++i) {
    std::string strArg = argv[i];
    if (strArg == "--device" && i + 1 < argc) {
      strDevice = argv[++i];
    } else if (strArg == "--image" && i + 1 < argc) {
      download.strImagePath = argv[++i];
    } else if (strArg == "--baud" && i + 1 < argc) {
      int nBaud = 0;
      if (!ParseCount(argv[++i], &nBaud)) return Fail("--baud: not a rate: " + std::string(argv[i]));
      download.dwBaudRate = static_cast<DWORD>(nBaud);
    } else if (strArg == "--no-ack") {
      download.faults.bNoAck = true;
    } else if (FrameFault(strArg, frameFaults) != nullptr && i + 1 < argc) {
      if (!ParseCount(argv[++i], FrameFault(strArg, frameFaults))) return Fail(strArg + ": not a frame number: " + argv[i]);
    } else if (strArg == "--passive") {
      bPassive = true;
    } else if (strArg == "--identity" && i + 1 < argc) {
      std::string strError;
      if (!ParseHexBytes(argv[++i], &identity, &strError)) return Fail("--identity: " + strError);
    } else if (strScenario.empty() && !strArg.empty() && strArg[0] != '-') {
      strScenario = strArg;
    } else {
      return Usage();
    }
  }
  if (strScenario.empty()) strScenario = DefaultScenario();

  std::vector<ScenarioStep> steps;
  std::string strError;
  CSymbolicScenarioParser parser;
  if (!parser.ParseFile(strScenario, &steps, &strError)) return Fail(strError);

  CSimPort port(g_bStop);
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
  CModulePlayer modulePlayer(port, std::cout, identity, download);
  CScenarioPlayer& player = bPassive ? passivePlayer : modulePlayer;
  const bool bPlayed = player.Play(steps, g_bStop);
  modulePlayer.EndDownload();
  if (!bPlayed) return Fail("writing to the line failed");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  if (argc < 2) return Usage();
  std::string strCommand = argv[1];
  if (strCommand == "encode") return Encode(argc, argv);
  if (strCommand == "decode") return argc == 2 ? Decode() : Usage();
  if (strCommand == "run") return Run(argc, argv);
  return Usage();
}
