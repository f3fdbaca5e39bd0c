/*
 * Checks that the fixed-capacity strings cut whatever does not fit, on every way in that is tried
 * here, and still hold arbitrary bytes, zero included.
 */
#include "base/byte_string.h"

#include <gtest/gtest.h>

#include <string>

using base::Str;

TEST(ByteString, CutsOnConstructionAssignmentAndAppend) {
  Str<5> s("abcdefgh");
  EXPECT_EQ(s.view(), "abcde");
  s = "xy";
  EXPECT_EQ(s.size(), 2u);
  s.append("1234567");
  EXPECT_EQ(s.view(), "xy123");
  s.push_back('!');
  EXPECT_EQ(s.view(), "xy123");
  Str<3> narrower = s;  // between capacities the cut applies too
  EXPECT_EQ(narrower.view(), "xy1");
  EXPECT_EQ(std::string(s.c_str()), "xy123");
}

TEST(ByteString, ResizePadsAndCutsWithinCapacity) {
  Str<6> s("ab");
  s.resize(4, '.');
  EXPECT_EQ(s.view(), "ab..");
  s.resize(40, '-');
  EXPECT_EQ(s.view(), "ab..--");
  s.resize(1);
  EXPECT_EQ(s.view(), "a");
}

TEST(ByteString, HoldsEveryByteAndComparesUnsigned) {
  std::string all;
  // 255 down to 2 are 254 bytes; the zero added next fills the capacity of 255 exactly.
  for (int b = 255; b >= 2; --b) all += static_cast<char>(b);
  all += '\0';
  base::String255 s(all);
  EXPECT_EQ(s.size(), 255u);
  EXPECT_EQ(s.byte(0), 255);
  EXPECT_EQ(s[254], '\0');
  // With signed characters 0x80 would be negative and sort before 'A'.
  EXPECT_LT(base::FileName("A"), std::string_view("\x80"));
  EXPECT_TRUE(base::FileName("ABC") == base::PathString("ABC"));
}

TEST(ByteString, ConcatCutsAtTheEnd) {
  auto s = base::Concat<8>(std::string_view("C:\\"), std::string("ZIPS"), "\\SUBDIR");
  // 3 + 4 characters leave room for just the backslash of the last part.
  EXPECT_EQ(s.view(), "C:\\ZIPS\\");
}
