// The -lh5- compressor's speed and ratio, and the decoder's speed on memory.
// The ratio counters compare our packed size with make-lzh's (an
// independent -lh5- implementation) for the same input: "vs_make_lzh" is
// ours / theirs, 1.0 or below is as good.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_decoder.h"
#include "archive/lzh/lh5_encoder.h"
#include "archive/lzh/lh5_io.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_member.h"
#include "archive_writers/lh5_bytes_io.h"
#include "base/heap.h"
#include "bench_support.h"

namespace {

namespace fs = std::filesystem;

// Prose-like text: a vocabulary of a few thousand words made of syllables,
// drawn with Zipf-like frequencies, in sentences and lines.
std::string Text(std::size_t size) {
  // Thirty entries, the modulus of the draw below. Each starts with a lower-case ASCII letter,
  // which the capitalising step relies on.
  static const char* const kSyllables[] = {
      "ar",  "chiv", "da",    "tei",  "ent", "pa",     "cken", "ver", "zeich", "nis",
      "lis", "te",   "fen",   "ster", "be",  "schrei", "bung", "und", "der",   "ein",
      "ge",  "spei", "chert", "wer",  "den", "mit",    "auf",  "aus", "in",    "an"};
  // A fixed seed, and raw generator values instead of library distributions, whose results differ
  // between implementations.
  std::mt19937 rng(42);
  std::vector<std::string> words;
  for (int i = 0; i < 4000; ++i) {
    std::string w;
    const int n = 1 + static_cast<int>(rng() % 4);
    for (int k = 0; k < n; ++k) w += kSyllables[rng() % 30];
    words.push_back(w);
  }
  std::string s;
  std::size_t line = 0;
  while (s.size() < size) {
    // Zipf-like: rank r drawn with a weight of about 1/r.
    const double u = (rng() % 100000) / 100000.0;
    // u lies in [0, 1), so 4000^u runs from 1 to just under 4000 and the rank from 0 to 3998. For
    // u = 0.5 the power is 63.2 and the rank 62: half of the draws fall on the first 63 words or
    // so.
    std::size_t rank = static_cast<std::size_t>(std::exp(u * std::log(4000.0))) - 1;
    std::string w = words[rank % words.size()];
    // w is a copy, so the vocabulary itself stays in lower case.
    if (rng() % 12 == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
    s += w;
    line += w.size() + 1;
    if (rng() % 10 == 0) s += rng() % 2 ? "." : ",";
    if (line > 70) {
      s += "\r\n";
      line = 0;
    } else {
      s += ' ';
    }
  }
  // The loop stops only after a whole word and its separator, so the text is cut to the exact
  // size.
  s.resize(size);
  return s;
}

// Records of numbers and short random stretches: a binary that packs.
std::string Binary(std::size_t size) {
  std::mt19937 rng(43);
  std::string s;
  std::uint32_t v = 0;
  while (s.size() < size) {
    // One step in three adds 24 random bytes; the others add a 6-byte record.
    const unsigned kind = rng() % 3;
    if (kind == 0) {
      for (int i = 0; i < 24; ++i) s += static_cast<char>(rng());
    } else {
      // The record's number grows by 0 to 499 and is stored low byte first, so 0x1234 becomes 34
      // 12 00 00. Neighbouring records therefore share their high bytes, which gives the
      // compressor its matches.
      v += rng() % 500;
      for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
      s += static_cast<char>(kind);
      s += '\0';
    }
  }
  s.resize(size);
  return s;
}

// Packs input in memory through the engine's global work state, so two calls must not overlap. The
// work memory is taken and released with the same argument, 1; the decoder benchmark uses 0 for
// both.
std::string Encode(const std::string& input) {
  archive::Lh5AllocWork(1);
  std::uint8_t* out = nullptr;
  base::GetMemChecked(out, 4096);
  archive::LzhOutBuffer = out;
  archive::Lh5PackOutPos = 1;
  // 2^40 bytes, far above the size of any input here.
  archive::Lh5PackedLeft = 1ll << 40;
  archive::Lh5OriginalSize = static_cast<std::uint32_t>(input.size());
  lh5_test::BytesIo io(input);
  archive::Lh5Encode(io);
  // What the encoder has already written is in io.out; the rest is still in the buffer. The
  // position counts from 1 and names the next free byte, so 101 means 100 bytes are left to
  // append.
  std::string packed =
      io.out + std::string(reinterpret_cast<char*>(out), archive::Lh5PackOutPos - 1);
  base::FreeMemChecked(out, 4096);
  // The global must not keep pointing at the freed buffer.
  archive::LzhOutBuffer = nullptr;
  archive::Lh5FreeWork(1);
  return packed;
}

using bench_support::Quote;

// make-lzh's packed size for the input, or 0 when it cannot run.
std::size_t MakeLzhPackedSize(const std::string& input, const std::string& name) {
  const fs::path dir = bench_support::WorkDir(name);
  const fs::path source = dir / "A.DAT";
  const fs::path archive = dir / "A.LZH";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command reads it.
  std::ofstream(source, std::ios::binary)
      .write(input.data(), static_cast<std::streamsize>(input.size()));
  const std::string cmd = bench_support::MakeLzhCommand() + " " + Quote(archive.string()) +
                          " -lh5-:0:A.DAT=" + Quote(source.string()) + " >/dev/null 2>&1";
  std::size_t packed = 0;
  if (std::system(cmd.c_str()) == 0) {
    std::ifstream in(archive, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    const std::string a = ss.str();
    if (a.size() > 22) {
      packed = 0;
      // In a level 0 header the packed size is four bytes at offset 7, low byte first, so the loop
      // starts at the highest. The bytes 00 10 02 00 give 0x00021000, or 135168. The length test
      // above keeps these reads inside the file.
      for (int i = 3; i >= 0; --i) packed = (packed << 8) | static_cast<unsigned char>(a[7 + i]);
    }
  }
  fs::remove_all(dir);
  return packed;
}

void RunEncode(benchmark::State& state, const std::string& input, const char* name) {
  std::string packed;
  for (auto _ : state) {
    packed = Encode(input);
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
  state.counters["ratio"] = static_cast<double>(packed.size()) / static_cast<double>(input.size());
  // Kept between calls, as the library may call a benchmark several times and the tool need run
  // just once per input. Zero means no result yet, so a failed run is tried again on the next
  // call.
  static std::size_t theirs[2] = {0, 0};
  // The first letter picks the slot: "text" takes 0, "binary" takes 1.
  std::size_t& ref = theirs[name[0] == 't' ? 0 : 1];
  if (ref == 0) ref = MakeLzhPackedSize(input, name);
  if (ref != 0)
    state.counters["vs_make_lzh"] = static_cast<double>(packed.size()) / static_cast<double>(ref);
}

void BM_Lh5EncodeText4MB(benchmark::State& state) {
  static const std::string input = [] {
    // FB_BENCH_TEXT names a file to pack in place of the generated text; the speed then counts
    // that file's real size.
    if (const char* f = std::getenv("FB_BENCH_TEXT")) {
      std::ifstream in(f, std::ios::binary);
      std::ostringstream ss;
      ss << in.rdbuf();
      return ss.str();
    }
    return Text(4u << 20);
  }();
  RunEncode(state, input, "text");
}
BENCHMARK(BM_Lh5EncodeText4MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Lh5EncodeBinary4MB(benchmark::State& state) {
  static const std::string input = Binary(4u << 20);
  RunEncode(state, input, "binary");
}
BENCHMARK(BM_Lh5EncodeBinary4MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// The decoder alone, from memory to memory, on half text and half random.
void BM_Lh5DecodeMemory32MB(benchmark::State& state) {
  static const std::string input = [] {
    std::string s = Text(16u << 20);
    std::mt19937 rng(44);
    while (s.size() < (32u << 20)) s += static_cast<char>(rng());
    return s;
  }();
  // Packed once, before the timed loop.
  static const std::string packed = Encode(input);
  for (auto _ : state) {
    // Decoding uses up the counters and positions, so each pass sets them all again. Position 1
    // with a count of 0 describes an empty input buffer.
    archive::Lh5AllocWork(0);
    archive::Lh5OutputLeft = static_cast<std::int64_t>(input.size());
    archive::Lh5OriginalSize = static_cast<std::uint32_t>(input.size());
    archive::Lh5PackedLeft = static_cast<std::int64_t>(packed.size());
    archive::Lh5InPos = 1;
    archive::Lh5InCount = 0;
    archive::Lh5InEnd = false;
    lh5_test::BytesIo io(packed);
    // Room for the whole output, so that growing the string does not add copies to the time.
    io.out.reserve(input.size());
    archive::Lh5Decode(io);
    archive::Lh5FreeWork(0);
    if (archive::ArchiveError != 0 || io.out.size() != input.size()) {
      state.SkipWithError("decoding failed");
      break;
    }
  }
  // The speed counts unpacked bytes, not packed ones.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(input.size()));
}
BENCHMARK(BM_Lh5DecodeMemory32MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
