// The ZIP engine against the usual tools, side by side in one run:
// - reading the directory of a 50,000-member archive, against `unzip -l`;
// - rejecting a 1 GiB file that is no ZIP archive, against `cat > /dev/null`;
// - extracting one 200 MB member (half text-like, half random, deflated by
//   `zip -6`) to a real file, against `unzip -o -d`, and the same member
//   decoded with its output dropped (decoding and CRC alone).
// Each of ours reports `vs_tool`, its best time divided by the tool's best
// of three runs in the same process. The inputs are made once and kept in the temporary folder.
// With FB_BENCH_QUICK set (the smoke test) the inputs are small.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "bench_support.h"
#include "dos/system.h"
#include "scaffold/sink_host.h"
#include "scaffold/test_config.h"

namespace {

namespace fs = std::filesystem;

using bench_support::CacheDir;
using bench_support::Quick;
using bench_support::Quote;

double SecondsOf(const std::string& command) {
  auto t0 = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The best of three runs of a tool.
double ToolSeconds(const std::string& command) {
  double best = -1;
  for (int i = 0; i < 3; ++i) {
    double s = SecondsOf(command);
    if (s >= 0 && (best < 0 || s < best)) best = s;
  }
  return best;
}

// The drive C: over the cache folder for the engine.
struct Drive {
  dos::ScopedSystem system{dos::TestConfig({{'C', CacheDir()}})};
};

void PutLe(std::string& s, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// An archive of n stored members of a few bytes each.
fs::path ManyMembers(std::size_t n) {
  // v2: the v1 entry was written in place, so a stopped run left it half made.
  const fs::path path = CacheDir() / ("many-" + std::to_string(n) + "-v2.zip");
  return bench_support::CachedEntry(path, [n](const fs::path& part) {
    std::string local, central;
    for (std::size_t i = 0; i < n; ++i) {
      std::string name = "dir" + std::to_string(i % 100) + "/member" + std::to_string(i) + ".txt";
      std::string data = "m" + std::to_string(i);
      std::uint32_t crc = 0xFFFFFFFFu;
      for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
      }
      crc = ~crc;
      std::uint32_t offset = static_cast<std::uint32_t>(local.size());
      PutLe(local, 0x04034B50, 4);
      for (std::uint32_t v : {10u, 0u, 0u, 0x6000u, 0x5A21u}) PutLe(local, v, 2);
      PutLe(local, crc, 4);
      PutLe(local, static_cast<std::uint32_t>(data.size()), 4);
      PutLe(local, static_cast<std::uint32_t>(data.size()), 4);
      PutLe(local, static_cast<std::uint32_t>(name.size()), 2);
      PutLe(local, 0, 2);
      local += name + data;
      PutLe(central, 0x02014B50, 4);
      for (std::uint32_t v : {20u, 10u, 0u, 0u, 0x6000u, 0x5A21u}) PutLe(central, v, 2);
      PutLe(central, crc, 4);
      PutLe(central, static_cast<std::uint32_t>(data.size()), 4);
      PutLe(central, static_cast<std::uint32_t>(data.size()), 4);
      PutLe(central, static_cast<std::uint32_t>(name.size()), 2);
      for (int k = 0; k < 4; ++k) PutLe(central, 0, 2);
      PutLe(central, 0x20, 4);
      PutLe(central, offset, 4);
      central += name;
    }
    std::string end;
    PutLe(end, 0x06054B50, 4);
    PutLe(end, 0, 4);
    PutLe(end, static_cast<std::uint32_t>(n & 0xFFFF), 2);
    PutLe(end, static_cast<std::uint32_t>(n & 0xFFFF), 2);
    PutLe(end, static_cast<std::uint32_t>(central.size()), 4);
    PutLe(end, static_cast<std::uint32_t>(local.size()), 4);
    PutLe(end, 0, 2);
    std::ofstream(part, std::ios::binary) << local << central << end;
    return true;
  });
}

// A file of pseudo-random bytes that holds no end-record signature.
fs::path NotAZip(std::size_t size) {
  const fs::path path = CacheDir() / ("notzip-" + std::to_string(size) + "-v1.bin");
  // Earlier runs wrote it in place: one of another size is half made.
  std::error_code ec;
  if (fs::exists(path) && fs::file_size(path) != size) fs::remove(path, ec);
  return bench_support::CachedEntry(path, [size](const fs::path& part) {
    std::ofstream out(part, std::ios::binary);
    std::vector<std::uint64_t> block(1 << 17);
    std::uint64_t x = 88172645463325252ull;
    for (std::size_t done = 0; done < size;) {
      for (auto& w : block) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // Every byte has bit 3 set, so the bytes 05 and 06 never occur.
        w = x | 0x0808080808080808ull;
      }
      std::size_t n = std::min(size - done, block.size() * 8);
      out.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(n));
      done += n;
    }
    return static_cast<bool>(out);
  });
}

// Times the loop body's own runs; the ratio against the tool compares the
// best run of each, as the machine may be busy with other work.
struct Stopwatch {
  double best = -1;
  std::chrono::steady_clock::time_point t0;
  void Start() { t0 = std::chrono::steady_clock::now(); }
  void Stop() {
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (best < 0 || s < best) best = s;
  }
};

void Report(benchmark::State& state, const Stopwatch& ours, double toolSeconds) {
  if (toolSeconds > 0 && ours.best > 0) {
    state.counters["tool_ms"] = toolSeconds * 1000;
    state.counters["best_ms"] = ours.best * 1000;
    state.counters["vs_tool"] = ours.best / toolSeconds;
  }
}

void BM_ZipReadDirectory50k(benchmark::State& state) {
  const fs::path zip = ManyMembers(Quick() ? 500 : 50000);
  const double tool = ToolSeconds("unzip -l " + Quote(zip.string()) + " >/dev/null 2>&1");
  Drive drive;
  archive::FileSpecList none;
  archive::FileSpecListInit(none);
  Stopwatch ours;
  for (auto _ : state) {
    ours.Start();
    archive::ZipOpen("C:\\" + zip.filename().string());
    archive::ZipEntryList list;
    archive::ZipEntryListInit(list);
    archive::ZipReadDirectory(list, none);
    if (archive::ArchiveError) state.SkipWithError("directory read failed");
    benchmark::DoNotOptimize(list.count);
    archive::ZipEntryListFree(list);
    archive::ZipClose();
    ours.Stop();
  }
  Report(state, ours, tool);
}
BENCHMARK(BM_ZipReadDirectory50k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZipRejectNonZip1GiB(benchmark::State& state) {
  const fs::path file = NotAZip(Quick() ? (1u << 20) : (1u << 30));
  const double tool = ToolSeconds("cat " + Quote(file.string()) + " >/dev/null");
  Drive drive;
  Stopwatch ours;
  for (auto _ : state) {
    ours.Start();
    archive::ZipOpen("C:\\" + file.filename().string());
    ours.Stop();
    if (archive::ArchiveError != archive::ErrNotZipArchive) state.SkipWithError("not rejected");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(file)));
  Report(state, ours, tool);
}
BENCHMARK(BM_ZipRejectNonZip1GiB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZipExtract200MB(benchmark::State& state) {
  const std::size_t size = Quick() ? (2u << 20) : (200u << 20);
  const fs::path zip = bench_support::CachedDeflatedMember(size);
  if (zip.empty()) {
    state.SkipWithError("needs zip");
    return;
  }
  const fs::path out = bench_support::WorkDir("extract-out");
  const double tool =
      ToolSeconds("unzip -q -o -d " + Quote(out.string()) + " " + Quote(zip.string()));
  Drive drive;
  archive::InitZipUnit();
  archive::ArchiveSetTargetDir("C:\\" + out.filename().string());
  archive::ArchiveOptions = archive::ArcOptKeepPaths;
  archive::FileSpecList none;
  archive::FileSpecListInit(none);
  struct rusage before {};
  getrusage(RUSAGE_SELF, &before);
  Stopwatch ours;
  for (auto _ : state) {
    ours.Start();
    archive::ZipOpen("C:\\" + zip.filename().string());
    archive::ZipExtractMatching(none);
    if (archive::ArchiveError) state.SkipWithError("extraction failed");
    archive::ZipClose();
    ours.Stop();
  }
  struct rusage after {};
  getrusage(RUSAGE_SELF, &after);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
  // The high-water mark of the process; the inputs are never held in memory.
  state.counters["max_rss_MiB"] = static_cast<double>(after.ru_maxrss) / 1024.0;
  state.counters["rss_growth_MiB"] =
      static_cast<double>(after.ru_maxrss - before.ru_maxrss) / 1024.0;
  Report(state, ours, tool);
  archive::ArchiveOptions = 0;
  archive::ArchiveSetTargetDir("");
  fs::remove_all(out);
}
BENCHMARK(BM_ZipExtract200MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZipInflateDropped200MB(benchmark::State& state) {
  const std::size_t size = Quick() ? (2u << 20) : (200u << 20);
  const fs::path zip = bench_support::CachedDeflatedMember(size);
  if (zip.empty()) {
    state.SkipWithError("needs zip");
    return;
  }
  const fs::path out = bench_support::WorkDir("extract-out");
  dos::ScopedSystem system{dos::TestConfig({{'C', CacheDir()}}),
                           std::make_unique<archive_test::SinkHost>()};
  archive::InitZipUnit();
  archive::ArchiveSetTargetDir("C:\\" + out.filename().string());
  archive::ArchiveOptions = archive::ArcOptKeepPaths;
  archive::FileSpecList none;
  archive::FileSpecListInit(none);
  for (auto _ : state) {
    archive::ZipOpen("C:\\" + zip.filename().string());
    archive::ZipExtractMatching(none);
    if (archive::ArchiveError) state.SkipWithError("extraction failed");
    archive::ZipClose();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
  archive::ArchiveOptions = 0;
  archive::ArchiveSetTargetDir("");
  fs::remove_all(out);
}
BENCHMARK(BM_ZipInflateDropped200MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
