// Decode throughput of the frame codec beside a plain byte copy over the same
// buffer, in one run; the report ends with their ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "CommonFiles/Async/Async.h"

namespace {

// About 1 MB of wire bytes: frames of a realistic mix of message lengths,
// with the stuffed bytes a live link carries.
const std::vector<BYTE>& Wire() {
  static const std::vector<BYTE> wire = [] {
    std::vector<BYTE> bytes;
    CAsync codec(TRUE);
    BYTE abyMessage[64];
    for (unsigned n = 0; bytes.size() < (1u << 20); ++n) {
      int nLength = 2 + static_cast<int>(n % 9) * 7;
      for (int i = 0; i < nLength; ++i) abyMessage[i] = static_cast<BYTE>(n * 31 + i * 17);
      codec.EncodeFrame(abyMessage, static_cast<SHORT>(nLength));
      int nFrame = 0;
      const BYTE* pFrame = codec.GetTxFrame(&nFrame);
      bytes.insert(bytes.end(), pFrame, pFrame + nFrame);
      codec.ClearTx();
    }
    return bytes;
  }();
  return wire;
}

void BM_AsyncDecode(benchmark::State& state) {
  const std::vector<BYTE>& wire = Wire();
  CAsync codec(TRUE);
  size_t nFrames = 0;
  for (auto _ : state) {
    for (BYTE by : wire) {
      int nResult = codec.ProcessRxByte(by);
      if (nResult != CAsync::RX_MORE) {
        nFrames += nResult == CAsync::RX_FRAME_OK;
        codec.ClearRx();
      }
    }
    benchmark::DoNotOptimize(nFrames);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}
BENCHMARK(BM_AsyncDecode);

void BM_ByteCopy(benchmark::State& state) {
  const std::vector<BYTE>& wire = Wire();
  std::vector<BYTE> copy(wire.size());
  for (auto _ : state) {
    // Byte by byte, as the decoder walks the buffer.
    BYTE* pOut = copy.data();
    for (BYTE by : wire) {
      *pOut++ = by;
      benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}
BENCHMARK(BM_ByteCopy);

// Prints the usual report, then decode speed as a share of copy speed.
class CRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      auto it = run.counters.find("bytes_per_second");
      if (it == run.counters.end()) continue;
      if (run.benchmark_name().find("BM_AsyncDecode") == 0) m_dDecode = it->second;
      if (run.benchmark_name().find("BM_ByteCopy") == 0) m_dCopy = it->second;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (m_dDecode > 0 && m_dCopy > 0) {
      std::printf("decode %.1f MB/s, byte copy %.1f MB/s, decode/copy ratio %.3f\n", m_dDecode / 1e6,
                  m_dCopy / 1e6, m_dDecode / m_dCopy);
    }
  }

 private:
  double m_dDecode = 0;
  double m_dCopy = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
