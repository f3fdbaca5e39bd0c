// Extracting one 200 MB -lh5- member (half text-like, half random) to a real
// file, by our engine and by lhasa, side by side. The archive is made once
// with make-lzh and kept in the temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

// Set at program start from the environment: 200 MiB, or 64 KiB in the smoke run.
const std::size_t kMemberSize = bench_support::SizeOrQuick(200u << 20);

// Writes the member in pieces of about 1 MiB, so that the content is never held in memory as a
// whole. The fixed seed makes it the same each time.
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
    // Cuts the last piece so that the text ends exactly at half the size; in the smoke run the
    // first piece is already cut to 32768 bytes.
    chunk.resize(std::min(chunk.size(), kMemberSize / 2 - written));
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    written += chunk.size();
  }
  // The last text piece may have been cut short, so the chunk is brought back to its full size.
  chunk.assign(1u << 20, '\0');
  while (written < kMemberSize) {
    for (auto& c : chunk) c = static_cast<char>(rng());
    const std::size_t n = std::min(chunk.size(), kMemberSize - written);
    out.write(chunk.data(), static_cast<std::streamsize>(n));
    written += n;
  }
}

fs::path Lh5Archive() {
  // The size in the name keeps smoke and full archives apart.
  return bench_support::CachedLzhArchive("lh5-" + std::to_string(kMemberSize) + "-v1", "-lh5-:1",
                                         WriteContent);
}

void BM_LzhExtractLh5_200MB(benchmark::State& state) {
  bench_support::RunOurLzhExtraction(state, Lh5Archive(), kMemberSize);
}
BENCHMARK(BM_LzhExtractLh5_200MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LhasaExtractLh5_200MB(benchmark::State& state) {
  bench_support::RunLhasaExtraction(state, Lh5Archive(), kMemberSize);
}
// lhasa's work happens in a child process, whose processor time is not counted for this one, so
// only real time compares the two.
BENCHMARK(BM_LhasaExtractLh5_200MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
