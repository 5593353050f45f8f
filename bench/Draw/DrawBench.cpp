// A full-screen paint of the drawing object beside a plain copy of the same
// number of frame bytes, and the loading of all art at start-up. The busiest
// page is the media file page with two text lines, the clock, the disc
// slots, the icons, the volume popup and the climate overlay; its glyph
// cache is warmed by one paint before the timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "Platform/Gdi/Png/PngFile.h"
#include "Screens/OrvanelDrawMainV2.h"
#include "Tools/PageGallery/PageScene.h"

namespace {

struct Fixture {
  Fixture() : screen(800 * 480, 0) {
    setenv("VORN_ART_DIR", VORN_BENCH_ART_DIR, 0);
    wnd.CreateEx(0, nullptr, L"bench", 0, CRect(0, 0, 800, 480), nullptr, 0);
    draw.Create(&wnd, &audio, &climate, &module, &event);
    target.Attach(CreateSurfaceDC({screen.data(), 800, 480, 800}, nullptr, 0));
  }
  ~Fixture() { wnd.DestroyWindow(); }
  CWnd wnd;
  AudioData audio;
  ClimateData climate;
  ModuleInfo module;
  SystemEventData event;
  COrvanelDrawMainV2 draw;
  std::vector<DWORD> screen;
  CDC target;
};

void BM_FullScreenDraw(benchmark::State& state) {
  static Fixture fixture;
  fixture.draw.ShowUpdateQuestion(TRUE);
  for (auto _ : state) {
    fixture.draw.SetDC(&fixture.target, 800, 480);
    fixture.draw.Draw();
    benchmark::DoNotOptimize(fixture.screen.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 800 * 480 * 4);
}
BENCHMARK(BM_FullScreenDraw);

void BM_BusiestFullScreenPage(benchmark::State& state) {
  setenv("VORN_ART_DIR", VORN_BENCH_ART_DIR, 0);
  static CPageScene scene;
  const PageState page = MakePageState("busiest");
  std::vector<DWORD> screen(800 * 480, 0);
  CDC target;
  target.Attach(CreateSurfaceDC({screen.data(), 800, 480, 800}, nullptr, 0));
  scene.PaintTo(page, &target);
  for (auto _ : state) {
    scene.PaintTo(page, &target);
    benchmark::DoNotOptimize(screen.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 800 * 480 * 4);
}
BENCHMARK(BM_BusiestFullScreenPage);

void BM_PlainFrameCopy(benchmark::State& state) {
  std::vector<DWORD> from(800 * 480, 1), to(800 * 480, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size() * sizeof(DWORD));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * 800 * 480 * 4);
}
BENCHMARK(BM_PlainFrameCopy);

void BM_LoadAllArt(benchmark::State& state) {
  setenv("VORN_ART_DIR", VORN_BENCH_ART_DIR, 0);
  for (auto _ : state) {
    COrvanelDrawMainV2 draw;
    benchmark::DoNotOptimize(draw.LoadBitmaps());
  }
}
BENCHMARK(BM_LoadAllArt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
