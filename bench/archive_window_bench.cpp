// The archive window on a 50,000-member ZIP archive (stored members named
// dirNNN/sub/fileNNNNN.txt), headless:
// - opening it and showing the first screen, beside `unzip -l` on the file;
// - counting the entries with the index and the totals;
// - keys in the list (Down, PgDn, End, Home), per key;
// - the heap the listing takes;
// - marking every entry by pattern (then one redraw), and a wildcard
//   pattern that backtracking would make slow;
// - the go-to search over all entries (the hit is the last one).
// With FB_BENCH_QUICK set (the smoke test) the archive has 500 members.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "archive_window/archive_globals.h"
#include "archive_window/archive_open.h"
#include "archive_window/archive_window.h"
#include "archive_window/goto_search.h"
#include "archive_window/mark_pattern.h"
#include "archive_writers/zip_builder.h"
#include "base/heap.h"
#include "bench_support.h"
#include "dos/system.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"

namespace {

namespace fs = std::filesystem;

int Members() { return bench_support::Quick() ? 500 : 50000; }

// The archive is built once and then taken from the cache. The member count in its name keeps the
// quick and the full archive apart. An existing file is used as it is, so a change to the members
// needs a new name too.
fs::path ListingArchive() {
  const int n = Members();
  const fs::path path = bench_support::CacheDir() / ("archwin-" + std::to_string(n) + "-v1.zip");
  return bench_support::CachedEntry(path, [n](const fs::path& part) {
    archive_test::ZipBuilder zip;
    char name[64];
    for (int i = 0; i < n; ++i) {
      // Member 49999 becomes dir999/sub/file49999.txt: the folders repeat every 1000 members, the
      // file numbers do not.
      std::snprintf(name, sizeof name, "dir%03d/sub/file%05d.txt", i % 1000, i);
      zip.members.push_back(archive_test::Stored(name, "m" + std::to_string(i)));
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // CachedEntry renames it.
    std::ofstream(part, std::ios::binary) << zip.Build();
    return true;
  });
}

// Drive C: is the cache folder itself, so the bare file name is enough.
std::string DosName(const fs::path& p) { return "C:\\" + p.filename().string(); }

// Wall-clock seconds of the fastest of three runs, which leaves out a slow first read from disk.
// One failing run gives -1, and the caller then shows no counter for the tool.
double ToolSeconds(const std::string& command) {
  double best = -1;
  for (int i = 0; i < 3; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    if (std::system(command.c_str()) != 0) return -1;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (best < 0 || s < best) best = s;
  }
  return best;
}

// Drive C: over the cache folder, a headless kit of 80 x 25.
struct Run {
  // The DOS system is declared before the kit, so it is constructed first and destroyed last. The
  // constructor body runs when both stand.
  dos::ScopedSystem system{dos::TestConfig({{'C', bench_support::CacheDir()}})};
  kit::HeadlessSession kit;
  Run() {
    kit::ResetSharedKeySets();
    browser::InitArchiveWindowUnit();
  }
};

void BM_ArchiveOpenToFirstScreen(benchmark::State& state) {
  const fs::path zip = ListingArchive();
  // The tool is timed before the headless session starts and outside the measured loop.
  const double tool =
      ToolSeconds("unzip -l " + bench_support::Quote(zip.string()) + " >/dev/null 2>&1");
  Run run;
  browser::ArchiveState archive;
  double best = -1;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    double shown = -1;
    // The check and the Esc key are handed over before RunArchiveWindow, which works through them
    // once the window is up. The check notes the time at which the list is on the screen, so
    // first_screen_ms leaves out the closing of the window, while the benchmark's own time
    // includes it.
    run.kit.check([&] {
      shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    });
    run.kit.key(kit::KeyEsc);
    if (!browser::OpenZipArchive(DosName(zip), archive)) state.SkipWithError("open failed");
    browser::RunArchiveWindow(0, archive);
    // Closing the archive is kept out of the measured time.
    state.PauseTiming();
    browser::CloseZipArchive(archive);
    state.ResumeTiming();
    if (best < 0 || shown < best) best = shown;
  }
  state.counters["first_screen_ms"] = best * 1000;
  if (tool > 0) state.counters["unzip_l_ms"] = tool * 1000;
}
BENCHMARK(BM_ArchiveOpenToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArchiveCountIndexTotals(benchmark::State& state) {
  const fs::path zip = ListingArchive();
  Run run;
  browser::ArchiveState archive;
  if (!browser::OpenZipArchive(DosName(zip), archive)) state.SkipWithError("open failed");
  for (auto _ : state) {
    // Opening has already filled these, and so has each earlier round; they are reset so that
    // every round counts from nothing.
    archive.Members.Clear();
    archive.EntryCount = 0;
    archive.TotalSize = 0;
    if (!browser::CountZipEntries(archive)) state.SkipWithError("no memory for the member records");
    // Keeps the compiler from dropping the total as an unused result.
    benchmark::DoNotOptimize(archive.TotalSize);
  }
  state.SetItemsProcessed(state.iterations() * Members());
  browser::CloseZipArchive(archive);
}
BENCHMARK(BM_ArchiveCountIndexTotals)->Unit(benchmark::kMillisecond);

void BM_ArchiveListKeys(benchmark::State& state) {
  const fs::path zip = ListingArchive();
  Run run;
  browser::ArchiveState archive;
  if (!browser::OpenZipArchive(DosName(zip), archive)) state.SkipWithError("open failed");
  constexpr int kRounds = 50;
  const std::uint16_t keys[] = {kit::KeyDown, kit::KeyPgDn, kit::KeyEnd,  kit::KeyPgUp,
                                kit::KeyUp,   kit::KeyHome, kit::KeyDown, kit::KeyPgDn};
  for (auto _ : state) {
    // All the keys are queued first, then the window consumes them and leaves on the Esc. One
    // iteration therefore opens and closes the window once, and that cost is spread over its keys.
    for (int i = 0; i < kRounds; ++i)
      for (std::uint16_t k : keys) run.kit.key(k);
    run.kit.key(kit::KeyEsc);
    browser::RunArchiveWindow(0, archive);
  }
  // 50 rounds of 8 keys and the Esc make 401 keys per iteration.
  const double perIteration = kRounds * std::size(keys) + 1;
  // A rate that is inverted gives time per key: 10 iterations in 4.01 s are 4010 keys, so 1 ms
  // each.
  state.counters["per_key"] = benchmark::Counter(
      state.iterations() * perIteration, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  browser::CloseZipArchive(archive);
}
BENCHMARK(BM_ArchiveListKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArchiveListingHeap(benchmark::State& state) {
  const fs::path zip = ListingArchive();
  Run run;
  browser::ArchiveState archive;
  std::size_t charged = 0, allocated = 0;
  for (auto _ : state) {
    // Both readings are taken just before the open and again while the archive is still open, so
    // the differences are what the listing holds. Each iteration overwrites them, and the counters
    // show the last one.
    const std::size_t before = base::HeapInUse();
    const std::size_t mallocBefore = ::mallinfo2().uordblks;
    if (!browser::OpenZipArchive(DosName(zip), archive)) state.SkipWithError("open failed");
    charged = base::HeapInUse() - before;
    allocated = ::mallinfo2().uordblks - mallocBefore;
    browser::CloseZipArchive(archive);
  }
  // What the heap is charged (the records' DOS sizes), and what the
  // process really allocated for the listing and its index.
  state.counters["listing_MiB"] = static_cast<double>(charged) / (1 << 20);
  state.counters["allocated_MiB"] = static_cast<double>(allocated) / (1 << 20);
}
BENCHMARK(BM_ArchiveListingHeap)->Unit(benchmark::kMillisecond)->Iterations(3);

// Runs body inside the open window, where the list is on the screen.
template <typename Body>
void InWindow(benchmark::State& state, Body body) {
  // The whole measuring loop of a benchmark runs inside the one check below, so opening the
  // archive and the window is not part of its time. The Esc queued after the check ends the window
  // when body returns.
  const fs::path zip = ListingArchive();
  Run run;
  browser::ArchiveState archive;
  if (!browser::OpenZipArchive(DosName(zip), archive)) {
    state.SkipWithError("open failed");
    // Without an open archive there is no list to hand to body, so the window is not started.
    return;
  }
  run.kit.check([&] { body(archive, *browser::ArchivePickList); });
  run.kit.key(kit::KeyEsc);
  browser::RunArchiveWindow(0, archive);
  browser::CloseZipArchive(archive);
}

// Times marking plus one redraw for the given pattern. Each iteration has to start from an
// unmarked list, or later rounds would mark entries that are marked already.
void BM_ArchiveMarkAll(benchmark::State& state, const char* pattern) {
  InWindow(state, [&](browser::ArchiveState& archive, kit::PickList& list) {
    for (auto _ : state) {
      browser::MarkByPattern(archive, list, pattern, browser::MarkModeMark);
      list.Redraw();
      state.PauseTiming();
      // The marks are taken off with the clock stopped. List positions count from 1, so the loop
      // includes ItemCount().
      for (std::uint32_t i = 1; i <= list.ItemCount(); ++i) list.Deselect(i);
      state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Members());
  });
}
BENCHMARK_CAPTURE(BM_ArchiveMarkAll, star, "*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArchiveMarkAll, star_dot_star, "*.*")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ArchiveMarkAll, many_stars, "*A*A*A*A*A*A")->Unit(benchmark::kMillisecond);

void BM_ArchiveGotoSearch(benchmark::State& state) {
  InWindow(state, [&](browser::ArchiveState& archive, kit::PickList& list) {
    char last[32];
    // The name of the last member without its extension, in capitals: FILE49999, or FILE00499 in
    // the quick run.
    std::snprintf(last, sizeof last, "FILE%05d", Members() - 1);
    for (auto _ : state) {
      browser::SearchArchiveList(archive, list, last, browser::SearchFromFirst);
      // Positions count from 1, so the last entry stands at Members() itself. Any other position
      // means the search did not pass over the whole list, and its time would not count.
      if (list.Current() != static_cast<std::uint32_t>(Members())) state.SkipWithError("no hit");
    }
    state.SetItemsProcessed(state.iterations() * Members());
  });
}
BENCHMARK(BM_ArchiveGotoSearch)->Unit(benchmark::kMillisecond);

}  // namespace
