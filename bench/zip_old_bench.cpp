// Output speed of the implode decoder: a real 8K, three-tree member decoded
// from memory over and over until 50 MB have come out, and a 50 MB stream of
// nothing but literals through a 256-entry tree (an incompressible file's
// case, where every value is looked up in the largest tree).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "archive/zip_explode.h"

namespace {

class BenchStream final : public archive::OldMethodStream {
 public:
  explicit BenchStream(const std::string& data) : data_(data), ring_(archive::kZipRingSize) {}
  std::uint16_t GetBits(std::uint8_t count) override {
    std::uint32_t result = 0;
    int got = 0;
    while (got < count) {
      if (bits_left_ == 0) {
        if (pos_ < data_.size())
          byte_ = static_cast<std::uint8_t>(data_[pos_++]);
        else
          ended_ = true;
        bits_left_ = 8;
      }
      int take = count - got < bits_left_ ? count - got : bits_left_;
      result |= static_cast<std::uint32_t>(byte_ & ((1u << take) - 1)) << got;
      byte_ = static_cast<std::uint8_t>(byte_ >> take);
      bits_left_ = static_cast<std::uint8_t>(bits_left_ - take);
      got += take;
    }
    return static_cast<std::uint16_t>(result);
  }
  bool InputEnded() const override { return ended_; }
  void PutByte(std::uint8_t byte) override {
    ring_[fill_] = byte;
    if (++fill_ == archive::kZipRingSize) fill_ = 0;
    ++total_;
  }
  const std::uint8_t* Ring() const override { return ring_.data(); }
  std::int32_t OutTotal() const override { return total_; }

 private:
  const std::string& data_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  std::uint8_t byte_ = 0;
  std::uint8_t bits_left_ = 0;
  std::vector<std::uint8_t> ring_;
  std::int32_t fill_ = 0;
  std::int32_t total_ = 0;
};

std::uint32_t Get(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
  return v;
}

// The folder of real archives beside the project (FB_LEGACY_DIR overrides).
std::filesystem::path LegacyDir() {
  if (const char* dir = std::getenv("FB_LEGACY_DIR")) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "shared" /
         "fixtures" / "legacy";
}

void BM_ExplodeRealMember(benchmark::State& state) {
  std::ifstream f(LegacyDir() / "imploding-8Kdict-3trees.zip", std::ios::binary);
  std::string zip((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  if (zip.size() < 30) {
    state.SkipWithError("the shared folder of real archives is missing");
    return;
  }
  const auto flags = static_cast<std::uint16_t>(Get(zip, 6, 2));
  const auto packed = Get(zip, 18, 4);
  const auto size = static_cast<std::int32_t>(Get(zip, 22, 4));
  const std::string data = zip.substr(30 + Get(zip, 26, 2) + Get(zip, 28, 2), packed);
  const std::int64_t rounds = (50 << 20) / size + 1;
  for (auto _ : state) {
    for (std::int64_t i = 0; i < rounds; ++i) {
      BenchStream s(data);
      archive::ExplodeStream(s, flags, size);
      benchmark::DoNotOptimize(s.OutTotal());
    }
  }
  state.SetBytesProcessed(state.iterations() * rounds * size);
}
BENCHMARK(BM_ExplodeRealMember)->Unit(benchmark::kMillisecond);

void BM_ExplodeLiteralsOnly(benchmark::State& state) {
  const std::int32_t size = 50 << 20;
  std::string data;
  // Trees: 256 literals of 8 bits, 64 lengths and 64 distances of 6 bits.
  data += '\x0F';
  data.append(16, '\xF7');
  for (int tree = 0; tree < 2; ++tree) {
    data += '\x03';
    data.append(4, '\xF5');
  }
  // Tokens of 9 bits: a 1 and a code of 8 bits.
  std::mt19937 rng(7);
  std::uint32_t acc = 0;
  int fill = 0;
  for (std::int32_t i = 0; i < size; ++i) {
    acc |= (1u | (rng() & 0xFF) << 1) << fill;
    for (fill += 9; fill >= 8; fill -= 8, acc >>= 8) data += static_cast<char>(acc);
  }
  data += static_cast<char>(acc);
  for (auto _ : state) {
    BenchStream s(data);
    archive::ExplodeStream(s, archive::kImplode8KDictionary | archive::kImplodeLiteralTree, size);
    benchmark::DoNotOptimize(s.OutTotal());
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_ExplodeLiteralsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
