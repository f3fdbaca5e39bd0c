// The pager's search on large texts: forwards across the file with and
// without case, backwards over the whole file from its end with the line
// count still unknown, and backwards from the end to the start. The texts
// are made once by make_pager_texts.sh into the benchmarks' cache folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// A pager over the viewer's window whose prompts answer the pattern and
// the option letters.
struct SearchRun {
  kit::HeadlessSession run;
  dos::ScopedSystem sys{dos::TestConfig({{'D', bench_support::PagerTextDir()}}, 'D')};
  std::unique_ptr<TextPager> pager = std::make_unique<TextPager>();
  std::vector<std::string> answers;
  std::uint16_t lastError = 0;

  SearchRun() {
    pager->Init(2, 3, 79, 23, kit::KitWindowColours(), kit::WinOptFramed, 10000);
    pager->SetErrorProcedure(
        [this](std::uint8_t, std::uint16_t& code, std::string_view) { lastError = code; });
    pager->SetPromptHook([this](std::uint16_t, std::string_view, std::uint8_t, std::uint8_t,
                                std::uint8_t, base::Str<255>& answer) {
      if (answers.empty()) return false;
      answer = answers.front();
      answers.erase(answers.begin());
      return true;
    });
  }
  TextPager& Open(const std::string& name) {
    pager->OpenFile("D:\\" + name);
    pager->Draw();
    return *pager;
  }
  void Search(const std::string& pattern, const std::string& options) {
    answers = {pattern, options};
    pager->Search(true);
  }
};

bool Ready(benchmark::State& state, const std::string& name) {
  if (bench_support::PagerTextDir().empty() || !fs::exists(bench_support::PagerTextDir() / name)) {
    state.SkipWithError("needs python3 to make the benchmark texts");
    return false;
  }
  return true;
}

void Report(benchmark::State& state, const TextPager& p) {
  state.counters["found_at_pct"] =
      100.0 * static_cast<double>(p.FoundPos()) / static_cast<double>(p.LastPos() + 1);
  state.counters["top_line"] = p.TopLine();
}

// From the needle at 0.5 % forwards to the one at 99.5 %.
void ForwardAcross(benchmark::State& state, const std::string& pattern,
                   const std::string& options) {
  if (!Ready(state, "text-crlf.txt")) return;
  SearchRun r;
  TextPager& p = r.Open("text-crlf.txt");
  for (auto _ : state) {
    state.PauseTiming();
    r.Search(pattern, options);  // the first needle
    state.ResumeTiming();
    p.Search(false);
    benchmark::DoNotOptimize(p.FoundPos());
  }
  Report(state, p);
}
void BM_PagerSearchForward(benchmark::State& state) { ForwardAcross(state, "NADEL", "G"); }
void BM_PagerSearchForwardIgnoringCase(benchmark::State& state) {
  ForwardAcross(state, "nadel", "GU");
}
BENCHMARK(BM_PagerSearchForward)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerSearchForwardIgnoringCase)->Unit(benchmark::kMillisecond);

// The whole 2 GiB - 1 text for a string it does not hold.
void BM_PagerSearchForward2GNotFound(benchmark::State& state) {
  const std::string name = bench_support::Quick() ? "text-crlf.txt" : "text-2g.txt";
  if (!Ready(state, name)) return;
  SearchRun r;
  TextPager& p = r.Open(name);
  for (auto _ : state) {
    r.Search("NADEL im Heuschober", "G");
    benchmark::DoNotOptimize(r.lastError);
  }
  state.counters["not_found"] = r.lastError == 27100;
  Report(state, p);
}
BENCHMARK(BM_PagerSearchForward2GNotFound)->Unit(benchmark::kMillisecond);

// From the end over the whole file, the line count not known yet: the
// needle at 99.5 %.
void BackwardFromTheEnd(benchmark::State& state, const std::string& pattern,
                        const std::string& options) {
  if (!Ready(state, "text-crlf.txt")) return;
  SearchRun r;
  TextPager& p = r.Open("text-crlf.txt");
  for (auto _ : state) {
    state.PauseTiming();
    r.Open("text-crlf.txt");
    state.ResumeTiming();
    r.Search(pattern, options);
    benchmark::DoNotOptimize(p.FoundPos());
  }
  Report(state, p);
}
void BM_PagerSearchBackwardWhole(benchmark::State& state) {
  BackwardFromTheEnd(state, "NADEL", "GB");
}
void BM_PagerSearchBackwardWholeIgnoringCase(benchmark::State& state) {
  BackwardFromTheEnd(state, "nadel", "GUB");
}
BENCHMARK(BM_PagerSearchBackwardWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerSearchBackwardWholeIgnoringCase)->Unit(benchmark::kMillisecond);

// From the needle at 99.5 % backwards to the one at 0.5 %.
void BackwardAcross(benchmark::State& state, const std::string& pattern,
                    const std::string& options) {
  if (!Ready(state, "text-crlf.txt")) return;
  SearchRun r;
  TextPager& p = r.Open("text-crlf.txt");
  for (auto _ : state) {
    state.PauseTiming();
    r.Search(pattern, options);  // the last needle
    state.ResumeTiming();
    p.Search(false);
    benchmark::DoNotOptimize(p.FoundPos());
  }
  Report(state, p);
}
void BM_PagerSearchBackwardAcross(benchmark::State& state) { BackwardAcross(state, "NADEL", "GB"); }
void BM_PagerSearchBackwardAcrossIgnoringCase(benchmark::State& state) {
  BackwardAcross(state, "nadel", "GUB");
}
BENCHMARK(BM_PagerSearchBackwardAcross)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PagerSearchBackwardAcrossIgnoringCase)->Unit(benchmark::kMillisecond);

}  // namespace
