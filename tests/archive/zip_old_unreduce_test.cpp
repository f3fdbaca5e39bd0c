// Reduce: follower sets, the 0x90 runs and back-references of every factor,
// the uncompressed size, and follower counts that do not fit a set.
#include <gtest/gtest.h>

#include <string>

#include "archive/zip/zip_unreduce.h"
#include "base/heap.h"
#include "zip_old_test_support.h"

namespace {

using zip_old_testing::BitWriter;
using zip_old_testing::Copied;
using zip_old_testing::DecodeInMemory;
using zip_old_testing::DecodeResult;
using zip_old_testing::MemoryStream;
using namespace std::string_literals;

// A stream whose follower sets are all empty, so every character is 8 plain
// bits.
BitWriter PlainCharacters() {
  BitWriter w;
  for (int x = 0; x < 256; ++x) w.Put(0, 6);
  return w;
}

DecodeResult Unreduce(const std::string& data, std::uint8_t factor, std::int32_t size) {
  return DecodeInMemory(data,
                        [&](MemoryStream& s) { return archive::UnreduceStream(s, factor, size); });
}

TEST(ZipOldUnreduceTest, RunMarkAndBackReferences) {
  std::string text;  // 600 bytes of history
  for (int i = 0; i < 600; ++i) text.push_back(static_cast<char>('A' + (i * 11) % 26));
  struct Case {
    const char* what;
    std::uint8_t factor;
    std::string after;  // characters after the history
    int distance, length;
    std::string tail;  // characters after the copy
  };
  const Case cases[] = {
      {"0x90 0x00 is the byte 0x90", 1, "\x90\x00"s, 0, 0, "\x90"},
      // Length 0x7F asks for one more length character: 0x7F + 5 + 3.
      {"factor 1, long copy", 1, "\x90\xFF\x05\x20", 256 + 0x20 + 1, 0x7F + 5 + 3, ""},
      {"factor 1, short copy", 1, "\x90\x04\x09", 10, 7, ""},
      {"factor 2", 2, "\x90\xC2\x10", 3 * 256 + 0x10 + 1, 5, ""},
      {"factor 2, long copy", 2, "\x90\x7F\xFF\x00"s, 1 * 256 + 1, 0x3F + 255 + 3, ""},
      {"factor 3", 3, "\x90\x41\x00"s, 2 * 256 + 1, 4, ""},
      {"factor 4", 4, "\x90\x12\x57", 1 * 256 + 0x57 + 1, 5, ""},
      {"overlapping copy", 4, "\x90\x03\x00"s, 1, 6, "Z"},
      {"copy from before the start", 4, "\x90\xF0\xFF"s, 16 * 256, 3, ""},
      {"copy reaching back past the start", 4, "\x90\x2F\x02\x5A"s, 2 * 256 + 0x5A + 1,
       0x0F + 2 + 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string want = c.length ? Copied(text, c.distance, c.length) : text;
    want += c.tail;
    std::string chars = text + c.after + c.tail;
    DecodeResult r = Unreduce(PlainCharacters().Bytes(chars).Finish(), c.factor,
                              static_cast<std::int32_t>(want.size()));
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.output == want);
  }
}

TEST(ZipOldUnreduceTest, FollowerSetsSelectCharacters) {
  // Sets are read for 255 down to 0: 'a' has {x, y, b}, and 0, the last
  // character at the start, has {a}.
  BitWriter w;
  for (int x = 255; x >= 0; --x) {
    if (x == 'a') {
      w.Put(3, 6).Put('x', 8).Put('y', 8).Put('b', 8);
    } else if (x == 0) {
      w.Put(1, 6).Put('a', 8);
    } else {
      w.Put(0, 6);
    }
  }
  w.Put(0, 1).Put(0, 1);  // after 0: index 0 (1 bit) -> 'a'
  w.Put(0, 1).Put(2, 2);  // after 'a': index 2 (2 bits) -> 'b'
  w.Put('c', 8);          // 'b' has no set: 8 plain bits
  DecodeResult r = Unreduce(w.Finish(), 1, 3);
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.output, "abc");
}

TEST(ZipOldUnreduceTest, StopsAtTheSizeOrTheEndOfTheInput) {
  const std::string data = PlainCharacters().Bytes("ABCD").Finish();
  EXPECT_EQ(Unreduce(data, 1, 0).output, "");
  EXPECT_EQ(Unreduce(data, 1, 2).output, "AB");
  EXPECT_EQ(Unreduce(data, 1, 100).output, "ABCD");
  // A copy is made whole, also past the size.
  EXPECT_EQ(
      Unreduce(PlainCharacters().Bytes(std::string("AB\x90\x03\x01", 5)).Finish(), 1, 3).output,
      "ABABABAB");
}

TEST(ZipOldUnreduceTest, FollowerCountAbove32IsBadData) {
  for (int count : {33, 63}) {
    SCOPED_TRACE(count);
    BitWriter w;
    w.Put(0, 6).Put(static_cast<std::uint32_t>(count), 6);  // the sets of 255 and 254
    for (int i = 0; i < 64; ++i) w.Put('A', 8);
    DecodeResult r = Unreduce(w.Finish(), 1, 10);
    EXPECT_EQ(r.code, 9964);
    EXPECT_EQ(r.output, "");
  }
  BitWriter full;  // 32 still fits
  full.Put(32, 6);
  for (int i = 0; i < 32; ++i) full.Put('A', 8);
  for (int x = 254; x >= 0; --x) full.Put(0, 6);
  EXPECT_EQ(Unreduce(full.Bytes("Q").Finish(), 1, 1).code, 0);
}

TEST(ZipOldUnreduceTest, FollowerSetsThatCannotBeHadGiveNoMemory) {
  base::FailAllocation(1);
  DecodeResult r = Unreduce(PlainCharacters().Bytes("AB").Finish(), 1, 2);
  base::ResetHeapControls();
  EXPECT_EQ(r.code, 8);
  EXPECT_EQ(r.output, "");
}

}  // namespace
