// The Deflate decoder on long streams, byte for byte: streams of real
// makers (zip, zlib at every level and strategy, 7-Zip) over mixed inputs
// of several hundred KB to a few MB, and sweeps that let a stored block
// begin at every phase of the window's ring and of the bytes still waiting
// in it to be handed on. Short streams never reach those phases: a stored
// block of tens of KB must arrive while a run that wraps past the ring's
// end is waiting.
//
// The sweeps of the default run take a few seconds; the long ones are
// disabled and run with
//   build/release/tests/test_archive --gtest_also_run_disabled_tests
//     --gtest_filter='InflateLongStreamTest.DISABLED_*'
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "archive_writers/mixed_stream.h"
#include "archive_writers/zip_builder.h"
#include "zip_extract_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace ts = testing_support;
using archive_test::MixedStream;
using archive_test::Segment;
using archive_test::SegmentSpec;

// "same", or where and how the output differs from the input.
std::string Difference(const std::string& got, const std::string& want) {
  if (got == want) return "same";
  const auto at =
      std::mismatch(got.begin(), got.begin() + std::min(got.size(), want.size()), want.begin());
  return "size " + std::to_string(got.size()) + " of " + std::to_string(want.size()) +
         ", first difference at " + std::to_string(at.first - got.begin());
}

// A mixed stream of `total` bytes: segments of every kind, each up to
// a few hundred KB, in an order and with sizes drawn from the seed.
std::string LongMixed(std::size_t total, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<SegmentSpec> segs;
  std::size_t sum = 0;
  while (sum < total) {
    const auto kind = static_cast<Segment>(rng() % 4);
    std::size_t size = 1 + rng() % (kind == Segment::kText ? 300000 : 100000);
    if (rng() % 4 == 0) size = 24524 + rng() % 50000;  // long enough for several stored blocks
    size = std::min(size, total - sum);
    segs.push_back({kind, size});
    sum += size;
  }
  return MixedStream(segs, seed);
}

// One member to extract: its 8.3 name, what it is (for messages) and its
// input.
struct Case {
  std::string name;
  std::string what;
  std::string input;
};

std::string MemberName(std::size_t i) {
  char name[16];
  std::snprintf(name, sizeof name, "S%05zu.BIN", i);
  return name;
}

// Compresses slices of files with Python's zlib as raw Deflate streams.
// Each job line: LEVEL STRATEGY MEMLEVEL OUT FILE:START:LENGTH..., the
// input being the slices in order.
constexpr const char* kZlibScript = R"(import sys, zlib
files = {}
def piece(spec):
    path, start, length = spec.rsplit(':', 2)
    if path not in files:
        files[path] = open(path, 'rb').read()
    return files[path][int(start):int(start) + int(length)]
for line in open(sys.argv[1]):
    f = line.split()
    if not f:
        continue
    c = zlib.compressobj(int(f[0]), zlib.DEFLATED, -15, int(f[2]), int(f[1]))
    data = b''.join(piece(s) for s in f[4:])
    with open(f[3], 'wb') as out:
        out.write(c.compress(data) + c.flush())
)";

class InflateLongStreamTest : public archive_test::ZipExtractTest {
 protected:
  // Extracts C:\<archive> and compares every member with its case. A
  // member's fault ends the run, so after one the members not reached are
  // extracted one by one.
  void ExpectExtracted(const std::string& archive, const std::vector<Case>& cases) {
    fs::remove_all(Out());
    const bool whole = ExtractFile(archive) == 0;
    for (const Case& c : cases) {
      if (!whole && !fs::exists(Out(c.name))) ExtractFile(archive, {c.name});
      EXPECT_EQ(Difference(Read(Out(c.name)), c.input), "same") << archive << ": " << c.what;
    }
  }

  // Writes every case's input as a file of its name in C:\SRC.
  void WriteSources(const std::vector<Case>& cases) {
    for (const Case& c : cases) Write(C("SRC") / c.name, c.input);
  }
  std::string SourceNames(const std::vector<Case>& cases) const {
    std::string names;
    for (const Case& c : cases) names += " " + c.name;
    return names;
  }

  // A zlib job: the input is the given slices of files already written.
  struct ZlibJob {
    int level, strategy, memLevel;
    std::vector<std::string> slices;  // FILE:START:LENGTH
  };
  // Compresses every job with Python's zlib and extracts them all from one
  // archive of the test's own writer.
  void ExpectZlibRoundTrips(const std::vector<ZlibJob>& jobs, const std::vector<Case>& cases) {
    Write(C("ZLIB.PY"), kZlibScript);
    std::string list;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const ZlibJob& j = jobs[i];
      list += std::to_string(j.level) + " " + std::to_string(j.strategy) + " " +
              std::to_string(j.memLevel) + " " + (C("DEF") / cases[i].name).string();
      for (const std::string& s : j.slices) list += " " + s;
      list += "\n";
    }
    fs::create_directories(C("DEF"));
    Write(C("JOBS.TXT"), list);
    ASSERT_EQ(ts::RunCommand("python3 " + ts::ShellQuote(C("ZLIB.PY").string()) + " " +
                             ts::ShellQuote(C("JOBS.TXT").string())),
              0);
    archive_test::ZipBuilder zip;
    for (const Case& c : cases) {
      archive_test::BuiltMember m = archive_test::Stored(c.name, c.input);
      m.method = 8;
      m.data = Read(C("DEF") / c.name);
      zip.members.push_back(std::move(m));
    }
    Write(C("ZLIB.ZIP"), zip.Build());
    ExpectExtracted("ZLIB.ZIP", cases);
  }

  // Text of length t (a prefix of one long text) followed by a random tail
  // of length r, for every t and r: the stored blocks of the tail begin
  // where the text's compressed blocks leave the ring. With zlib at the
  // given levels (strategy default; memory level 9, whose blocks hold up to
  // 32 K symbols, so that a stored block is long enough to reach round the
  // ring) and with Debian's zip at its levels.
  void SweepTextBeforeRandom(const std::vector<std::size_t>& texts,
                             const std::vector<std::size_t>& tails,
                             const std::vector<int>& zlibLevels,
                             const std::vector<int>& zipLevels) {
    std::mt19937 rng(7);
    std::string text, random;
    archive_test::AppendSegment(text, Segment::kText, *std::max_element(texts.begin(), texts.end()),
                                rng);
    archive_test::AppendSegment(random, Segment::kRandom,
                                *std::max_element(tails.begin(), tails.end()), rng);
    Write(C("TEXT"), text);
    Write(C("RANDOM"), random);
    auto casesOf = [&] {
      std::vector<Case> cases;
      for (std::size_t t : texts)
        for (std::size_t r : tails)
          cases.push_back({MemberName(cases.size()),
                           "text " + std::to_string(t) + ", tail " + std::to_string(r),
                           text.substr(0, t) + random.substr(0, r)});
      return cases;
    };
    for (int level : zlibLevels) {
      SCOPED_TRACE("zlib level " + std::to_string(level));
      std::vector<ZlibJob> jobs;
      for (std::size_t t : texts) {
        for (std::size_t r : tails) {
          jobs.push_back({level,
                          0,
                          9,
                          {C("TEXT").string() + ":0:" + std::to_string(t),
                           C("RANDOM").string() + ":0:" + std::to_string(r)}});
        }
      }
      ExpectZlibRoundTrips(jobs, casesOf());
    }
    for (int level : zipLevels) {
      SCOPED_TRACE("zip -" + std::to_string(level));
      const std::vector<Case> cases = casesOf();
      fs::remove_all(C("SRC"));
      WriteSources(cases);
      fs::remove(C("Z.ZIP"));
      ASSERT_EQ(ts::RunCommand("cd " + ts::ShellQuote(C("SRC").string()) + " && zip -q -X -" +
                               std::to_string(level) + " ../Z.ZIP" + SourceNames(cases)),
                0);
      ExpectExtracted("Z.ZIP", cases);
    }
  }
};

// Text lengths within span of each of the given multiples of the ring's
// lap (32 KB and a little more), in steps of step.
std::vector<std::size_t> AroundLaps(std::vector<std::size_t> laps, std::size_t span,
                                    std::size_t step) {
  std::vector<std::size_t> out;
  for (std::size_t lap : laps)
    for (std::size_t t = lap * 32832 - span; t <= lap * 32832 + span; t += step) out.push_back(t);
  return out;
}

TEST_F(InflateLongStreamTest, ZipAtEveryLevel) {
  FB_REQUIRE("zip");
  const std::vector<Case> cases = {
      {"MIXED1.BIN", "mixed 1.5 MB", LongMixed(1500000, 1)},
      {"MIXED2.BIN", "mixed 600 KB", LongMixed(600000, 2)},
      {"TEXTRND.BIN", "text, random tail",
       MixedStream({{Segment::kText, 265718}, {Segment::kRandom, 24524}}, 3)},
  };
  WriteSources(cases);
  for (int level : {0, 1, 6, 9}) {
    SCOPED_TRACE("zip -" + std::to_string(level));
    const std::string archive = "Z" + std::to_string(level) + ".ZIP";
    ASSERT_EQ(ts::RunCommand("cd " + ts::ShellQuote(C("SRC").string()) + " && zip -q -X -" +
                             std::to_string(level) + " ../" + archive + SourceNames(cases)),
              0);
    ExpectExtracted(archive, cases);
  }
}

TEST_F(InflateLongStreamTest, ZlibAtEveryLevelAndStrategy) {
  FB_REQUIRE("python3");
  // Strategies: default, filtered, Huffman only, RLE, fixed codes.
  std::vector<Case> sources;
  for (unsigned k = 0; k < 5; ++k)
    sources.push_back({"IN" + std::to_string(k), "", LongMixed(400000 + 150000 * k, 10 + k)});
  WriteSources(sources);
  std::vector<ZlibJob> jobs;
  std::vector<Case> cases;
  for (int level = 0; level <= 9; ++level) {
    for (int strategy = 0; strategy < 5; ++strategy) {
      const Case& in = sources[static_cast<std::size_t>(level + strategy) % sources.size()];
      cases.push_back({MemberName(cases.size()),
                       "level " + std::to_string(level) + ", strategy " + std::to_string(strategy),
                       in.input});
      jobs.push_back({level,
                      strategy,
                      level % 2 ? 9 : 8,
                      {(C("SRC") / in.name).string() + ":0:" + std::to_string(in.input.size())}});
    }
  }
  ExpectZlibRoundTrips(jobs, cases);
}

TEST_F(InflateLongStreamTest, SevenZipDeflate) {
  FB_REQUIRE("7z");
  const std::vector<Case> cases = {
      {"MIXED1.BIN", "mixed 1.2 MB", LongMixed(1200000, 21)},
      {"TEXTRND.BIN", "text, random tail",
       MixedStream({{Segment::kText, 200000}, {Segment::kRandom, 70000}}, 22)},
  };
  WriteSources(cases);
  for (int level : {1, 5, 9}) {
    SCOPED_TRACE("7z -mx=" + std::to_string(level));
    const std::string archive = "S" + std::to_string(level) + ".ZIP";
    ASSERT_EQ(ts::RunCommand("cd " + ts::ShellQuote(C("SRC").string()) +
                             " && 7z a -bso0 -bsp0 -tzip -mm=Deflate -mx=" + std::to_string(level) +
                             " ../" + archive + SourceNames(cases)),
              0);
    ExpectExtracted(archive, cases);
  }
}

// Without any maker: a fixed block of t bytes (l literals, then runs that
// matches of 258 bytes from distance 1 make) before a stored block of
// 40,000 random bytes, t stepping through four laps of the ring, closely
// just past each lap's end, where bytes still waiting reach back past the
// ring's end. The few literals put the stored block near the start of an
// input block, so that much of it is at hand at once.
TEST_F(InflateLongStreamTest, StoredBlockAfterCodesOfEveryLength) {
  std::mt19937 rng(5);
  std::string random;
  archive_test::AppendSegment(random, Segment::kRandom, 40000, rng);
  archive_test::ZipBuilder zip;
  std::vector<Case> cases;
  std::vector<std::size_t> lengths;
  for (std::size_t t = 1; t < 4 * 32832; t += 1009) lengths.push_back(t);
  for (std::size_t lap = 32832; lap <= 4 * 32832; lap += 32832)
    for (std::size_t t = lap - 256; t < lap + 1024; t += 29) lengths.push_back(t);
  for (std::size_t t : lengths) {
    for (std::size_t l : {std::size_t(1), std::size_t(2000)}) {
      if (l > t) continue;
      archive_test::DeflateWriter w;
      w.Bits(0, 1).Bits(1, 2);
      std::string input;
      for (std::size_t i = 0; i < l; ++i) {
        const int b = static_cast<int>(rng() % 144);
        w.FixedLiteral(b);
        input += static_cast<char>(b);
      }
      while (input.size() < t) {
        if (t - input.size() >= 258) {
          w.FixedLiteral(285).FixedDistance(0);
          input.append(258, input.back());
        } else {
          w.FixedLiteral(static_cast<unsigned char>(input.back()));
          input += input.back();
        }
      }
      w.FixedLiteral(256);
      w.Bits(1, 1).Bits(0, 2).Align();
      std::string header;
      archive_test::Put16(header, static_cast<std::uint16_t>(random.size()));
      archive_test::Put16(header, static_cast<std::uint16_t>(~random.size()));
      w.Raw(header + random);
      input += random;
      cases.push_back({MemberName(cases.size()),
                       std::to_string(t) + " bytes of " + std::to_string(l) + " literals", input});
      archive_test::BuiltMember m = archive_test::Stored(cases.back().name, input);
      m.method = 8;
      m.data = w.Finish();
      zip.members.push_back(std::move(m));
    }
  }
  Write(C("OWN.ZIP"), zip.Build());
  ExpectExtracted("OWN.ZIP", cases);
}

// Text lengths around several laps of the ring before random tails of
// 24,524 and 70,000 bytes, through zlib, and a stretch of them through zip;
// closer steps where a fault of the window's rule once showed.
TEST_F(InflateLongStreamTest, StoredBlocksMeetEveryPhaseOfTheRing) {
  FB_REQUIRE("python3");
  FB_REQUIRE("zip");
  std::vector<std::size_t> texts = AroundLaps({1, 3, 8}, 16000, 2003);
  for (std::size_t t : AroundLaps({13}, 3000, 331)) texts.push_back(t);
  std::vector<std::size_t> zipTexts;
  for (std::size_t t = 39000; t <= 45000; t += 500) zipTexts.push_back(t);
  SweepTextBeforeRandom(texts, {24524, 70000}, {6}, {});
  SweepTextBeforeRandom(zipTexts, {24524}, {}, {6});
}

// The same sweep finer, over more laps, at levels 1, 6 and 9 of zlib and
// of zip.
TEST_F(InflateLongStreamTest, DISABLED_StoredBlocksMeetEveryPhaseOfTheRingLong) {
  FB_REQUIRE("python3");
  FB_REQUIRE("zip");
  SweepTextBeforeRandom(AroundLaps({1, 2, 5, 8, 13}, 16500, 331), {24524, 70000}, {1, 6, 9},
                        {1, 6, 9});
}

}  // namespace
