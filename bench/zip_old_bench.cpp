// Output speed of the implode decoder: a real 8K, three-tree member decoded
// from memory over and over until 50 MB have come out; a 16 MB stream of
// nothing but literals through a 256-entry tree (an incompressible file's
// case, where every value is looked up in the largest tree); and one 50 MB
// member extracted to a real file by the engine, its stream made by
// repeating the real member's data (the trees are read once, the rest
// decodes as further tokens; the CRC and the packed size are taken from a
// first decode).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/crc32.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_explode.h"
#include "archive/zip/zip_extract.h"
#include "archive_writers/zip_builder.h"
#include "bench_support.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace {

class BenchStream final : public archive::OldMethodStream {
 public:
  explicit BenchStream(const std::string& data) : data_(data), ring_(archive::kZipRingSize) {}
  std::uint16_t GetBits(std::uint8_t count) override {
    std::uint32_t result = 0;
    int got = 0;
    while (got < count) {
      if (bitsLeft_ == 0) {
        if (pos_ < data_.size())
          byte_ = static_cast<std::uint8_t>(data_[pos_++]);
        else
          ended_ = true;
        bitsLeft_ = 8;
      }
      int take = count - got < bitsLeft_ ? count - got : bitsLeft_;
      result |= static_cast<std::uint32_t>(byte_ & ((1u << take) - 1)) << got;
      byte_ = static_cast<std::uint8_t>(byte_ >> take);
      bitsLeft_ = static_cast<std::uint8_t>(bitsLeft_ - take);
      got += take;
    }
    return static_cast<std::uint16_t>(result);
  }
  bool InputEnded() const override { return ended_; }
  void PutByte(std::uint8_t byte) override {
    ring_[fill_] = byte;
    if (++fill_ == archive::kZipRingSize) fill_ = 0;
    ++total_;
    Count();
  }
  const std::uint8_t* Ring() const override { return ring_.data(); }
  std::int32_t OutTotal() const override { return total_; }
  // Bytes of the stream the decoder has taken so far.
  std::size_t Consumed() const { return pos_; }

 private:
  const std::string& data_;
  std::size_t pos_ = 0;
  bool ended_ = false;
  std::uint8_t byte_ = 0;
  std::uint8_t bitsLeft_ = 0;
  std::vector<std::uint8_t> ring_;
  std::int32_t fill_ = 0;
  std::int32_t total_ = 0;

 public:
  std::uint32_t crc = 0xFFFFFFFFu;  // of the output, when counting
  bool counting = false;
  void Count() {
    if (counting && fill_ == 0) archive::Crc32Update(crc, ring_.data(), ring_.size());
  }
};

std::uint32_t Get(const std::string& s, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(s[at + i]);
  return v;
}

// A ZIP archive of one member, version 1.0.
std::string OneMemberZip(const std::string& name, std::uint16_t method, std::uint16_t flags,
                         std::uint32_t crc, std::uint32_t size, const std::string& data) {
  archive_test::BuiltMember m;
  m.name = name;
  m.data = data;
  m.method = method;
  m.flags = flags;
  m.crc = crc;
  m.size = size;
  m.version = 10;
  m.time = 0;
  m.date = 0;
  archive_test::ZipBuilder zip;
  zip.members.push_back(std::move(m));
  return zip.Build();
}

// The folder of real archives beside the project (FB_LEGACY_DIR overrides).
std::filesystem::path LegacyDir() {
  if (const char* dir = std::getenv("FB_LEGACY_DIR")) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "shared" /
         "fixtures" / "legacy";
}

struct RealMember {
  std::uint16_t flags = 0;
  std::int32_t size = 0;
  std::string data;  // empty when the archive is missing
};

RealMember ReadRealMember() {
  std::ifstream f(LegacyDir() / "imploding-8Kdict-3trees.zip", std::ios::binary);
  std::string zip((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  RealMember m;
  if (zip.size() < 30) return m;
  m.flags = static_cast<std::uint16_t>(Get(zip, 6, 2));
  m.size = static_cast<std::int32_t>(Get(zip, 22, 4));
  m.data = zip.substr(30 + Get(zip, 26, 2) + Get(zip, 28, 2), Get(zip, 18, 4));
  return m;
}

void BM_ExplodeRealMember(benchmark::State& state) {
  const RealMember m = ReadRealMember();
  if (m.data.empty()) {
    state.SkipWithError("needs the shared folder of real archives");
    return;
  }
  const auto flags = m.flags;
  const auto size = m.size;
  const std::string& data = m.data;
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
  const std::int32_t size = 16 << 20;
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

// Extracts every member of the archive to C:\ without paths, once per
// iteration; a failure ends the benchmark with its code.
void ExtractEachIteration(benchmark::State& state, const std::string& archivePath) {
  for (auto _ : state) {
    archive::ZipOpen(archivePath);
    archive::FileSpecList specs;
    archive::FileSpecListInit(specs);
    archive::ArchiveSetTargetDir("C:\\");
    archive::ArchiveOptionsClear(archive::ArcOptKeepPaths);
    archive::ZipExtractMatching(specs);
    const auto code = archive::ArchiveError;
    archive::ZipClose();
    if (code != 0) {
      state.SkipWithError(("extraction failed with " + std::to_string(code)).c_str());
      break;
    }
  }
}

void BM_ExtractImplodedMember_50MB(benchmark::State& state) {
  namespace fs = std::filesystem;
  const RealMember m = ReadRealMember();
  if (m.data.empty()) {
    state.SkipWithError("needs the shared folder of real archives");
    return;
  }
  const std::int32_t size = 50 << 20;
  std::string data = m.data;
  while (data.size() < static_cast<std::size_t>(size / 2)) data += data;
  BenchStream first(data);
  first.counting = true;
  archive::ExplodeStream(first, m.flags, size);
  if (first.InputEnded()) {
    state.SkipWithError("the repeated member data ran out");
    return;
  }
  // The rest of the ring that did not fill.
  const std::int32_t rest = first.OutTotal() % archive::kZipRingSize;
  archive::Crc32Update(first.crc, first.Ring(), static_cast<std::size_t>(rest));
  // The member's data ends where the first decode stopped, so that its
  // packed size is what the stream takes: a well-formed member for every
  // decoder, not only for one that stops at the declared size.
  data.resize(first.Consumed());

  const fs::path root = bench_support::WorkDir("zip-old");
  {
    const std::string zip = OneMemberZip("BIG.TXT", 6, m.flags, ~first.crc,
                                         static_cast<std::uint32_t>(first.OutTotal()), data);
    std::ofstream(root / "BIG.ZIP", std::ios::binary) << zip;
    // Kept for the whole-process runs of bench/whole_process.sh.
    const fs::path kept = bench_support::CacheDir() / "implode-52428800-v2.zip";
    if (!bench_support::Quick())
      bench_support::CachedEntry(kept, [&zip](const fs::path& part) {
        return static_cast<bool>(std::ofstream(part, std::ios::binary) << zip);
      });
  }
  {
    dos::ScopedSystem sys(dos::TestConfig({{'C', root}}));
    ExtractEachIteration(state, "C:\\BIG.ZIP");
  }
  state.SetBytesProcessed(state.iterations() * first.OutTotal());
  fs::remove_all(root);
}
BENCHMARK(BM_ExtractImplodedMember_50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// 2000 shrunk members, a real text and a real program taken in turn
// (60.5 MB in all), extracted to files by the engine.
std::filesystem::path ShrunkArchive(int members) {
  namespace fs = std::filesystem;
  const fs::path path =
      bench_support::CacheDir() / ("shrink-" + std::to_string(members) + "-v1.zip");
  return bench_support::CachedEntry(path, [members](const fs::path& part) {
    std::ifstream f(LegacyDir() / "Zip.shrink.zip", std::ios::binary);
    const std::string zip((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<archive_test::BuiltMember> shrunk;
    for (std::size_t at = 0; at + 30 <= zip.size() && Get(zip, at, 4) == 0x04034B50;) {
      archive_test::BuiltMember m;
      m.flags = static_cast<std::uint16_t>(Get(zip, at + 6, 2));
      m.method = static_cast<std::uint16_t>(Get(zip, at + 8, 2));
      m.crc = Get(zip, at + 14, 4);
      m.size = Get(zip, at + 22, 4);
      const std::size_t packed = Get(zip, at + 18, 4);
      const std::size_t data = at + 30 + Get(zip, at + 26, 2) + Get(zip, at + 28, 2);
      m.data = zip.substr(data, packed);
      m.version = 10;
      if (m.method == 1) shrunk.push_back(std::move(m));
      at = data + packed;
    }
    if (shrunk.empty()) return false;
    archive_test::ZipBuilder out;
    for (int i = 0; i < members; ++i) {
      archive_test::BuiltMember m = shrunk[static_cast<std::size_t>(i) % shrunk.size()];
      m.name = "M" + std::to_string(10000 + i).substr(1) + ".DAT";
      out.members.push_back(std::move(m));
    }
    return static_cast<bool>(std::ofstream(part, std::ios::binary) << out.Build());
  });
}

void BM_ExtractShrunkMembers_2000(benchmark::State& state) {
  namespace fs = std::filesystem;
  const int members = bench_support::Quick() ? 4 : 2000;
  const fs::path zip = ShrunkArchive(members);
  if (zip.empty()) {
    state.SkipWithError("needs the shared folder of real archives");
    return;
  }
  const fs::path root = bench_support::WorkDir("zip-shrink");
  std::int64_t bytes = 0;
  {
    dos::ScopedSystem sys(dos::TestConfig({{'C', root}, {'D', zip.parent_path()}}));
    ExtractEachIteration(state, "D:\\" + zip.filename().string());
  }
  for (const auto& e : fs::directory_iterator(root))
    bytes += static_cast<std::int64_t>(e.file_size());
  state.SetBytesProcessed(state.iterations() * bytes);
  fs::remove_all(root);
}
BENCHMARK(BM_ExtractShrunkMembers_2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
