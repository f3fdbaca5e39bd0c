/*
 * Measures the throughput of upper-casing a 4096-byte buffer in place and of converting 4096 CP437
 * bytes to UTF-8, with the results kept alive so that the work is not optimised away.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "base/cp437.h"
#include "base/upper_case.h"

static void BM_UpCaseBuffer(benchmark::State& state) {
  std::string buf(static_cast<std::size_t>(state.range(0)), '\0');
  // The step of 7 is odd, so each run of 256 bytes holds every byte value once, in scattered
  // order.
  for (std::size_t i = 0; i < buf.size(); ++i) buf[i] = static_cast<char>(i * 7);
  for (auto _ : state) {
    base::UpCaseInPlace(buf);
    benchmark::DoNotOptimize(buf.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpCaseBuffer)->Arg(4096);

static void BM_Cp437ToUtf8(benchmark::State& state) {
  std::string buf(4096, '\0');
  for (std::size_t i = 0; i < buf.size(); ++i) buf[i] = static_cast<char>(i);
  for (auto _ : state) benchmark::DoNotOptimize(base::Cp437ToUtf8(buf));
  state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_Cp437ToUtf8);
