// Extracting one 200 MB -lh5- member (half text-like, half random) to a real
// file, by our engine and by lhasa, side by side. The archive is made once
// with make-lzh and kept in the temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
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

constexpr std::size_t kMemberSize = 200u << 20;

fs::path CacheDir() {
  const char* tmp = std::getenv("TMPDIR");
  return fs::path(tmp && *tmp ? tmp : "/tmp") / "filebrowser-bench";
}

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

void WriteContent(const fs::path& path) {
  static const char* const kWords[] = {"Archiv", "Datei", "entpacken", "der",
                                       "die",    "das",   "und",       "mit",
                                       "LZH",    "Block", "Fenster",   "Verzeichnis"};
  std::mt19937 rng(42);
  std::ofstream out(path, std::ios::binary);
  std::string chunk;
  std::size_t written = 0;
  while (written < kMemberSize / 2) {
    chunk.clear();
    while (chunk.size() < (1u << 20)) {
      chunk += kWords[rng() % 12];
      chunk += (rng() % 11 == 0) ? "\r\n" : " ";
    }
    chunk.resize(std::min(chunk.size(), kMemberSize / 2 - written));
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    written += chunk.size();
  }
  chunk.assign(1u << 20, '\0');
  while (written < kMemberSize) {
    for (auto& c : chunk) c = static_cast<char>(rng());
    const std::size_t n = std::min(chunk.size(), kMemberSize - written);
    out.write(chunk.data(), static_cast<std::streamsize>(n));
    written += n;
  }
}

// The cached archive, made on first use; empty when make-lzh cannot run.
fs::path Lh5Archive() {
  const fs::path dir = CacheDir();
  const fs::path archive = dir / "lh5-200mb-v1.lzh";
  if (fs::exists(archive)) return archive;
  fs::create_directories(dir);
  const fs::path source = dir / "lh5-200mb-v1.dat";
  WriteContent(source);
  const char* tools = std::getenv("FB_SHARED_TOOLS_DIR");
  const fs::path tool =
      (tools ? fs::path(tools)
             : fs::path(__FILE__).parent_path().parent_path().parent_path() / "shared" / "tools") /
      "make-lzh";
  const fs::path partial = dir / "lh5-200mb-v1.part";
  const std::string cmd = "TZ=UTC " + Quote(tool.string()) + " " + Quote(partial.string()) +
                          " -lh5-:1:BIG.DAT=" + Quote(source.string()) + " >/dev/null 2>&1";
  const bool ok = std::system(cmd.c_str()) == 0;
  fs::remove(source);
  if (!ok) return {};
  fs::rename(partial, archive);
  return archive;
}

void BM_LzhExtractLh5_200MB(benchmark::State& state) {
  const fs::path archive = Lh5Archive();
  if (archive.empty()) {
    state.SkipWithError("make-lzh could not run (needs jlha-utils and a JDK)");
    return;
  }
  const fs::path work = CacheDir() / "ours-lh5";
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
BENCHMARK(BM_LzhExtractLh5_200MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LhasaExtractLh5_200MB(benchmark::State& state) {
  const fs::path archive = Lh5Archive();
  if (archive.empty() || std::system("command -v lhasa >/dev/null 2>&1") != 0) {
    state.SkipWithError("needs make-lzh and lhasa");
    return;
  }
  const fs::path work = CacheDir() / "lhasa-lh5";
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
BENCHMARK(BM_LhasaExtractLh5_200MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
