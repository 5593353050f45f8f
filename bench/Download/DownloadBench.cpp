// A 32 KiB firmware download through the manager to the module simulator,
// which paces its line at 115200 baud, against the protocol's own floor:
// per frame the mandated pauses after its writes or its time on the wire,
// whichever is longer. The manager's pause before its first check runs while
// the download does, so it counts only where it is the longer of the two.
// Reported as seconds and as the ratio of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "FWDownload/Downloader/DownloadFrameLayout.h"
#include "FWDownload/Downloader/DownloaderTx.h"
#include "FWDownload/FWDownloaderCallback.h"
#include "FWDownload/FWDownloaderManager.h"
#include "Platform/Core/Utf8.h"
#include "Tests/Support/ModuleSimProcess.h"

namespace {

constexpr DWORD kFileSize = 32 * 1024;
constexpr double kBaudRate = 115200.0;
constexpr double kBitsPerByte = 10.0;

double WireSeconds(double dBytes) { return dBytes * kBitsPerByte / kBaudRate; }

// The shortest time the protocol allows for a file of this size.
double FloorSeconds(DWORD dwFileSize) {
  double dSeconds = WireSeconds(7 + 8);  // start command and size frame, no pauses
  for (DWORD dwDone = 0; dwDone < dwFileSize; dwDone += DOWNLOAD_BLOCK_BYTES) {
    const DWORD dwBlock = std::min<DWORD>(DOWNLOAD_BLOCK_BYTES, dwFileSize - dwDone);
    const DWORD dwFrame = dwBlock + 4;
    const int nWrites = (dwFrame / CDownloaderTx::kSliceCount >= 1 ? CDownloaderTx::kSliceCount : 0) +
                        (dwFrame % CDownloaderTx::kSliceCount >= 1 ? 1 : 0) + 1;
    const double dPauses = nWrites * CDownloaderTx::kSlicePauseMs / 1000.0;
    dSeconds += std::max(dPauses, WireSeconds(dwFrame + 2 + 1));
  }
  dSeconds += WireSeconds(7 + 1);  // file-CRC frame and its answer
  return std::max(dSeconds, CFWDownloaderManager::kSettleMs / 1000.0);
}

class CQuietCallback : public IFWDownloaderCallback {
 public:
  void OnDownloadMessage(const CString& strMessage) override { m_strLast = strMessage; }
  void OnDownloadProgress(int) override {}
  CString m_strLast;
};

void BM_Download32KiB(benchmark::State& state) {
  char szFolder[] = "/tmp/vorn-dnld-bench-XXXXXX";
  if (::mkdtemp(szFolder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string strFolder = szFolder;
  const std::string strFirmware = strFolder + "/HN07-SRD-A-V13.bin";
  std::vector<char> content(kFileSize);
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 31 + 7);
  std::ofstream(strFirmware, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
  const std::string strScenario = strFolder + "/quiet.scn";
  std::ofstream(strScenario) << "600000\n";

  double dSeconds = 0;
  for (auto _ : state) {
    CModuleSimProcess sim(MODULESIM_PATH, {"run", "--baud", "115200", strScenario}, 1.0);
    ::setenv("COM3", sim.PortPath().c_str(), 1);
    CQuietCallback callback;
    CFWDownloaderManager manager;
    manager.SetFirmware(Utf8ToWide(strFirmware), MSG_HOST_FW_UPDATE);
    manager.SetCallback(&callback);
    const auto start = std::chrono::steady_clock::now();
    manager.Start();
    while (!manager.IsFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    dSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(dSeconds);
    manager.Stop();
    sim.End();
    const std::string strSummary = sim.WaitForLine("download", 5000);
    if (callback.m_strLast != DOWNLOAD_COMPLETED_TEXT || strSummary.compare(0, 17, "download complete") != 0) {
      state.SkipWithError(("the download did not complete: " + strSummary).c_str());
    }
    state.SetLabel(strSummary);
  }
  const double dFloor = FloorSeconds(kFileSize);
  state.counters["seconds"] = dSeconds;
  state.counters["floor_s"] = dFloor;
  state.counters["ratio"] = dSeconds / dFloor;
  std::system(("rm -rf " + strFolder).c_str());
}

BENCHMARK(BM_Download32KiB)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
