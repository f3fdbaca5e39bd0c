// Shannon-Fano trees: the length table, sorting, codes, and decoding checked
// against a plain linear search over the sorted entries.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "archive/zip/shannon_fano.h"
#include "zip_old_test_support.h"

namespace {

using zip_old_testing::BitWriter;
using zip_old_testing::MemoryStream;

struct Tree {
  archive::SfTree t;
  explicit Tree(std::uint16_t n) { EXPECT_TRUE(archive::SfTakeTree(t, n)); }
  ~Tree() { archive::SfGiveBackTree(t); }
};

// The decoding rule spelt out: read a bit, skip the entries shorter than the
// bits read, compare those of exactly that length; past the last entry: 0.
std::uint8_t LinearDecode(const archive::SfTree& tree, archive::OldMethodStream& in) {
  std::uint16_t acc = 0;
  int bits = 0;
  int pos = 0;
  for (;;) {
    acc = static_cast<std::uint16_t>(acc | in.GetBits(1) << bits);
    ++bits;
    while (pos < tree.count && tree.entry[pos].bitLength < bits) ++pos;
    while (pos < tree.count && tree.entry[pos].bitLength == bits) {
      if (tree.entry[pos].code == acc) return tree.entry[pos].value;
      ++pos;
    }
    if (pos >= tree.count) return 0;
  }
}

TEST(ZipOldShannonFanoTest, BuildsSortedEntriesWithReversedCodes) {
  // Two bytes of table: values 0 and 1 get 2 bits, value 2 gets 1 bit.
  // Sorted: 2, 0, 1; codes from the last entry: 00, 01, then 1.
  std::string bits = BitWriter().Put(1, 8).Put(0x11, 8).Put(0x00, 8).Finish();
  // Then the codes of 0, 2, 1, 2, stored bit-reversed, first bit first.
  bits += BitWriter().Put(0x2, 2).Put(0x1, 1).Put(0x0, 2).Put(0x1, 1).Finish();
  MemoryStream s(bits);
  Tree tree(3);
  ASSERT_EQ(archive::SfBuildTree(tree.t, s), 0);
  std::vector<std::tuple<int, int, int>> got;
  for (int i = 0; i < 3; ++i)
    got.emplace_back(tree.t.entry[i].bitLength, tree.t.entry[i].value, tree.t.entry[i].code);
  EXPECT_EQ(got, (std::vector<std::tuple<int, int, int>>{
                     {1, 2, 0x0001}, {2, 0, 0x0002}, {2, 1, 0x0000}}));
  std::vector<int> values;
  for (int i = 0; i < 4; ++i) values.push_back(archive::SfDecode(tree.t, s));
  EXPECT_EQ(values, (std::vector<int>{0, 2, 1, 2}));
  EXPECT_FALSE(s.InputEnded());
}

TEST(ZipOldShannonFanoTest, LengthTableThatOverfillsTheTreeIsBadData) {
  struct Case {
    std::uint16_t entries;
    int bytes;  // table bytes of 16 entries each
    std::uint16_t want;
  };
  const Case cases[] = {{64, 4, 0}, {64, 5, 9964}, {256, 16, 0}, {256, 17, 9964}, {256, 256, 9964}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries << " entries, " << c.bytes << " bytes");
    BitWriter w;
    w.Put(static_cast<std::uint32_t>(c.bytes - 1), 8);
    for (int i = 0; i < c.bytes; ++i) w.Put(0xF7, 8);
    MemoryStream s(w.Finish());
    Tree tree(c.entries);
    EXPECT_EQ(archive::SfBuildTree(tree.t, s), c.want);
  }
}

// Random tables, complete or not, over- or under-subscribed, and random bits:
// the decoder picks the same values and reads the same bits as the linear
// search, also where codes of one length repeat or match nothing.
TEST(ZipOldShannonFanoTest, DecodesLikeTheLinearSearch) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 400; ++round) {
    const std::uint16_t n = round % 3 == 0 ? 256 : (round % 3 == 1 ? 64 : 5);
    const int maxNibble = round % 4 == 0 ? 15 : 2 + round % 7;
    BitWriter table;
    std::vector<int> bytes;
    int filled = 0;
    while (filled < n && bytes.size() < 256) {
      int repeat = 1 + static_cast<int>(rng() % 16);
      if (filled + repeat > n) repeat = n - filled;
      if (round % 5 == 0 && filled + repeat > n / 2) break;  // leave entries out
      bytes.push_back((repeat - 1) << 4 | static_cast<int>(rng() % (maxNibble + 1)));
      filled += repeat;
    }
    if (bytes.empty()) bytes.push_back(0);
    table.Put(static_cast<std::uint32_t>(bytes.size() - 1), 8);
    for (int b : bytes) table.Put(static_cast<std::uint32_t>(b), 8);
    std::string data = table.Finish();
    for (int i = 0; i < 600; ++i) data.push_back(static_cast<char>(rng()));

    MemoryStream fast(data);
    MemoryStream linear(data);
    Tree tree(n);
    ASSERT_EQ(archive::SfBuildTree(tree.t, fast), 0);
    for (std::size_t i = 0; i < data.size() - fast.unread(); ++i) linear.GetBits(8);
    for (int i = 0; i < 300; ++i) {
      ASSERT_EQ(archive::SfDecode(tree.t, fast), LinearDecode(tree.t, linear)) << "round " << round;
      ASSERT_EQ(fast.unread(), linear.unread()) << "round " << round;
    }
  }
}

}  // namespace
