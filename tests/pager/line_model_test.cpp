/*
 * Checks how the pager finds line starts, counts lines and measures them, forwards and backwards.
 * A CR ends a line, together with an LF right after it; an LF alone is an ordinary character. With
 * the 7-bit option the top bit is ignored first, so 8D and 8A act as CR and LF. Small tables pin
 * down the edge cases, and a randomised test compares the pager's long walks and single steps with
 * a plain reference model. The scan position is shared state in the pager, so tests set it with
 * ScanAt before they step or measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "pager/text_pager.h"
#include "pager_fixture.h"

namespace pager_test {
namespace {

using browser::TextPager;

// Steps with NextLine from 0 until the position is past the last byte. The final element is
// therefore the file size: "abc" gives 0, 3.
std::vector<std::int32_t> ForwardChain(TextPager& p) {
  std::vector<std::int32_t> starts{0};
  p.ScanAt(0);
  while (p.Scan().pos <= p.LastPos()) {
    p.NextLine();
    starts.push_back(p.Scan().pos);
  }
  return starts;
}

// The mirror of ForwardChain: it begins with the given position and ends with 0. PrevLine has to
// move down on each call or the loop would not end.
std::vector<std::int32_t> BackwardChain(TextPager& p, std::int32_t from) {
  std::vector<std::int32_t> starts{from};
  p.ScanAt(from);
  while (p.Scan().pos > 0) {
    p.PrevLine();
    starts.push_back(p.Scan().pos);
  }
  return starts;
}

class LineModel : public PagerTest {};

// Serves the bytes of a string, with the 8 KiB read-ahead of the tests.
class MemoryFile : public LoggingFile {
 public:
  explicit MemoryFile(std::string bytes) : LoggingFile(8192), bytes_(std::move(bytes)) {}

 protected:
  dos::Code ReadAt(std::int64_t offset, void* buf, std::size_t n, std::size_t& got) override {
    // Capping the offset at the size keeps the subtraction below from wrapping round; a read at or
    // past the end then gives 0 bytes and still succeeds. Offsets are expected to be zero or more.
    const auto at = static_cast<std::size_t>(
        std::min<std::int64_t>(offset, static_cast<std::int64_t>(bytes_.size())));
    got = std::min(n, bytes_.size() - at);
    bytes_.copy(static_cast<char*>(buf), got, at);
    return 0;
  }

 private:
  std::string bytes_;
};

TEST_F(LineModel, LineStartsCountsAndLengths) {
  const std::string crAt4095 = std::string(4095, 'x') + "\r\ny";
  struct Case {
    std::string bytes;
    bool sevenBit;
    std::vector<std::int32_t> forward;  // line starts from 0, ending past the end
    // The count starts at 1 and gains one for each line start before the last byte. So "abc"
    // counts 2, but "a", whose only start is also its last byte, counts 1.
    std::int32_t count;
    std::int32_t firstLength;
  } cases[] = {
      {"abc", false, {0, 3}, 2, 3},
      {"abc\r\n", false, {0, 5}, 2, 3},
      {"a", false, {0, 1}, 1, 1},
      {"ab\rcd", false, {0, 3, 5}, 3, 2},
      {"ab\ncd", false, {0, 5}, 2, 5},
      {"\r\r\n", false, {0, 1, 3}, 3, 0},
      {"\nx\ry", false, {0, 3, 4}, 2, 2},
      // Lengths are counted up to 999 + the text width + 1.
      {crAt4095, false, {0, 4097, 4098}, 2, 1040},
      {"ab\x8D"
       "cd",
       false,
       {0, 5},
       2,
       5},
      {"ab\x8D"
       "cd",
       true,
       {0, 3, 5},
       3,
       2},
      {"ab\x8D\x8A"
       "cd",
       true,
       {0, 4, 6},
       3,
       2},
      {"\tx\r\n", false, {0, 4}, 2, 9},
  };
  for (const Case& c : cases) {
    TextPager& p = Open(c.bytes);
    if (c.sevenBit) p.SetOptions(browser::PagerSevenBit);
    EXPECT_EQ(ForwardChain(p), c.forward) << testing::PrintToString(c.bytes.substr(0, 12));
    // Backwards from each start lands on the one before.
    for (std::size_t i = c.forward.size() - 1; i > 0; --i) {
      // Each start is set afresh, so one wrong step back does not spoil the checks that follow it.
      p.ScanAt(c.forward[i]);
      p.PrevLine();
      EXPECT_EQ(p.Scan().pos, c.forward[i - 1])
          << testing::PrintToString(c.bytes.substr(0, 12)) << " from " << i;
    }
    p.CountLines();
    EXPECT_EQ(p.LineCount(), c.count) << testing::PrintToString(c.bytes.substr(0, 12));
    // LineLength measures from the scan position, which the walks above have moved.
    p.ScanAt(0);
    EXPECT_EQ(p.LineLength(), c.firstLength) << testing::PrintToString(c.bytes.substr(0, 12));
  }
}

TEST_F(LineModel, TabWidthFollowsTheOption) {
  TextPager& p = Open("a\tb\r\n");
  p.ScanAt(0);
  // The TAB after 'a' reaches to column 8, where 'b' stands, making 9 columns. With the option
  // cleared a TAB takes one column like other characters.
  EXPECT_EQ(p.LineLength(), 9);
  EXPECT_EQ(p.DisplayColumn(2), 8);
  p.ClearOptions(browser::PagerTabs);
  p.ScanAt(0);
  EXPECT_EQ(p.LineLength(), 3);
  EXPECT_EQ(p.DisplayColumn(2), 2);
}

TEST_F(LineModel, AFileStartingWithLfKeepsLineOneAtZero) {
  TextPager& p = Open("\nab\r\ncd");
  // The LF at 0 has no CR before it, so it belongs to line one and gives no start at 1.
  EXPECT_EQ(BackwardChain(p, 5), (std::vector<std::int32_t>{5, 0}));
  p.ScanAt(1);
  p.PrevLine();
  EXPECT_EQ(p.Scan().pos, 0);
}

TEST_F(LineModel, NoWalkGoesBelowTheFileOrReadsAStaleSlot) {
  // A line end left in an empty slot's buffer is never looked at: the
  // positions before the file read as 0 without any read.
  TextPager& p = Open("\rabc");
  // Position -1 taken modulo the 4096-byte page is 4095, so a walk that looked below the file
  // through this slot would meet a CR there.
  const_cast<std::uint8_t*>(p.Slot(1).buffer)[4095] = 0x0D;
  p.ScanAt(0);
  p.FetchByte();
  // Counted once page 0 has been fetched, so any further read can only come from the fetch at -1.
  const std::size_t reads = file->reads.size();
  p.ScanAt(-1);
  p.FetchByte();
  EXPECT_EQ(p.Scan().byte, 0);
  EXPECT_EQ(file->reads.size(), reads);
  EXPECT_EQ(BackwardChain(p, 4), (std::vector<std::int32_t>{4, 1, 0}));
  p.ScanAt(1);
  p.PrevLine();
  EXPECT_EQ(p.Scan().pos, 0);
}

// Long walks against single steps, on random files whose bytes are line
// ends, LFs, their 7-bit twins, TABs and letters.
TEST_F(LineModel, LongWalksEqualSingleSteps) {
  Put("R.TXT", "");
  // A fixed seed makes a failing round repeat exactly on the next run.
  std::mt19937 rng(21);
  const char alphabet[] = {'a', '\r', '\n', '\x8D', '\x8A', '\t'};
  for (int round = 0; round < 2000; ++round) {
    // Sizes run up to 12288 bytes, three pages of 4096, so lines cross page borders.
    const std::size_t size = rng() % 12289;
    // Lines of every length: sometimes mostly letters.
    const unsigned letters = rng() % 4 == 0 ? 200 : 3;
    std::string s(size, 'a');
    // With letters at 3 the test is always true and each byte is drawn from the alphabet; with 200
    // only about 3 bytes in 200 are, which gives long lines.
    for (char& ch : s) ch = rng() % letters < 3 ? alphabet[rng() % 6] : 'a';
    if (s.empty()) s = "a";
    // The file only gives the size; its bytes come from memory.
    std::filesystem::resize_file(Host("R.TXT"), s.size());
    auto seam = std::make_unique<MemoryFile>(s);
    TextPager& p = Make({}, 10000, 0, std::move(seam));
    p.OpenFile("C:\\R.TXT");
    const bool sevenBit = round % 2 == 1;
    if (sevenBit) p.SetOptions(browser::PagerSevenBit);
    // The reference model gets the same mask as the pager's option: 0x7F turns 8D into 0D.
    const ReferenceLines ref{s, static_cast<std::uint8_t>(sevenBit ? 0x7F : 0xFF)};
    const std::int32_t last = ref.last();
    // The line starts, and how many lines CountLines must see.
    std::vector<std::int32_t> starts{0};
    while (starts.back() <= last) starts.push_back(ref.Next(starts.back()));
    std::int64_t expectedCount = 1;
    // Same rule as CountLines: a line starting exactly at the last byte adds nothing.
    for (std::int32_t q = 0; q < last; q = ref.Next(q)) ++expectedCount;
    p.CountLines();
    ASSERT_EQ(p.LineCount(), expectedCount) << round;
    for (int probe = 0; probe < 6; ++probe) {
      // Three probes begin at true line starts, the other three anywhere from 0 to one past the
      // last byte, mostly inside a line.
      const std::int32_t from = probe < 3 ? starts[rng() % starts.size()]
                                          : static_cast<std::int32_t>(rng() % (s.size() + 1));
      // About a third of the walks have no step limit and are stopped by the position limit alone.
      const std::int64_t k = rng() % 3 == 0 ? std::numeric_limits<std::int64_t>::max()
                                            : static_cast<std::int64_t>(rng() % 40);
      const std::int32_t limit =
          rng() % 2 ? last : static_cast<std::int32_t>(rng() % (s.size() + 1));
      // Forward.
      std::int32_t q = from;
      std::int64_t steps = 0;
      // The limit is tested before a step, not after it, so the last step may land beyond the
      // limit, and a walk that begins at or past it takes none.
      while (steps < k && q < std::min(limit, last + 1)) {
        q = ref.Next(q);
        ++steps;
      }
      const TextPager::Walk f = p.SkipLinesForward(from, k, limit);
      ASSERT_EQ(f.pos, q) << round << " forward from " << from << " k " << k << " limit " << limit;
      ASSERT_EQ(f.steps, steps) << round;
      p.ScanAt(from);
      p.NextLine();
      ASSERT_EQ(p.Scan().pos, ref.Next(from)) << round << " next from " << from;
      // Backward.
      const std::int32_t low = static_cast<std::int32_t>(rng() % (s.size() + 1)) / 2;
      q = from;
      steps = 0;
      // As in the forward walk, the final step may land below the limit.
      while (steps < k && q > low) {
        q = ref.Prev(q);
        ++steps;
      }
      const TextPager::Walk b = p.SkipLinesBack(from, k, low);
      ASSERT_EQ(b.pos, q) << round << " back from " << from << " k " << k << " limit " << low;
      ASSERT_EQ(b.steps, steps) << round;
      p.ScanAt(from);
      p.PrevLine();
      ASSERT_EQ(p.Scan().pos, ref.Prev(from)) << round << " prev from " << from;
    }
  }
}

}  // namespace
}  // namespace pager_test
