/*
 * Packs byte strings with the -lh5- compressor and judges the result by unpacking it again, with
 * the decoder of the same library and with the lhasa tool. The engine works on global state, so
 * the Encode helper brings up the work area, output buffer and budget in that order, runs the
 * engine, and copies its results out before releasing anything. Separate tests cover running out
 * of budget, cancelling, read and write errors, and a heap that is too small. The last test drives
 * the match finder directly, without the compressor, and compares its answers with a plain search
 * over the same window.
 */
#include "archive/lzh/lh5_encoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "archive/archive_error.h"
#include "archive/lzh/lh5_match_finder.h"
#include "archive/lzh/lh5_work.h"
#include "archive/lzh/lzh_member.h"
#include "base/heap.h"
#include "common/test_support.h"
#include "lh5_test_data.h"
#include "lh5_test_io.h"

namespace {

using namespace lh5_test;
namespace ts = testing_support;

struct EncodeResult {
  std::uint16_t error = 0;
  std::uint8_t unpackable = 0;
  std::uint16_t crc = 0;
  std::string packed;
  std::vector<std::int32_t> progress;
};

// What a complete compressor does around the engine: sets up the output
// buffer and the budget, and writes the last partial block itself.
EncodeResult Encode(const std::string& input, std::int64_t budget = 1 << 30,
                    MemIo* ioIn = nullptr) {
  EncodeResult r;
  MemIo local(input);
  // A caller passes its own io to set failure or progress switches. It must be built on the same
  // bytes as input, because Lh5OriginalSize is taken from input while the engine reads from io.
  MemIo& io = ioIn ? *ioIn : local;
  if (!archive::Lh5AllocWork(1)) {
    r.error = archive::ArchiveError;
    return r;
  }
  std::uint8_t* out = nullptr;
  EXPECT_TRUE(base::GetMemChecked(out, 4096));
  archive::LzhOutBuffer = out;
  // The position counts from 1, so 1 means an empty buffer and Lh5PackOutPos - 1 bytes are waiting
  // in it; a final value of 5 leaves 4 bytes to append.
  archive::Lh5PackOutPos = 1;
  archive::Lh5PackedLeft = budget;
  archive::Lh5OriginalSize = static_cast<std::uint32_t>(input.size());
  archive::Lh5Encode(io);
  r.error = archive::ArchiveError;
  r.unpackable = archive::Lh5Unpackable;
  r.crc = archive::Lh5Crc;
  // What went through io comes first, then the tail still in the buffer. This has to happen before
  // the buffer is freed below.
  r.packed = io.output + std::string(reinterpret_cast<char*>(out), archive::Lh5PackOutPos - 1);
  r.progress = io.progress;
  base::FreeMemChecked(out, 4096);
  archive::LzhOutBuffer = nullptr;
  archive::Lh5FreeWork(1);
  return r;
}

TEST(Lh5Encode, RoundTripsThroughOurDecoderAndLhasa) {
  ts::TempDir dir;
  std::string archiveBytes;
  auto inputs = RoundTripInputs();
  for (const auto& in : inputs) {
    SCOPED_TRACE(in.name);
    EncodeResult e = Encode(in.bytes);
    ASSERT_EQ(e.error, 0);
    EXPECT_EQ(e.unpackable, 0);
    EXPECT_EQ(e.crc, Crc16(in.bytes));
    DecodeResult d = Decode(e.packed, static_cast<std::uint32_t>(in.bytes.size()));
    EXPECT_EQ(d.error, 0);
    EXPECT_EQ(d.crc, e.crc);
    EXPECT_TRUE(d.output == in.bytes);
    archiveBytes +=
        WrapLevel1(in.name, "-lh5-", e.packed, static_cast<std::uint32_t>(in.bytes.size()), e.crc);
  }
  // A zero byte where the next header's size would stand ends an LZH archive.
  archiveBytes += '\0';
  // The archive with our headers reads back with our header reader.
  auto members = ReadMembers(archiveBytes);
  ASSERT_EQ(members.size(), inputs.size());

  // The checks above need no outside tool, so they have already run when lhasa is asked for.
  FB_REQUIRE("lhasa");
  ts::WriteFileBytes(dir / "OURS.LZH", archiveBytes);
  ts::TempDir out;
  // lhasa extracts into the current directory, so the shell changes to an empty one first, apart
  // from the one that holds the archive.
  ASSERT_EQ(ts::RunCommand("cd " + ts::ShellQuote(out.path().string()) + " && lhasa xq " +
                           ts::ShellQuote((dir / "OURS.LZH").string()) + " >/dev/null 2>&1"),
            0);
  for (const auto& in : inputs) {
    EXPECT_TRUE(ts::ReadFileBytes(out / LowerName(in.name)) == in.bytes) << in.name;
  }
}

TEST(Lh5Encode, EdgeInputsOfTheFormat) {
  struct Case {
    const char* what;
    std::string input;
  };
  std::vector<Case> cases = {
      {"one byte", "Z"},
      {"two bytes", "ZZ"},
      {"a run of 300 equal bytes", std::string(300, 'r')},
      {"a match of exactly 3", "abcXabcY"},
      {"no match at all", "abcdefghijklmnopqrstuvwxyz"},
      {"a match of 256 at 8191 back",
       [] {
         std::string s = RandomData(8191 + 256, 21);
         return s + s.substr(0, 256) + "!";
       }()},
      {"skewed frequencies that need long codes",
       [] {
         std::string s;
         // Fibonacci counts make a tree deeper than 16 levels.
         std::uint32_t a = 1, b = 1;
         // The counts run 1, 1, 2, 3, 5 and so on: A and B once, C twice, D three times, up to X
         // with 46368, which makes 121392 bytes in all.
         for (int sym = 0; sym < 24; ++sym) {
           for (std::uint32_t k = 0; k < a; ++k) s += static_cast<char>('A' + sym);
           std::uint32_t c = a + b;
           a = b;
           b = c;
         }
         std::mt19937 rng(5);
         // Left in order, the letters would form long runs that matches cover, and the literal
         // counts would no longer follow the series.
         std::shuffle(s.begin(), s.end(), rng);
         return s;
       }()},
      {"the window slides several times", TextData(5 * 8192 + 17, 13)},
  };
  for (const auto& c : cases) {
    EncodeResult e = Encode(c.input);
    ASSERT_EQ(e.error, 0) << c.what;
    DecodeResult d = Decode(e.packed, static_cast<std::uint32_t>(c.input.size()));
    EXPECT_EQ(d.error, 0) << c.what;
    EXPECT_TRUE(d.output == c.input) << c.what;
  }
  // A run is one literal and matches of distance 1; it packs to a few bytes.
  EXPECT_LT(Encode(std::string(300, 'r')).packed.size(), 16u);
  // An empty input sends one empty block of single-symbol codes.
  EncodeResult empty = Encode("");
  EXPECT_EQ(empty.error, 0);
  EXPECT_EQ(empty.crc, 0);
  // The block header is 16 + 5 + 5 + 9 + 9 + 4 + 4 = 52 bits, all zero here, and padding to whole
  // bytes gives 7.
  EXPECT_EQ(empty.packed, std::string(7, '\0'));
}

TEST(Lh5Encode, BudgetProgressAndFailures) {
  std::string text = TextData(100000, 17);
  // Out of budget: flagged, nothing beyond the budget is written.
  EncodeResult tight = Encode(RandomData(50000, 3), 20000);
  // Running out of budget is not an error: ArchiveError stays 0 and only the flag tells the
  // caller.
  EXPECT_EQ(tight.error, 0);
  EXPECT_EQ(tight.unpackable, 1);
  EXPECT_EQ(tight.packed.size(), 20000u);

  MemIo io(text);
  io.progressOn = true;
  EncodeResult e = Encode(text, 1 << 30, &io);
  EXPECT_EQ(e.error, 0);
  std::vector<std::int32_t> expected;
  // One report for each full 8192 bytes of input, up to 98304, and a last one at the true size,
  // 100000.
  for (std::int32_t n = 8192; n < 100000; n += 8192) expected.push_back(n);
  expected.push_back(100000);
  EXPECT_EQ(e.progress, expected);

  MemIo cancel(text);
  cancel.progressOn = true;
  cancel.cancelAt = 3;
  EXPECT_EQ(Encode(text, 1 << 30, &cancel).error, archive::ErrCancelled);

  MemIo full(text);
  // The limit lies between one and two output buffers of 4096 bytes, and the packed text has to be
  // longer than it for the error to appear.
  full.writeLimit = 5000;
  EXPECT_EQ(Encode(text, 1 << 30, &full).error, archive::ErrWriteFailed);

  MemIo failing(text);
  failing.readError = {{2, 161}};
  EXPECT_EQ(Encode(text, 1 << 30, &failing).error, 161);
}

TEST(Lh5Encode, WorkMemory) {
  // The symbol buffer grows with the heap that is left, below 16384 bytes.
  for (std::size_t k = 1; k <= 5; ++k) {
    base::FailAllocation(k);
    EXPECT_FALSE(archive::Lh5AllocWork(1)) << k;
    EXPECT_EQ(archive::ArchiveError, archive::ErrNoMemory);
    EXPECT_EQ(archive::Lh5Next, nullptr);
    EXPECT_EQ(archive::Lh5SymbolBuf, nullptr);
    base::ResetHeapControls();
    EXPECT_EQ(base::HeapInUse(), 0u);
  }
  const std::size_t blocks =
      archive::kLh5NextBytes + archive::kLh5ParentBytes + archive::kLh5PrevBytes;
  struct Case {
    std::size_t spare;  // beyond the work area and the three blocks
    bool ok;
    std::size_t buffer;
  };
  // The buffer comes in steps of 4096. The smallest size may use up the heap exactly, but a larger
  // one needs at least a byte to spare: 8192 left still gives 4096, and 8193 gives 8192.
  for (Case c : {Case{4095, false, 0}, Case{4096, true, 4096}, Case{8192, true, 4096},
                 Case{8193, true, 8192}, Case{12289, true, 12288}, Case{1 << 20, true, 12288}}) {
    base::ScopedHeapBudget budget(archive::kLh5WorkBytes + blocks + c.spare);
    EXPECT_EQ(archive::Lh5AllocWork(1), c.ok) << c.spare;
    EXPECT_EQ(archive::Lh5SymbolBufSize, c.buffer) << c.spare;
    if (c.ok) {
      EXPECT_EQ(archive::Lh5SymbolLimit, c.buffer - 24);
    }
    // This also runs after a failed allocation, when there is nothing to free.
    archive::Lh5FreeWork(1);
  }
}

// The match finder against every earlier position of the dictionary: the
// longest match and, of the matches that long, the most recent. The second
// pass leaves runs of positions unwanted, as the compressor does inside a
// match, so they wait unsorted until a later search sorts them in.
TEST(Lh5MatchFinder, LongestAndMostRecentAgainstBruteForce) {
  ASSERT_TRUE(archive::Lh5AllocWork(1));
  std::vector<std::string> inputs = {MatchData(20000, 31), TextData(20000, 32), RunData(20000),
                                     BinaryData(20000, 33)};
  for (const bool everyPosition : {true, false}) {
    for (const auto& data : inputs) {
      SCOPED_TRACE(everyPosition ? "every position wanted" : "runs of unwanted positions");
      std::vector<std::uint8_t> text(archive::kLh5TextSize + 8, ' ');
      archive::Lh5MatchInit();
      std::size_t next = 0;  // next input byte
      auto fill = [&](std::uint32_t at) {
        for (std::uint32_t i = at; i < archive::kLh5TextSize && next < data.size(); ++i) {
          text[i] = static_cast<std::uint8_t>(data[next++]);
        }
      };
      fill(8448);
      std::uint32_t first = 8448;  // the first position inserted, in window terms
      std::mt19937 rng(7);
      std::uint32_t unwanted = 0;  // positions left in the current unwanted run
      int mismatches = 0;
      int searches = 0;
      for (std::uint32_t pos = 8448, step = 0; step < data.size(); ++step) {
        if (pos == 16384) {
          // The upper part moves down by 8192, including the 256 look-ahead bytes from 16384 on,
          // which land at 8192 where pos continues. Only then may fill overwrite the space from
          // 8448. The ranges overlap, which is fine for a forward copy to a lower address.
          std::copy(text.begin() + 8192, text.begin() + 16640, text.begin());
          archive::Lh5MatchSlide();
          fill(8448);
          // The first inserted position moves with the text, from 8448 to 256 and then to 0, where
          // it stays once the start has slid out.
          first = first >= 8192 ? first - 8192 : 0;
          pos = 8192;
        }
        bool wanted = true;
        if (!everyPosition) {
          // A run covers the current position too: a draw of 3 skips this one and the next two.
          // One draw in eight can reach 299, longer than the longest match, and a draw of 0 leaves
          // the position wanted.
          if (unwanted == 0 && rng() % 2 == 0) unwanted = rng() % 8 == 0 ? rng() % 300 : rng() % 12;
          wanted = unwanted == 0;
          if (unwanted != 0) --unwanted;
        }
        archive::Lh5Match m = archive::Lh5MatchInsert(text.data(), pos, wanted);
        if (wanted) {
          ++searches;
          std::uint32_t bestLen = 0, bestPos = 0;
          // pos is at least 8192 here, so the unsigned subtraction cannot wrap.
          const std::uint32_t from = std::max<std::uint32_t>(first, pos - 8191);
          // Candidates go from pos - 1 down to from, and only a strictly longer match replaces the
          // best, so the nearest of equals wins. Near the end of the input the comparison may run
          // into leftover bytes, but the finder is given the same text.
          for (std::uint32_t c = pos; c-- > from && bestLen < 256;) {
            std::uint32_t n = 0;
            while (n < 256 && text[c + n] == text[pos + n]) ++n;
            if (n > bestLen) {
              bestLen = n;
              bestPos = c;
            }
          }
          // Matches shorter than 3 count as none, and then the position is not compared.
          if (bestLen < 3) bestLen = 0;
          if (m.length != bestLen || (bestLen != 0 && m.position != bestPos)) ++mismatches;
        }
        ++pos;
      }
      // Without enough searches, zero mismatches would prove nothing.
      EXPECT_GT(searches, 500);
      EXPECT_EQ(mismatches, 0);
    }
  }
  archive::Lh5FreeWork(1);
}

}  // namespace
