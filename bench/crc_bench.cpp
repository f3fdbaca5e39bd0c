// The two CRCs over 1 MiB in memory: the LZH CRC-16 and the ZIP CRC-32.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "archive/lzh/lzh_crc.h"
#include "archive/zip/crc32.h"

namespace {

// One MiB of noise from a 32-bit xorshift generator, keeping the low byte of each state. The fixed
// seed gives both benchmarks the same bytes in every run; it must not be zero, since xorshift
// never leaves zero.
std::vector<std::uint8_t> Data() {
  std::vector<std::uint8_t> d(1 << 20);
  std::uint32_t x = 2463534242u;
  for (auto& b : d) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<std::uint8_t>(x);
  }
  return d;
}

void BM_Crc16_1MiB(benchmark::State& state) {
  const auto d = Data();
  std::uint16_t crc = 0;
  for (auto _ : state) {
    // The result seeds the next pass, so each pass depends on the one before it.
    crc = archive::LzhCrcUpdate(crc, d.data(), d.size());
    benchmark::DoNotOptimize(crc);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.size()));
}
BENCHMARK(BM_Crc16_1MiB);

void BM_Crc32_1MiB(benchmark::State& state) {
  const auto d = Data();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (auto _ : state) {
    archive::Crc32Update(crc, d.data(), d.size());
    benchmark::DoNotOptimize(crc);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(d.size()));
}
BENCHMARK(BM_Crc32_1MiB);

}  // namespace
