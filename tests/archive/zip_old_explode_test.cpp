// Implode: literals with and without their tree, matches of both dictionary
// sizes up to the longest length and distance, the size, and length tables
// that overfill their trees.
#include <gtest/gtest.h>

#include <string>

#include "archive/zip/shannon_fano.h"
#include "archive/zip/zip_explode.h"
#include "base/heap.h"
#include "zip_old_test_support.h"

namespace {

using zip_old_testing::BitWriter;
using zip_old_testing::Copied;
using zip_old_testing::DecodeInMemory;
using zip_old_testing::DecodeResult;
using zip_old_testing::MemoryStream;

// The absence of the 8K bit, so it adds nothing when combined with kLiterals.
constexpr std::uint16_t k4K = 0;
constexpr std::uint16_t k8K = archive::kImplode8KDictionary;
constexpr std::uint16_t kLiterals = archive::kImplodeLiteralTree;

// A length table giving every one of count entries the same bit length.
std::string FlatTable(int count, int bits) {
  // The first byte is the number of table bytes less one. Each further byte holds a run length
  // less one in its high half and a bit length less one in its low half. 64 entries of 6 bits
  // become 03 F5 F5 F5 F5. The count must be a multiple of 16.
  BitWriter w;
  w.Put(static_cast<std::uint32_t>(count / 16 - 1), 8);
  for (int i = 0; i < count / 16; ++i) w.Put(static_cast<std::uint32_t>(0xF0 | (bits - 1)), 8);
  return w.Finish();
}

// Writes the tokens of an imploded stream with the trees of Trees().
class Tokens {
 public:
  // The trees come from the very tables Trees() puts in front of the data, so the codes written
  // here are the ones the decoder will build.
  explicit Tokens(std::uint16_t flags) : flags_(flags) {
    if (flags & kLiterals) Build(literal_, FlatTable(256, 8), 256);
    Build(length_, FlatTable(64, 6), 64);
    Build(distance_, FlatTable(64, 6), 64);
  }
  ~Tokens() {
    // Handed back even when the flags left it untaken.
    archive::SfGiveBackTree(literal_);
    archive::SfGiveBackTree(length_);
    archive::SfGiveBackTree(distance_);
  }
  // The trees as they stand in front of the tokens.
  std::string Trees() const {
    // The decoder expects this order: literal tree if flagged, length tree, distance tree.
    return (flags_ & kLiterals ? FlatTable(256, 8) : "") + FlatTable(64, 6) + FlatTable(64, 6);
  }
  Tokens& Literal(std::uint8_t c) {
    w_.Put(1, 1);
    if (flags_ & kLiterals)
      Code(literal_, c);
    else
      w_.Put(c, 8);
    return *this;
  }
  Tokens& Text(const std::string& s) {
    for (char c : s) Literal(static_cast<std::uint8_t>(c));
    return *this;
  }
  // A match of length bytes from distance (1 to 8192) back.
  Tokens& Match(int distance, int length) {
    // The distance tree has 64 values for the upper bits, so 6 low bits reach 4096 and 7 reach
    // 8192. Without k8K a larger distance has no code, and Code would write nothing for it.
    const int lowBits = flags_ & k8K ? 7 : 6;
    const int d = distance - 1;
    w_.Put(0, 1).Put(static_cast<std::uint32_t>(d & ((1 << lowBits) - 1)), lowBits);
    Code(distance_, static_cast<std::uint8_t>(d >> lowBits));
    // With a literal tree the shortest match is 3, otherwise 2. Value 63 announces eight extra
    // bits: length 106 with a literal tree gives 103, sent as 63 and then 40.
    int l = length - (flags_ & kLiterals ? 3 : 2);
    Code(length_, static_cast<std::uint8_t>(l < 63 ? l : 63));
    if (l >= 63) w_.Put(static_cast<std::uint32_t>(l - 63), 8);
    return *this;
  }
  std::string Finish() const { return Trees() + w_.Finish(); }

 private:
  // A function of its own returning void, as the ASSERT macros cannot be used in a constructor.
  static void Build(archive::SfTree& tree, const std::string& table, std::uint16_t count) {
    ASSERT_TRUE(archive::SfTakeTree(tree, count));
    MemoryStream s(table);
    ASSERT_EQ(archive::SfBuildTree(tree, s), 0);
  }
  void Code(const archive::SfTree& tree, std::uint8_t value) {
    // Entries are searched by their value field, not indexed by it.
    for (int i = 0; i < tree.count; ++i)
      if (tree.entry[i].value == value) w_.Put(tree.entry[i].code, tree.entry[i].bitLength);
  }

  std::uint16_t flags_;
  archive::SfTree literal_, length_, distance_;
  BitWriter w_;
};

DecodeResult Explode(const std::string& data, std::uint16_t flags, std::int32_t size) {
  return DecodeInMemory(data,
                        [&](MemoryStream& s) { return archive::ExplodeStream(s, flags, size); });
}

TEST(ZipOldExplodeTest, LiteralsAndMatches) {
  // The i / 251 term keeps the text from repeating every 256 bytes, so a wrong distance shows.
  std::string longText;  // more than the ring holds
  for (int i = 0; i < 9000; ++i) longText.push_back(static_cast<char>(i * 7 + i / 251));
  struct Case {
    const char* what;
    std::uint16_t flags;
    std::string history;
    int distance, length;
  };
  const Case cases[] = {
      {"4K, plain literals, shortest match 2", k4K, "ABC", 3, 2},
      {"4K, plain literals, overlapping", k4K, "AB", 1, 7},
      {"4K, longest distance 4096 and length 63 + 255 + 2", k4K, longText.substr(0, 5000), 4096,
       320},
      {"8K with literal tree, shortest match 3", k8K | kLiterals, "xyz", 2, 3},
      {"8K with literal tree, distance 8192 and length 321", k8K | kLiterals, longText, 8192, 321},
      {"8K, plain literals, distance 8192", k8K, longText, 8192, 2},
      {"4K with literal tree, the long length's extra bits", kLiterals, longText.substr(0, 300),
       200, 66 + 40},
      {"match reaching before the start", k8K | kLiterals, "HELLO", 8, 10},
      {"match entirely before the start", k4K, "", 4096, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tokens t(c.flags);
    // The literal after the match comes out right only if the match consumed exactly its own bits.
    t.Text(c.history).Match(c.distance, c.length).Text("!");
    std::string want = Copied(c.history, c.distance, c.length) + "!";
    DecodeResult r = Explode(t.Finish(), c.flags, static_cast<std::int32_t>(want.size()));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.output.size(), want.size());
    // Compared as a truth value, so a mismatch does not print thousands of bytes.
    EXPECT_TRUE(r.output == want);
  }
}

TEST(ZipOldExplodeTest, StopsAtTheSizeOrTheEndOfTheInput) {
  Tokens t(kLiterals);
  const std::string data = t.Text("ABCD").Match(4, 8).Finish();
  EXPECT_EQ(Explode(data, kLiterals, 0).output, "");
  EXPECT_EQ(Explode(data, kLiterals, 3).output, "ABC");
  // The size is checked between tokens: after four literals one byte is still wanted, and the
  // match then delivers all eight.
  EXPECT_EQ(Explode(data, kLiterals, 5).output, "ABCDABCDABCD");  // a match is copied whole
  DecodeResult r = Explode(data, kLiterals, 100000);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output.substr(0, 12), "ABCDABCDABCD");
  // Padding bits behind the last token may still decode to something, so only the first 12 bytes
  // and an upper bound are fixed.
  EXPECT_LT(r.output.size(), 100000u);
}

TEST(ZipOldExplodeTest, LengthTableThatOverfillsItsTreeIsBadData) {
  // Sixteen lengths too many: 80 for a tree of 64 entries, and 272 for one of 256.
  const std::string bad64 = FlatTable(64 + 16, 6);
  const std::string bad256 = FlatTable(256 + 16, 8);
  struct Case {
    const char* what;
    std::uint16_t flags;
    std::string data;
  };
  const Case cases[] = {
      {"literal tree", kLiterals, bad256},
      {"length tree", k4K, bad64},
      {"distance tree", k8K, FlatTable(64, 6) + bad64},
      {"distance tree after the literal tree", kLiterals,
       FlatTable(256, 8) + FlatTable(64, 6) + bad64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The added FF bytes keep the input from running out first, so the code comes from the table
    // itself.
    DecodeResult r = Explode(c.data + std::string(64, '\xFF'), c.flags, 100);
    EXPECT_EQ(r.code, 9964);
    EXPECT_EQ(r.output, "");
  }
}

TEST(ZipOldExplodeTest, EachTreeThatCannotBeHadGivesNoMemory) {
  Tokens t(kLiterals);
  // The stream is finished before a failure is armed, because Tokens takes trees of its own. With
  // kLiterals the decoder needs three, and k picks the one refused.
  const std::string data = t.Text("AB").Finish();
  for (std::size_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    base::FailAllocation(k);
    DecodeResult r = Explode(data, kLiterals, 2);
    base::ResetHeapControls();
    EXPECT_EQ(r.code, 8);
    EXPECT_EQ(r.output, "");
  }
}

}  // namespace
