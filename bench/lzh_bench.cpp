// Extracting one 50 MB -lh1- member (half text-like, half binary with
// structure) to a real file, by our engine and by lhasa, side by side.
// The archive is made once with make-lzh and kept in the temporary folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

const std::size_t kMemberSize = bench_support::SizeOrQuick(50u << 20);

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

fs::path Lh1Archive() {
  const std::string name = "lh1-" + std::to_string(kMemberSize) + "-v1";
  return bench_support::CachedLzhArchive(name, "-lh1-:0", [](const fs::path& source) {
    std::ofstream out(source, std::ios::binary);
    const std::string content = MemberContent();
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  });
}

void BM_LzhExtractLh1_50MB(benchmark::State& state) {
  bench_support::RunOurLzhExtraction(state, Lh1Archive(), kMemberSize);
}
BENCHMARK(BM_LzhExtractLh1_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LhasaExtractLh1_50MB(benchmark::State& state) {
  bench_support::RunLhasaExtraction(state, Lh1Archive(), kMemberSize);
}
BENCHMARK(BM_LhasaExtractLh1_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
