/*
 * Checks upper and lower casing of single bytes against tables written out here, then of a string,
 * and last with a replaced map for the high bytes. The map is shared by the whole process.
 */
#include "base/upper_case.h"

#include <gtest/gtest.h>

#include <map>

TEST(UpperCase, EveryByte) {
  // Bytes 0x80..0xA5 that the default map changes; all others in that range
  // are their own capitals.
  const std::map<int, int> high = {
      {0x81, 0x9A}, {0x82, 0x45}, {0x83, 0x41}, {0x84, 0x8E}, {0x85, 0x41},
      {0x86, 0x8F}, {0x87, 0x80}, {0x88, 0x45}, {0x89, 0x45}, {0x8A, 0x45},
      {0x8B, 0x49}, {0x8C, 0x49}, {0x8D, 0x49}, {0x91, 0x92}, {0x93, 0x4F},
      {0x94, 0x99}, {0x95, 0x4F}, {0x96, 0x55}, {0x97, 0x55}, {0x98, 0x59},
      {0xA0, 0x41}, {0xA1, 0x49}, {0xA2, 0x4F}, {0xA3, 0x55}, {0xA4, 0xA5}};
  for (int b = 0; b < 256; ++b) {
    int expected = b;
    if (b >= 'a' && b <= 'z') expected = b - 32;
    // The table overrides the ASCII rule; bytes in neither must come back unchanged.
    if (auto it = high.find(b); it != high.end()) expected = it->second;
    EXPECT_EQ(base::UpCase(static_cast<std::uint8_t>(b)), expected) << std::hex << b;
  }
  EXPECT_EQ(base::UpCase(static_cast<std::uint8_t>(0xE1)), 0xE1);  // sharp s stays
}

TEST(UpperCase, LowerCaseInvertsThePairsOnly) {
  // Letters that lose their accent have no way back: 0x83 goes up to 0x41, which comes down as a
  // plain a. 0x90 comes down to 0x82, though 0x82 goes up to 0x45.
  const std::map<int, int> pairs = {{0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82},
                                    {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4}};
  for (int b = 0; b < 256; ++b) {
    int expected = b;
    if (b >= 'A' && b <= 'Z') expected = b + 32;
    if (auto it = pairs.find(b); it != pairs.end()) expected = it->second;
    EXPECT_EQ(base::LowCase(static_cast<std::uint8_t>(b)), expected) << std::hex << b;
  }
}

TEST(UpperCase, StringsAndAReplacedMap) {
  base::Str<20> s(
      "gr\x94\xE1"
      "e.txt");
  base::UpCaseInPlace(s);
  EXPECT_EQ(s.view(),
            "GR\x99\xE1"
            "E.TXT");

  base::CaseMap identity;
  // Entry 0 stands for byte 0x80 and entry 37 for 0xA5. ASCII letters are not in the map, so q
  // still becomes Q.
  for (int i = 0; i < 38; ++i) identity[i] = static_cast<std::uint8_t>(0x80 + i);
  base::SetCaseMap(identity);
  EXPECT_EQ(base::UpCase(static_cast<std::uint8_t>(0x84)), 0x84);
  EXPECT_EQ(base::UpCase(static_cast<std::uint8_t>('q')), 'Q');
  // Without this, later tests in the same process would see the identity map.
  base::SetCaseMap(base::DefaultCaseMap());
  EXPECT_EQ(base::UpCase(static_cast<std::uint8_t>(0x84)), 0x8E);
}
