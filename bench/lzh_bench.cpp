// Extracting one 50 MB -lh1- member (half text-like, half binary with
// structure) to a real file, by our engine and by lhasa, side by side.
// The archive is made once with make-lzh and kept in the temporary folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/file_spec_list.h"
#include "archive/lzh_extract.h"
#include "archive/lzh_reader.h"
#include "archive/target_dir.h"
#include "dos/system.h"
#include "dos/test_config.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMemberSize = 50u << 20;

fs::path CacheDir() {
  const char* tmp = std::getenv("TMPDIR");
  return fs::path(tmp && *tmp ? tmp : "/tmp") / "filebrowser-bench";
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string MemberContent() {
  static const char* const kWords[] = {"Archiv", "Datei", "entpacken",   "der",
                                       "die",    "das",   "Verzeichnis", "und",
                                       "mit",    "LZH",   "Block",       "Fenster"};
  std::mt19937 rng(42);
  std::string s;
  s.reserve(kMemberSize);
  while (s.size() < kMemberSize / 2) {
    s += kWords[rng() % 12];
    s += (rng() % 11 == 0) ? "\r\n" : " ";
  }
  while (s.size() < kMemberSize) {
    const unsigned kind = rng() % 3;
    const std::size_t run = 16 + rng() % 400;
    for (std::size_t i = 0; i < run; ++i) {
      s += static_cast<char>(kind == 0 ? rng() & 0xFF : kind == 1 ? (i * i) >> 3 : rng() & 0x0F);
    }
  }
  s.resize(kMemberSize);
  return s;
}

// The cached archive, made on first use; empty when make-lzh cannot run.
fs::path Lh1Archive() {
  const fs::path dir = CacheDir();
  const fs::path archive = dir / "lh1-50mb-v1.lzh";
  if (fs::exists(archive)) return archive;
  fs::create_directories(dir);
  // Private names while it is made, so that runs side by side do not meet.
  const std::string own = std::to_string(::getpid());
  const fs::path source = dir / ("lh1-50mb-v1." + own + ".dat");
  {
    std::ofstream out(source, std::ios::binary);
    const std::string content = MemberContent();
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  // The shared tools beside the project (FB_SHARED_TOOLS_DIR overrides).
  const char* tools = std::getenv("FB_SHARED_TOOLS_DIR");
  const fs::path tool =
      (tools ? fs::path(tools)
             : fs::path(__FILE__).parent_path().parent_path().parent_path() / "shared" / "tools") /
      "make-lzh";
  const fs::path partial = dir / ("lh1-50mb-v1." + own + ".part");
  const std::string cmd = "TZ=UTC " + Quote(tool.string()) + " " + Quote(partial.string()) +
                          " -lh1-:0:BIG.DAT=" + Quote(source.string()) + " >/dev/null 2>&1";
  const bool ok = std::system(cmd.c_str()) == 0;
  fs::remove(source);
  if (!ok) return {};
  fs::rename(partial, archive);
  return archive;
}

void BM_LzhExtractLh1_50MB(benchmark::State& state) {
  const fs::path archive = Lh1Archive();
  if (archive.empty()) {
    state.SkipWithError("make-lzh could not run (needs jlha-utils and a JDK)");
    return;
  }
  const fs::path work = CacheDir() / ("ours." + std::to_string(::getpid()));
  fs::create_directories(work);
  dos::ScopedSystem sys(dos::TestConfig({{'C', work}, {'D', archive.parent_path()}}));
  for (auto _ : state) {
    archive::LzhOpen("D:\\" + archive.filename().string());
    archive::FileSpecList specs;
    archive::FileSpecListInit(specs);
    archive::ArchiveSetTargetDir("C:\\");
    archive::ArchiveOptionsClear(archive::ArcOptKeepPaths);
    archive::LzhExtractMatching(specs);
    const auto code = archive::ArchiveError;
    archive::LzhClose();
    if (code != 0) {
      state.SkipWithError(("extraction failed with " + std::to_string(code)).c_str());
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kMemberSize));
  fs::remove_all(work);
}
BENCHMARK(BM_LzhExtractLh1_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LhasaExtractLh1_50MB(benchmark::State& state) {
  const fs::path archive = Lh1Archive();
  if (archive.empty() || std::system("command -v lhasa >/dev/null 2>&1") != 0) {
    state.SkipWithError("needs make-lzh and lhasa");
    return;
  }
  const fs::path work = CacheDir() / ("lhasa." + std::to_string(::getpid()));
  fs::create_directories(work);
  const std::string cmd =
      "lhasa -xfqw=" + Quote(work.string()) + " " + Quote(archive.string()) + " >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) {
      state.SkipWithError("lhasa failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kMemberSize));
  fs::remove_all(work);
}
BENCHMARK(BM_LhasaExtractLh1_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
