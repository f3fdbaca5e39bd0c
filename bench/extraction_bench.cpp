// The extraction through the archive window's handlers, headless:
// - every member of a 50,000-member ZIP archive (stored files of 260 bytes,
//   about 13 MB, named dirNNN/sub/fileNNNNN.txt) into an empty folder,
//   beside `unzip -o -qq` into an empty folder of the same file system;
// - collecting the chosen set of that archive, nothing and everything marked;
// - one 200 MB deflated member, through the handlers and the progress
//   window and through the bare engine: the handlers' share, and the run
//   beside `unzip -o -qq`;
// - F3 on a member in the middle of the 50,000, its first screen in the
//   viewer and Esc.
// With FB_BENCH_QUICK set (the smoke test) the inputs are small.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "archive_window/archive_globals.h"
#include "archive_window/archive_open.h"
#include "archive_window/archive_window.h"
#include "archive_window/extract_archive.h"
#include "archive_window/extract_choice.h"
#include "archive_window/extract_handlers.h"
#include "archive_window/member_view.h"
#include "archive_window/progress_window.h"
#include "archive_writers/zip_builder.h"
#include "bench_support.h"
#include "dos/system.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "kit/lists/pick_list.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"
#include "support/window_openers.h"

namespace {

namespace fs = std::filesystem;

using bench_support::CacheDir;
using bench_support::Quick;
using bench_support::Quote;

int Members() { return Quick() ? 500 : 50000; }

fs::path SmallFilesArchive() {
  const int n = Members();
  const fs::path path = CacheDir() / ("extract-" + std::to_string(n) + "-v1.zip");
  return bench_support::CachedEntry(path, [n](const fs::path& part) {
    archive_test::ZipBuilder zip;
    char name[64];
    for (int i = 0; i < n; ++i) {
      std::snprintf(name, sizeof name, "dir%03d/sub/file%05d.txt", i % 1000, i);
      std::string data(260, static_cast<char>('a' + i % 26));
      zip.members.push_back(archive_test::Stored(name, data));
    }
    std::ofstream(part, std::ios::binary) << zip.Build();
    return true;
  });
}

double Seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The best of three runs of unzip into an emptied folder.
double UnzipSeconds(const fs::path& zip, const fs::path& out) {
  double best = -1;
  for (int i = 0; i < 3; ++i) {
    fs::remove_all(out);
    fs::create_directories(out);
    const auto t0 = std::chrono::steady_clock::now();
    if (std::system(
            ("unzip -o -qq " + Quote(zip.string()) + " -d " + Quote(out.string())).c_str()) != 0)
      return -1;
    const double s = Seconds(t0);
    if (best < 0 || s < best) best = s;
  }
  fs::remove_all(out);
  return best;
}

// C: over the cache folder, T: an empty work folder of this run, a headless
// kit of 80 x 25, and the archive open in the window's state.
struct Run {
  fs::path temp = bench_support::WorkDir("extract-t");
  dos::ScopedSystem system{[this] {
    dos::Config c = dos::TestConfig({{'C', CacheDir()}, {'T', temp}});
    c.env["TMP"] = "T:\\";
    return c;
  }()};
  kit::HeadlessSession kit;
  browser::ArchiveState archive;
  kit::PickList list;
  explicit Run(const fs::path& zip) {
    support::ExplodeDelay = 1;  // as after the program's start-up
    kit::ResetSharedKeySets();
    browser::InitArchiveWindowUnit();
    archive::InitZipUnit();
    if (!browser::OpenZipArchive("C:\\" + zip.filename().string(), archive)) return;
    list.Init(2, 2, 57, 13, kit::KitWindowColours(), kit::WinOptListControl, 56,
              kit::PickChoice::Multiple, static_cast<std::uint32_t>(archive.EntryCount), {});
    browser::ArchivePickList = &list;
  }
  ~Run() {
    browser::ArchivePickList = nullptr;
    browser::CloseZipArchive(archive);
    archive::InitZipUnit();
    archive::ArchiveOptions = 0;
    archive::ArchiveSetTargetDir("");
    fs::remove_all(temp);
  }
  bool ok() const { return archive.Open; }
};

void BM_ExtractAll50kThroughHandlers(benchmark::State& state) {
  const fs::path zip = SmallFilesArchive();
  const fs::path out = bench_support::WorkDir("extract-ours");
  const double unzip = UnzipSeconds(zip, bench_support::WorkDir("extract-unzip"));
  Run run(zip);
  if (!run.ok()) {
    state.SkipWithError("open failed");
    return;
  }
  double best = -1;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    fs::create_directories(out);
    run.kit.key(kit::KeyCtrlY).type("C:\\" + out.filename().string()).key(kit::KeyEnter);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    browser::ExtractArchive(run.archive);
    const double s = Seconds(t0);
    if (archive::ArchiveError) state.SkipWithError("extraction failed");
    if (best < 0 || s < best) best = s;
  }
  fs::remove_all(out);
  state.counters["best_ms"] = best * 1000;
  if (unzip > 0) {
    state.counters["unzip_ms"] = unzip * 1000;
    state.counters["vs_unzip"] = best / unzip;
  }
}
BENCHMARK(BM_ExtractAll50kThroughHandlers)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_ChooseForExtraction50k(benchmark::State& state) {
  Run run(SmallFilesArchive());
  if (!run.ok()) {
    state.SkipWithError("open failed");
    return;
  }
  const bool marked = state.range(0) != 0;
  for (std::uint32_t n = 1; marked && n <= run.list.ItemCount(); ++n) run.list.Select(n);
  for (auto _ : state) {
    const browser::ExtractChoice choice = browser::ChooseForExtraction(run.archive, &run.list);
    benchmark::DoNotOptimize(choice.bytes);
  }
}
BENCHMARK(BM_ChooseForExtraction50k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Deflated200MBHandlersShare(benchmark::State& state) {
  const std::size_t size = Quick() ? (2u << 20) : (200u << 20);
  const fs::path zip = bench_support::CachedDeflatedMember(size);
  if (zip.empty()) {
    state.SkipWithError("needs zip");
    return;
  }
  const double unzip = UnzipSeconds(zip, bench_support::WorkDir("extract-big-unzip"));
  Run run(zip);
  if (!run.ok()) {
    state.SkipWithError("open failed");
    return;
  }
  const fs::path out = bench_support::WorkDir("extract-big");
  const std::string target = "C:\\" + out.filename().string() + "\\";
  archive::ArchiveSetTargetDir(target);
  archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  archive::FileSpecList none;
  archive::FileSpecListInit(none);
  double engine = -1, handlers = -1;
  for (auto _ : state) {
    // The bare engine, then the same through the handlers and the window.
    archive::InitZipUnit();
    auto t0 = std::chrono::steady_clock::now();
    archive::ZipExtractMatching(none);
    double s = Seconds(t0);
    if (engine < 0 || s < engine) engine = s;
    run.archive.OverwriteAll = true;
    run.archive.Cancelled = false;
    browser::OpenProgressWindow(1, run.archive.Path, target, size, run.archive.Progress);
    t0 = std::chrono::steady_clock::now();
    browser::RunExtraction(run.archive, browser::ChooseForExtraction(run.archive, nullptr),
                           nullptr);
    s = Seconds(t0);
    browser::CloseProgressWindow(run.archive.Progress);
    if (handlers < 0 || s < handlers) handlers = s;
    if (archive::ArchiveError) state.SkipWithError("extraction failed");
  }
  fs::remove_all(out);
  state.SetBytesProcessed(state.iterations() * 2 * static_cast<std::int64_t>(size));
  state.counters["engine_ms"] = engine * 1000;
  state.counters["handlers_ms"] = handlers * 1000;
  state.counters["handlers_share"] = (handlers - engine) / handlers;
  if (unzip > 0) state.counters["vs_unzip"] = handlers / unzip;
}
BENCHMARK(BM_Deflated200MBHandlersShare)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_ViewMemberOf50k(benchmark::State& state) {
  Run run(SmallFilesArchive());
  if (!run.ok()) {
    state.SkipWithError("open failed");
    return;
  }
  run.list.SetCurrent(run.list.ItemCount() / 2);
  bool shown = true;
  for (auto _ : state) {
    // The viewer waits for a key: its first screen is checked, Esc leaves it.
    state.PauseTiming();
    run.kit.check([&] { shown = shown && run.kit.contains("Datei: T:\\file"); }).key(kit::KeyEsc);
    state.ResumeTiming();
    browser::ViewArchiveEntry(run.archive);
  }
  if (!shown) state.SkipWithError("the viewer did not show the member");
  if (!fs::is_empty(run.temp)) state.SkipWithError("the viewed member stayed");
}
BENCHMARK(BM_ViewMemberOf50k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
