// The Deflate decoder against zlib's compressor. The input is a recipe: a
// zlib level, strategy and memory level, a seed, and segments (kind, size,
// what to do before it: flush, or change level and strategy). The target
// makes the data (up to 1 MB from a few bytes, so that stored blocks of
// 65,535 bytes and runs round the whole window occur), compresses it with
// zlib as a raw Deflate stream, extracts it with the engine and requires
// the data back, byte for byte.
//
// Recipe: byte 0 the level (mod 10); byte 1 the strategy (mod 5), its top
// bit memory level 9 instead of 8; bytes 2..3 the seed; then 4 bytes per
// segment: the kind (bits 0..1: text, run, random, repeat) and the action
// before it (bits 2..3: none, sync flush, full flush, new parameters),
// 16 bits of size, and a byte whose low 3 bits are the size's top bits and
// whose upper 5 the new level (mod 10) and strategy (div 10).
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_extract.h"
#include "archive_writers/mixed_stream.h"
#include "archive_writers/zip_builder.h"
#include "base/heap.h"
#include "fuzz_drive.h"

namespace {

constexpr std::size_t kMaxData = 1 << 20;

struct Recipe {
  int level, strategy, memLevel;
  std::string data;
  // Per segment: its end in data and the action before it.
  struct Step {
    std::size_t from, to;
    unsigned action;
    int level, strategy;
  };
  std::vector<Step> steps;
};

Recipe Read(const std::uint8_t* in, std::size_t size) {
  Recipe r{in[0] % 10, (in[1] & 0x7F) % 5, in[1] & 0x80 ? 9 : 8, {}, {}};
  std::mt19937 rng(in[2] | unsigned(in[3]) << 8);
  for (std::size_t i = 4; i + 4 <= size && r.data.size() < kMaxData; i += 4) {
    const auto kind = static_cast<archive_test::Segment>(in[i] & 3);
    std::size_t n =
        1 + (in[i + 1] | std::size_t(in[i + 2]) << 8 | std::size_t(in[i + 3] & 7) << 16);
    n = std::min(n, kMaxData - r.data.size());
    const std::size_t from = r.data.size();
    archive_test::AppendSegment(r.data, kind, n, rng);
    const unsigned p = in[i + 3] >> 3;
    r.steps.push_back({from, r.data.size(), (in[i] >> 2) & 3u, static_cast<int>(p % 10),
                       static_cast<int>(p / 10)});
  }
  return r;
}

// The recipe's data as a raw Deflate stream.
std::string Compress(const Recipe& r) {
  z_stream z{};
  if (deflateInit2(&z, r.level, Z_DEFLATED, -15, r.memLevel, r.strategy) != Z_OK) std::abort();
  std::string out(deflateBound(&z, r.data.size()) + r.data.size() / 4 + 64 * (r.steps.size() + 1),
                  '\0');
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  auto feed = [&](std::size_t from, std::size_t to, int flush) {
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(r.data.data() + from));
    z.avail_in = static_cast<uInt>(to - from);
    const int rc = deflate(&z, flush);
    if (flush == Z_FINISH ? rc != Z_STREAM_END : rc != Z_OK && rc != Z_BUF_ERROR) std::abort();
    if (z.avail_in != 0) std::abort();
  };
  for (const Recipe::Step& s : r.steps) {
    if (s.action == 1) feed(0, 0, Z_SYNC_FLUSH);
    if (s.action == 2) feed(0, 0, Z_FULL_FLUSH);
    if (s.action == 3 && deflateParams(&z, s.level, s.strategy) != Z_OK) std::abort();
    feed(s.from, s.to, Z_NO_FLUSH);
  }
  feed(0, 0, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  if (size < 4) return 0;
  const Recipe recipe = Read(data, size);
  archive_test::BuiltMember m = archive_test::Stored("OUT.BIN", recipe.data);
  m.method = 8;
  m.data = Compress(recipe);
  m.time = 0;
  m.date = 0;
  archive_test::ZipBuilder zip;
  zip.members.push_back(std::move(m));
  const std::string bytes = zip.Build();

  const fs::path& root = fuzz_support::DriveRoot();
  fuzz_support::ResetEngine();
  fuzz_support::WriteArchive(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  archive::ArchiveSetTargetDir("C:\\OUT");
  archive::ZipOpen("C:\\FUZZ.ZIP");
  if (archive::ArchiveError) std::abort();
  archive::FileSpecList none;
  archive::FileSpecListInit(none);
  archive::ZipExtractMatching(none);
  const std::uint16_t code = archive::ArchiveError;
  fuzz_support::ResetEngine();
  if (code != 0) std::abort();  // a valid stream extracts without a fault
  std::error_code ec;
  const fs::path out = root / "OUT" / "OUT.BIN";
  std::string got(static_cast<std::size_t>(fs::file_size(out, ec)), '\0');
  if (ec || got.size() != recipe.data.size()) std::abort();
  if (FILE* f = std::fopen(out.c_str(), "rb")) {
    if (std::fread(got.data(), 1, got.size(), f) != got.size()) std::abort();
    std::fclose(f);
  }
  if (got != recipe.data) std::abort();  // the bytes differ from the data
  fs::remove_all(root / "OUT", ec);
  return 0;
}
