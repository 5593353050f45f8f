// Wire bytes per second from the serial bytes to the sink calls: the link's
// own receive pass (read, frame decoding, dispatch) and the display
// database's decoders, over a message mix such as a module sends while a
// source plays, with the rate also shown as a multiple of the line rate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Comm/Orvanel/OrvanelDisplayDB.h"
#include "Comm/Orvanel/OrvanelSerial.h"

namespace {

// 115200 baud, 8N1: ten bit times per byte.
constexpr double kLineBytesPerSecond = 115200.0 / 10.0;

class CCountingSink : public IDisplayDBSink {
 public:
  int OnSoundSettingData(AudioData*) override { return Count(); }
  int OnAudioModeData(AudioData*) override { return Count(); }
  int OnDiscPlayData(AudioData*) override { return Count(); }
  int OnTextInfoData(AudioData*) override { return Count(); }
  int OnUsbPlayData(AudioData*) override { return Count(); }
  int OnDiscSlotData(AudioData*) override { return Count(); }
  int OnTunerData(AudioData*) override { return Count(); }
  int OnIpodPlayData(AudioData*) override { return Count(); }
  int OnClockData(AudioData*) override { return Count(); }
  int OnPhoneData(AudioData*) override { return Count(); }
  int OnClimateTempData(ClimateData*) override { return Count(); }
  int OnClimateStatusData(ClimateData*) override { return Count(); }
  int OnClimateClockData(ClimateData*) override { return Count(); }
  int OnModuleStatusData(ModuleInfo*) override { return Count(); }
  int OnSystemEventData(SystemEventData*) override { return Count(); }
  int OnReserved() override { return Count(); }
  void OnModuleIdentified() override { Count(); }
  long m_nCalls = 0;

 private:
  int Count() {
    ++m_nCalls;
    return 1;
  }
};

// The link with its port replaced by a buffer of wire bytes read over and
// over.
class CBufferedLink : public COrvanelSerial {
 public:
  explicit CBufferedLink(std::vector<BYTE> wire) : m_wire(std::move(wire)) {}
  LONG Read(void* pData, DWORD dwLength, DWORD* pdwRead, LPOVERLAPPED, DWORD) override {
    const size_t nCount = std::min<size_t>(dwLength, m_wire.size() - m_nPos);
    std::memcpy(pData, m_wire.data() + m_nPos, nCount);
    m_nPos = (m_nPos + nCount) % m_wire.size();
    *pdwRead = static_cast<DWORD>(nCount);
    return 0;
  }

 private:
  std::vector<BYTE> m_wire;
  size_t m_nPos = 0;
};

void AppendFrame(std::vector<BYTE>& wire, WORD wId, std::vector<BYTE> payload) {
  CAsync codec(TRUE);
  payload.insert(payload.begin(), {LOBYTE(wId), HIBYTE(wId)});
  codec.EncodeFrame(payload.data(), static_cast<SHORT>(payload.size()));
  int nLength = 0;
  const BYTE* pFrame = codec.GetTxFrame(&nLength);
  wire.insert(wire.end(), pFrame, pFrame + nLength);
}

// One second of a playing USB source: play time, module status, a track
// title as a multi-frame text, climate and clock.
std::vector<BYTE> MessageMix() {
  std::vector<BYTE> wire;
  AppendFrame(wire, MSG_MODULE_IDENTITY, {4, 7, 12, 0, 'A', 13, 0, 14});
  for (int nSecond = 0; nSecond < 60; ++nSecond) {
    const BYTE bySeconds = static_cast<BYTE>(((nSecond / 10) << 4) | (nSecond % 10));
    AppendFrame(wire, MSG_AUDIO_MODE, {0xA0, 0, 0, 0, 0, 0x40, 0x01, 0});
    AppendFrame(wire, MSG_USB_PLAY, {0, 0x03, bySeconds, 0, 1, 1, 0, 12});
    AppendFrame(wire, MSG_MODULE_STATUS, {138, 0, 0, 0, 0, 1, 0xE8, 0x03});
    AppendFrame(wire, MSG_CLIMATE_STATUS, {3, 1, 1, 4, 0, 0, 0, 5});
    AppendFrame(wire, MSG_OUTSIDE_TEMP, {0, 100, 0, 0, 0, 0, 1});
    AppendFrame(wire, MSG_CLIMATE_CLOCK, {0x09, 0x30});
    // A 27-byte two-line text: sub-id, then "Track" and "Artist" in UTF-16.
    const std::vector<BYTE> text = {0x01, 0x20, 0, 0, 0x11, 10, 'T', 0, 'r', 0, 'a', 0, 'c', 0, 'k', 0,
                                    0x51, 12, 'A', 0, 'r', 0, 't', 0, 'i', 0, 's', 0, 't', 0};
    std::vector<BYTE> frame = {0x10, static_cast<BYTE>(text.size())};
    size_t nPos = 0;
    for (; frame.size() < 8; ++nPos) frame.push_back(text[nPos]);
    AppendFrame(wire, MSG_TEXT_INFO, frame);
    while (nPos < text.size()) {
      frame = {0x21};
      for (; frame.size() < 8; ++nPos) frame.push_back(nPos < text.size() ? text[nPos] : 0);
      AppendFrame(wire, MSG_TEXT_INFO, frame);
    }
  }
  return wire;
}

void BM_LinkReceiveToSink(benchmark::State& state) {
  const std::vector<BYTE> wire = MessageMix();
  CCountingSink sink;
  COrvanelDisplayDB db;
  db.SetSink(&sink);
  CBufferedLink link(wire);
  link.SetDisplayDB(&db);
  for (auto _ : state) {
    link.ReceiveFrames();
  }
  const double dBytes = static_cast<double>(state.iterations()) * COrvanelSerial::kReadSize;
  state.SetBytesProcessed(static_cast<int64_t>(dBytes));
  state.counters["x_line_rate"] = benchmark::Counter(dBytes / kLineBytesPerSecond, benchmark::Counter::kIsRate);
  state.counters["calls"] = static_cast<double>(sink.m_nCalls);
  state.SetLabel("target: x_line_rate >= 10000");
}
BENCHMARK(BM_LinkReceiveToSink);

}  // namespace

BENCHMARK_MAIN();
