// From the call of ViewFile to the first screen of text: the pager's share
// of opening a file in the viewer (headless, no opening animation). The
// script closes the viewer at once, so each iteration also takes it down.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"
#include "dos/system.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "pager/pager_keys.h"
#include "scaffold/headless_session.h"
#include "scaffold/test_config.h"
#include "support/window_openers.h"
#include "viewer/viewer.h"

namespace {

namespace fs = std::filesystem;

// A CR LF text of numbered lines, made once in the cache folder.
fs::path TextFile(std::size_t bytes) {
  const fs::path dir = bench_support::CacheDir() / "viewer";
  const fs::path file = dir / ("TEXT" + std::to_string(bytes / 1024) + ".TXT");
  // Earlier runs wrote it in place: a shorter one is half made.
  std::error_code ec;
  if (fs::exists(file) && fs::file_size(file) < bytes) fs::remove(file, ec);
  fs::create_directories(dir);
  return bench_support::CachedEntry(file, [bytes](const fs::path& part) {
    std::ofstream out(part, std::ios::binary);
    std::string line;
    for (std::size_t n = 1, written = 0; written < bytes; ++n) {
      line =
          "Zeile " + std::to_string(n) + ": der schnelle braune Fuchs springt ueber den Hund\r\n";
      out << line;
      written += line.size();
    }
    return static_cast<bool>(out);
  });
}

void BM_ViewFileToFirstScreen(benchmark::State& state) {
  const fs::path file = TextFile(bench_support::SizeOrQuick(std::size_t{64} << 20));
  dos::ScopedSystem sys(dos::TestConfig({{'C', file.parent_path()}}));
  kit::HeadlessSession run;
  kit::ResetSharedKeySets();
  browser::InitPagerUnit();
  browser::InitViewerUnit();
  support::ExplodeDelay = 0;
  const std::string name = "C:\\" + file.filename().string();
  bool shown = false;
  run.check([&] { shown = run.contains("Zeile 1:"); }).key(kit::KeyEsc);
  browser::ViewFile(1, 1, 80, 24, false, true, name);
  if (!shown) state.SkipWithError("the first screen was not shown");
  for (auto _ : state) {
    run.key(kit::KeyEsc);
    browser::ViewFile(1, 1, 80, 24, false, true, name);
  }
}
BENCHMARK(BM_ViewFileToFirstScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
