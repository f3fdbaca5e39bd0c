// The pager on large files: the first screen, the end with the line count,
// going to a line, switching to hexadecimal and back, a file of one long
// line, and the memory used while paging through 2 GiB - 1 bytes. The texts
// are made once by make_pager_texts.sh into the benchmarks' cache folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench_support.h"
#include "dos/system.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/window.h"
#include "pager/text_pager.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"

namespace {

namespace fs = std::filesystem;
using browser::TextPager;

// A headless screen, the text folder as drive D: and a pager over the
// viewer's window.
struct PagerRun {
  kit::HeadlessSession run;
  dos::ScopedSystem sys{dos::TestConfig({{'D', bench_support::PagerTextDir()}}, 'D')};
  std::unique_ptr<TextPager> pager = std::make_unique<TextPager>();

  PagerRun() {
    pager->Init(2, 3, 79, 23, kit::KitWindowColours(), kit::WinOptFramed, 10000);
    pager->SetErrorProcedure([](std::uint8_t, std::uint16_t&, std::string_view) {});
  }
  TextPager& Open(const std::string& name) {
    pager->OpenFile("D:\\" + name);
    return *pager;
  }
};

bool Ready(benchmark::State& state, const std::string& name) {
  if (bench_support::PagerTextDir().empty() || !fs::exists(bench_support::PagerTextDir() / name)) {
    state.SkipWithError("needs python3 to make the benchmark texts");
    return false;
  }
  return true;
}

// The line the go-to benchmarks go to: 10,000,000, or the middle of a
// small text.
std::int32_t FarLine(TextPager& p) {
  if (!bench_support::Quick()) return 10'000'000;
  p.GotoEnd(true);
  const std::int32_t line = p.LineCount() * 9 / 10;
  p.SetTop(0, 1);
  return line;
}

void BM_PagerFirstScreen(benchmark::State& state) {
  if (!Ready(state, "text-crlf.txt")) return;
  PagerRun r;
  for (auto _ : state) {
    TextPager& p = r.Open("text-crlf.txt");
    p.DrawContents();
    benchmark::DoNotOptimize(p.BottomPos());
  }
}
BENCHMARK(BM_PagerFirstScreen)->Unit(benchmark::kMicrosecond);

void GotoEndCounting(benchmark::State& state, const std::string& name) {
  if (!Ready(state, name)) return;
  PagerRun r;
  r.Open(name).Draw();
  for (auto _ : state) {
    state.PauseTiming();
    TextPager& p = r.Open(name);
    state.ResumeTiming();
    p.GotoEnd(false);
    benchmark::DoNotOptimize(p.LineCount());
  }
  state.counters["lines"] = r.pager->LineCount();
}
void BM_PagerGotoEnd1G(benchmark::State& state) { GotoEndCounting(state, "text-crlf.txt"); }
void BM_PagerGotoEnd2G(benchmark::State& state) {
  GotoEndCounting(state, bench_support::Quick() ? "text-crlf.txt" : "text-2g.txt");
}
BENCHMARK(BM_PagerGotoEnd1G)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerGotoEnd2G)->Unit(benchmark::kMillisecond);

void BM_PagerMoveToLineCountUnknown(benchmark::State& state) {
  if (!Ready(state, "text-crlf.txt")) return;
  PagerRun r;
  r.Open("text-crlf.txt").Draw();
  const std::int32_t line = FarLine(*r.pager);
  for (auto _ : state) {
    state.PauseTiming();
    TextPager& p = r.Open("text-crlf.txt");
    state.ResumeTiming();
    p.MoveToLine(line);
    benchmark::DoNotOptimize(p.TopPos());
  }
}
BENCHMARK(BM_PagerMoveToLineCountUnknown)->Unit(benchmark::kMillisecond);

void BM_PagerMoveToLineCountKnown(benchmark::State& state) {
  if (!Ready(state, "text-crlf.txt")) return;
  PagerRun r;
  TextPager& p = r.Open("text-crlf.txt");
  p.Draw();
  const std::int32_t line = FarLine(p);
  p.GotoEnd(true);
  for (auto _ : state) {
    state.PauseTiming();
    p.SetTop(0, 1);
    state.ResumeTiming();
    p.MoveToLine(line);
    benchmark::DoNotOptimize(p.TopPos());
  }
}
BENCHMARK(BM_PagerMoveToLineCountKnown)->Unit(benchmark::kMillisecond);

void BM_PagerToggleHexAtTheEnd(benchmark::State& state) {
  if (!Ready(state, "text-crlf.txt")) return;
  PagerRun r;
  TextPager& p = r.Open("text-crlf.txt");
  p.Draw();
  p.GotoEnd(false);
  p.ToggleHex();
  p.GotoEnd(false);  // the hexadecimal count known too
  p.ToggleHex();
  // Two switches an iteration: to hexadecimal and back.
  for (auto _ : state) {
    p.ToggleHex();
    p.ToggleHex();
  }
}
BENCHMARK(BM_PagerToggleHexAtTheEnd)->Unit(benchmark::kMillisecond);

void BM_PagerHexToTextCountUnknown(benchmark::State& state) {
  if (!Ready(state, "text-crlf.txt")) return;
  PagerRun r;
  r.Open("text-crlf.txt").Draw();
  for (auto _ : state) {
    state.PauseTiming();
    TextPager& p = r.Open("text-crlf.txt");
    p.ToggleHex();
    p.GotoEnd(false);
    state.ResumeTiming();
    p.ToggleHex();
    benchmark::DoNotOptimize(p.TopLine());
  }
}
BENCHMARK(BM_PagerHexToTextCountUnknown)->Unit(benchmark::kMillisecond);

void BM_PagerLfOnlyFirstScreen(benchmark::State& state) {
  if (!Ready(state, "text-lf.txt")) return;
  PagerRun r;
  for (auto _ : state) {
    TextPager& p = r.Open("text-lf.txt");
    p.DrawContents();
    benchmark::DoNotOptimize(p.BottomPos());
  }
}
BENCHMARK(BM_PagerLfOnlyFirstScreen)->Unit(benchmark::kMillisecond);

void BM_PagerLfOnlyRedraw(benchmark::State& state) {
  if (!Ready(state, "text-lf.txt")) return;
  PagerRun r;
  TextPager& p = r.Open("text-lf.txt");
  p.Draw();
  // Two full redraws an iteration.
  for (auto _ : state) {
    p.ScrollRight(1);
    p.ScrollLeft(1);
  }
}
BENCHMARK(BM_PagerLfOnlyRedraw)->Unit(benchmark::kMillisecond);

// The resident set size now, in KiB.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_PagerPagingMemory(benchmark::State& state) {
  const std::string name = bench_support::Quick() ? "text-crlf.txt" : "text-2g.txt";
  if (!Ready(state, name)) return;
  PagerRun r;
  const long before = ResidentKiB();
  long peak = before;
  for (auto _ : state) {
    TextPager& p = r.Open(name);
    p.Draw();
    // Page down through the file in jumps, each followed by a screen of
    // paging, then to the end and back to the top.
    for (int i = 1; i <= 64; ++i) {
      p.MoveToPos(static_cast<std::int32_t>(static_cast<std::int64_t>(p.LastPos()) * i / 64));
      for (int k = 0; k < 8; ++k) p.PageDown();
      peak = std::max(peak, ResidentKiB());
    }
    p.GotoEnd(false);
    p.GotoTop();
    peak = std::max(peak, ResidentKiB());
  }
  state.counters["rss_growth_kib"] = static_cast<double>(peak - before);
  state.counters["rss_peak_kib"] = static_cast<double>(peak);
}
BENCHMARK(BM_PagerPagingMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
