#include "archive/lzh/lh5_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_member.h"
#include "base/heap.h"
#include "common/test_support.h"
#include "lh5_test_data.h"
#include "lh5_test_io.h"

namespace {

using namespace lh5_test;
namespace ts = testing_support;

constexpr std::uint16_t kBad = archive::ErrBadArchiveData;

// Every member of the archive decodes to its stored CRC and size.
void ExpectMembersDecode(const std::string& archiveBytes, const std::vector<NamedData>* expected) {
  auto members = ReadMembers(archiveBytes);
  ASSERT_FALSE(members.empty());
  for (std::size_t i = 0; i < members.size(); ++i) {
    const Member& m = members[i];
    if (m.method != "-lh5-") continue;  // stored when packing did not help
    DecodeResult r = Decode(m.packed, m.originalSize);
    EXPECT_EQ(r.error, 0) << m.name;
    EXPECT_EQ(r.crc, m.crc) << m.name;
    EXPECT_EQ(r.output.size(), m.originalSize) << m.name;
    if (expected) {
      EXPECT_TRUE(r.output == (*expected)[i].bytes) << m.name;
    }
  }
}

// The one member make-lzh writes for the data, stored as name at the level;
// none when make-lzh fails.
std::optional<Member> MakeLzhMember(const ts::TempDir& dir, const std::string& name,
                                    const std::string& data, int level) {
  ts::WriteFileBytes(dir / name, data);
  std::string cmd = ts::MakeLzhCommand() + " " + ts::ShellQuote((dir / "T.LZH").string()) +
                    " -lh5-:" + std::to_string(level) + ":" + name + "=" +
                    ts::ShellQuote((dir / name).string()) + " >/dev/null 2>&1";
  if (ts::RunCommand(cmd) != 0) return std::nullopt;
  return ReadMembers(ts::ReadFileBytes(dir / "T.LZH")).at(0);
}

TEST(Lh5Decode, MembersOfMakeLzhAtBothLevels) {
  FB_REQUIRE(testing_support::kMakeLzh);
  ts::TempDir dir;
  auto inputs = RoundTripInputs();
  std::string args;
  for (const auto& in : inputs) ts::WriteFileBytes(dir / in.name, in.bytes);
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    std::string cmd = ts::MakeLzhCommand() + " " + ts::ShellQuote((dir / "T.LZH").string());
    for (const auto& in : inputs) {
      cmd += " -lh5-:" + std::to_string(level) + ":" + in.name + "=" +
             ts::ShellQuote((dir / in.name).string());
    }
    ASSERT_EQ(ts::RunCommand(cmd + " >/dev/null 2>&1"), 0) << "make-lzh failed";
    std::string a = ts::ReadFileBytes(dir / "T.LZH");
    auto members = ReadMembers(a);
    ASSERT_EQ(members.size(), inputs.size());
    EXPECT_EQ(members[0].method, "-lh5-");
    ExpectMembersDecode(a, &inputs);
  }
}

TEST(Lh5Decode, ArchiveOfTheTime) {
  FB_REQUIRE(testing_support::kLegacyFixtures);
  std::string a = ts::ReadFileBytes(ts::LegacyFixtureDir() / "LH5.LZH");
  auto members = ReadMembers(a);
  ASSERT_EQ(members.size(), 3u);
  ExpectMembersDecode(a, nullptr);
  if (!ts::FindTool("lhasa").empty()) {
    ts::TempDir dir;
    std::string cmd = "cd " + ts::ShellQuote(dir.path().string()) + " && lhasa xq " +
                      ts::ShellQuote((ts::LegacyFixtureDir() / "LH5.LZH").string()) +
                      " >/dev/null 2>&1";
    ASSERT_EQ(ts::RunCommand(cmd), 0);
    for (const auto& m : members) {
      EXPECT_TRUE(Decode(m.packed, m.originalSize).output ==
                  ts::ReadFileBytes(dir / LowerName(m.name)))
          << m.name;
    }
  }
}

// A block header whose three codes are single symbols: every symbol of the
// block then takes no bits.
BitWriter& SingleSymbolBlock(BitWriter& w, std::uint32_t size, std::uint32_t literal,
                             std::uint32_t position = 0, std::uint32_t aux = 0) {
  return w.Put(16, size).Put(5, 0).Put(5, aux).Put(9, 0).Put(9, literal).Put(4, 0).Put(4, position);
}

TEST(Lh5Decode, SingleSymbolCodes) {
  BitWriter w;
  SingleSymbolBlock(w, 5, 'x');
  SingleSymbolBlock(w, 3, 509);  // three matches of 256 at distance 1
  DecodeResult r = Decode(w.Bytes(), 5 + 3 * 256);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.output, std::string(5 + 3 * 256, 'x'));

  // A block size of 0 stands for 65536 symbols.
  BitWriter big;
  SingleSymbolBlock(big, 0, 'A');
  SingleSymbolBlock(big, 1, 'B');
  r = Decode(big.Bytes(), 65537);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.output, std::string(65536, 'A') + "B");

  // Position 8191, the farthest: a copy from 8192 bytes back.
  BitWriter far;
  SingleSymbolBlock(far, 1, 'b');
  SingleSymbolBlock(far, 8191, 'a');
  SingleSymbolBlock(far, 1, 256, 13);  // length 3, position 4096 + 4095
  far.Put(12, 4095);
  r = Decode(far.Bytes(), 8192 + 3);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.output, "b" + std::string(8191, 'a') + "baa");

  // A match before the first output byte copies the ring's spaces; a copy
  // crossing the ring's end goes on at its start.
  BitWriter sp;
  SingleSymbolBlock(sp, 1, 256 + 7, 13);  // length 10 from 4096 + extra back
  sp.Put(12, 0);
  SingleSymbolBlock(sp, 1, 'q');
  SingleSymbolBlock(sp, 65, 509);  // 16640 bytes of 'q'
  r = Decode(sp.Bytes(), 10 + 1 + 65 * 256);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.output, std::string(10, ' ') + std::string(1 + 65 * 256, 'q'));
}

TEST(Lh5Decode, DamagedHeadersEndWithBadData) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  auto header = [] { return BitWriter().Put(16, 100); };
  std::vector<Case> cases = {
      {"code-length count above 19", header().Put(5, 20).Bytes()},
      {"code-length lengths 1,1,1",
       header().Put(5, 3).Put(3, 1).Put(3, 1).Put(3, 1).Put(2, 0).Bytes()},
      {"code-length lengths 1,1,1,1",
       header().Put(5, 4).Put(3, 1).Put(3, 1).Put(3, 1).Put(2, 0).Put(3, 1).Bytes()},
      {"a single length 1", header().Put(5, 1).Put(3, 1).Bytes()},
      {"single code-length symbol 19", header().Put(5, 0).Put(5, 19).Bytes()},
      {"single code-length symbol 31", header().Put(5, 0).Put(5, 31).Bytes()},
      {"single literal symbol 510", header().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 510).Bytes()},
      {"single literal symbol 511", header().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 511).Bytes()},
      {"literal count above 510", header().Put(5, 0).Put(5, 0).Put(9, 511).Bytes()},
      {"single position symbol 14",
       header().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'a').Put(4, 0).Put(4, 14).Bytes()},
      {"single position symbol 15",
       header().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'a').Put(4, 0).Put(4, 15).Bytes()},
      {"position count above 14",
       header().Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'a').Put(4, 15).Bytes()},
      {"position length 17", header()
                                 .Put(5, 0)
                                 .Put(5, 0)
                                 .Put(9, 0)
                                 .Put(9, 'a')
                                 .Put(4, 1)
                                 .Put(3, 7)
                                 .Put(10, 0x3FF)
                                 .Put(1, 0)
                                 .Bytes()},
      {"position length 23", header()
                                 .Put(5, 0)
                                 .Put(5, 0)
                                 .Put(9, 0)
                                 .Put(9, 'a')
                                 .Put(4, 1)
                                 .Put(3, 7)
                                 .Put(16, 0xFFFF)
                                 .Put(8, 0)
                                 .Bytes()},
      {"zero run of 531 lengths", header().Put(5, 0).Put(5, 2).Put(9, 510).Put(9, 511).Bytes()},
  };
  for (const auto& c : cases) {
    DecodeResult r = Decode(c.bytes, 100);
    EXPECT_EQ(r.error, kBad) << c.what;
    EXPECT_TRUE(r.output.empty()) << c.what;
  }
}

TEST(Lh5Decode, AcceptedCornersOfCodeLengths) {
  // All code-length lengths 0 with a count above 0: every lookup yields
  // symbol 0 without bits, so five zero lengths make a literal code of
  // zeros, whose lookups yield the byte 0.
  BitWriter w;
  w.Put(16, 4).Put(5, 3).Put(3, 0).Put(3, 0).Put(3, 0).Put(2, 0).Put(9, 5).Put(4, 0).Put(4, 0);
  DecodeResult r = Decode(w.Bytes(), 4);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.output, std::string(4, '\0'));

  // A zero run that ends exactly at 510 is accepted.
  BitWriter z;
  z.Put(16, 2).Put(5, 0).Put(5, 2).Put(9, 510).Put(9, 490).Put(4, 0).Put(4, 0);
  EXPECT_EQ(Decode(z.Bytes(), 2).error, 0);

  // A 3-bit 7 followed by 1, 1, 0 is length 9; lengths 1..9, 9 fill the code
  // space. Position code: ten symbols; the first code (length 1) is symbol 0.
  BitWriter n;
  SingleSymbolBlock(n, 1, 'k');
  n.Put(16, 2).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 300);  // matches of 47
  n.Put(4, 10);
  for (int len = 1; len <= 6; ++len) n.Put(3, static_cast<std::uint32_t>(len));
  n.Put(3, 7).Put(1, 0);  // 7
  n.Put(3, 7).Put(2, 2);  // 8: bits 1, 0
  n.Put(3, 7).Put(3, 6);  // 9: bits 1, 1, 0
  n.Put(3, 7).Put(3, 6);  // 9
  n.Put(1, 0).Put(1, 0);  // two matches with position symbol 0
  r = Decode(n.Bytes(), 1 + 2 * 47);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.output, std::string(1 + 2 * 47, 'k'));
}

TEST(Lh5Decode, EndOfData) {
  FB_REQUIRE(testing_support::kMakeLzh);
  // Past the packed data only the look-ahead reads zero bits: a stream
  // that needs them is damaged, even where zeros would decode. Nothing is
  // read beyond the budget and nothing is written.
  MemIo io("\xFF\xFF");
  DecodeResult r = DecodeWith(io, 300, 0);
  EXPECT_EQ(r.error, kBad);
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(io.reads, 0);

  // An empty member takes no symbol, writes nothing, reports nothing.
  MemIo empty("\x12\x34");
  empty.progressOn = true;
  r = DecodeWith(empty, 0, 2);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(r.crc, 0);
  EXPECT_EQ(empty.writes, 0);
  EXPECT_TRUE(empty.progress.empty());

  // The archive ending inside the packed data is damaged data, wherever it
  // is cut.
  ts::TempDir dir;
  const std::optional<Member> packed = MakeLzhMember(dir, "A.TXT", TextData(60000, 5), 1);
  ASSERT_TRUE(packed) << "make-lzh failed";
  const Member& m = *packed;
  for (std::size_t cut : {std::size_t{1}, std::size_t{4095}, std::size_t{4096}, m.packed.size() / 2,
                          m.packed.size() - 1}) {
    MemIo cutIo(m.packed.substr(0, cut));
    r = DecodeWith(cutIo, m.originalSize, static_cast<std::int64_t>(m.packed.size()));
    EXPECT_EQ(r.error, kBad) << cut;
  }
}

TEST(Lh5Decode, ProgressPointsAndCancel) {
  BitWriter w;
  SingleSymbolBlock(w, 40000, 'L');
  MemIo io(w.Bytes());
  io.progressOn = true;
  DecodeResult r = DecodeWith(io, 40000, 7);
  EXPECT_EQ(r.error, 0);
  EXPECT_EQ(io.progress, (std::vector<std::int32_t>{0, 16384, 16384, 32768, 40000}));
  EXPECT_EQ(io.progressTotal, 40000);

  // Without a handler nothing is called; a false answer ends with 2926.
  MemIo quiet(w.Bytes());
  EXPECT_EQ(DecodeWith(quiet, 40000, 7).error, 0);
  EXPECT_TRUE(quiet.progress.empty());
  MemIo cancel(w.Bytes());
  cancel.progressOn = true;
  cancel.cancelAt = 2;
  r = DecodeWith(cancel, 40000, 7);
  EXPECT_EQ(r.error, archive::ErrCancelled);
  EXPECT_EQ(cancel.progress.size(), 2u);
  EXPECT_EQ(r.output.size(), 16384u);  // the slice in the ring is not written

  // A size that is a multiple of the ring writes no empty final slice.
  BitWriter two;
  SingleSymbolBlock(two, 32768, 'M');
  MemIo slices(two.Bytes());
  EXPECT_EQ(DecodeWith(slices, 32768, 7).error, 0);
  EXPECT_EQ(slices.writes, 2);
}

TEST(Lh5Decode, WriteAndReadFailures) {
  BitWriter w;
  SingleSymbolBlock(w, 40000, 'D');
  MemIo full(w.Bytes());
  full.writeLimit = 20000;
  DecodeResult r = DecodeWith(full, 40000, 7);
  EXPECT_EQ(r.error, archive::ErrWriteFailed);

  MemIo failing(w.Bytes());
  failing.readError = {{1, 161}};
  EXPECT_EQ(DecodeWith(failing, 40000, 7).error, 161);
}

TEST(Lh5Decode, WorkMemoryShortage) {
  for (std::size_t k = 1; k <= 3; ++k) {
    base::FailAllocation(k);
    EXPECT_FALSE(archive::Lh5AllocWork(0)) << k;
    EXPECT_EQ(archive::ArchiveError, archive::ErrNoMemory);
    EXPECT_EQ(archive::Lh5Work, nullptr);
    EXPECT_EQ(archive::LzhInBuffer, nullptr);
    EXPECT_EQ(archive::LzhOutBuffer, nullptr);
    base::ResetHeapControls();
  }
  EXPECT_EQ(base::HeapInUse(), 0u);
}

// Damaged streams end with an error or a wrong result, never out of bounds
// or in a loop (the sanitizer build watches the bounds).
TEST(Lh5Decode, MutatedStreamsEndBoundedly) {
  FB_REQUIRE(testing_support::kMakeLzh);
  ts::TempDir dir;
  const std::optional<Member> packed =
      MakeLzhMember(dir, "A.DAT", TextData(20000, 3) + MatchData(30000, 8), 0);
  ASSERT_TRUE(packed) << "make-lzh failed";
  const Member& m = *packed;
  std::mt19937 rng(99);
  int failures = 0;
  for (int round = 0; round < 300; ++round) {
    std::string bad = m.packed;
    int flips = 1 + static_cast<int>(rng() % 4);
    for (int f = 0; f < flips; ++f) {
      std::size_t at = (round % 3 == 0) ? rng() % 40 : rng() % bad.size();
      bad[at] = static_cast<char>(bad[at] ^ (1 << (rng() % 8)));
    }
    DecodeResult r = Decode(bad, m.originalSize);
    EXPECT_TRUE(r.error == 0 || r.error == kBad) << round;
    EXPECT_LE(r.output.size(), m.originalSize + 255);
    if (r.error != 0 || r.crc != m.crc) ++failures;
  }
  EXPECT_GT(failures, 0);
}

}  // namespace
