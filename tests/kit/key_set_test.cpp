#include "kit/input/key_set.h"

#include <gtest/gtest.h>

#include <vector>

#include "pager_keys_fixture.h"

namespace kit {
namespace {

std::vector<std::uint8_t> Vec(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

TEST(KeySetTest, KeyBytesFollowTheCharacterOnlyRule) {
  struct Case {
    std::uint16_t word;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {0x1C0D, {0x0D}},        // Enter
      {0x320D, {0x0D}},        // Ctrl-M: the same character
      {0x4E2B, {0x2B}},        // grey '+' is the character '+'
      {0x0E08, {0x08}},        // Backspace is Ctrl-H
      {0x4800, {0x00, 0x48}},  // Up
      {0x0000, {0x00, 0x00}},  // Ctrl-Break
      {0xEF00, {0x00, 0xEF}},  // left mouse button
      {0x2300, {0x00, 0x23}},  // Alt-H
      {0x1E84, {0x84}},        // a character above 0x7F
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Vec(BytesOfKey(c.word).view()), c.bytes) << std::hex << c.word;
  }
}

TEST(KeySetTest, BindingAKnownSequenceReplacesInPlaceAndANewOneAppends) {
  KeySet set(64, KeySetImage({SingleKey(0x011B, 4), SingleKey(0x4800, 12)}));
  ASSERT_EQ(set.UsedBytes(), 3u + 4u + 1u);
  const std::vector<std::uint8_t> before = Vec(set.Bytes());

  EXPECT_TRUE(set.Bind(KeySequence(0x4800).view(), 247, 64));
  std::vector<std::uint8_t> expected = before;
  expected[6] = 247;  // the command byte of the Up entry, nothing else
  EXPECT_EQ(Vec(set.Bytes()), expected);

  // Enter as 0x320D binds the character 0x0D: one new 3-byte entry at the end.
  EXPECT_TRUE(set.Bind(KeySequence(0x320D).view(), 4, 64));
  EXPECT_EQ(set.UsedBytes(), before.size() + 3);
  EXPECT_EQ(set.Find(KeySequence(0x1C0D).view()).command, 4);
  EXPECT_EQ(set.Bytes().back(), 0);
}

TEST(KeySetTest, AppendBeyondTheCapacityIsRefusedButReplacingStillWorks) {
  KeySet set(330);
  // Fill a 20-byte capacity: 1 terminator + 4 + 4 + 4 + 4 = 17, then a 3-byte entry = 20.
  for (std::uint16_t scan : {0x3B, 0x3C, 0x3D, 0x3E}) {
    ASSERT_TRUE(set.Bind(KeySequence(static_cast<std::uint16_t>(scan << 8)).view(), 1, 20));
  }
  ASSERT_TRUE(set.Bind(KeySequence(0x0061).view(), 2, 20));
  ASSERT_EQ(set.UsedBytes(), 20u);
  const std::vector<std::uint8_t> full = Vec(set.Bytes());

  EXPECT_FALSE(set.Bind(KeySequence(0x0062).view(), 3, 20));
  EXPECT_EQ(Vec(set.Bytes()), full);
  EXPECT_TRUE(set.Bind(KeySequence(0x3C00).view(), 9, 20));
  EXPECT_EQ(set.UsedBytes(), 20u);
  EXPECT_EQ(set.Find(KeySequence(0x3C00).view()).command, 9);
  // A larger capacity on the same set lets it grow again.
  EXPECT_TRUE(set.Bind(KeySequence(0x0062).view(), 3, 330));
}

TEST(KeySetTest, FindTellsFullMatchesPrefixesAndMisses) {
  KeySet set(64, KeySetImage({TwoKeys(0x250B, 0x3002, 81), SingleKey(0x2308, 106)}));
  const std::uint8_t ctrlK[] = {0x0B}, ctrlKB[] = {0x0B, 0x02}, ctrlKX[] = {0x0B, 'x'},
                     ctrlH[] = {0x08}, ctrlB[] = {0x02};
  EXPECT_EQ(set.Find(ctrlK).match, KeySet::Match::Prefix);
  EXPECT_EQ(set.Find(ctrlKB).match, KeySet::Match::Full);
  EXPECT_EQ(set.Find(ctrlKB).command, 81);
  EXPECT_EQ(set.Find(ctrlKX).match, KeySet::Match::None);
  EXPECT_EQ(set.Find(ctrlH).command, 106);
  EXPECT_EQ(set.Find(ctrlB).match, KeySet::Match::None);
}

TEST(KeySetTest, PagerBindingsTake220BytesAndTheViewerAdditions22More) {
  const std::vector<KeyBinding> pager = kit_testing::PagerBindings();
  ASSERT_EQ(pager.size(), 58u);
  KeySet set(260, KeySetImage(pager));
  EXPECT_EQ(set.UsedBytes(), 220u);
  EXPECT_EQ(set.EntryCount(), 58u);

  struct Add {
    std::uint16_t key;
    std::uint8_t command;
  } viewer[] = {{0xEE00, 4},   {0x320D, 4},   {0x1910, 220}, {0x2300, 219}, {0x1F73, 103},
                {0x1F53, 103}, {0x1177, 105}, {0x1157, 105}, {0x3B00, 201}};
  for (const Add& a : viewer) EXPECT_TRUE(set.Bind(KeySequence(a.key).view(), a.command, 260));
  EXPECT_EQ(set.UsedBytes(), 242u);
  EXPECT_EQ(set.EntryCount(), 65u);
  EXPECT_EQ(set.Find(KeySequence(0x3B00).view()).command, 201);
  // Running the viewer again replaces with the same values: no growth.
  for (const Add& a : viewer) EXPECT_TRUE(set.Bind(KeySequence(a.key).view(), a.command, 260));
  EXPECT_EQ(set.UsedBytes(), 242u);
}

TEST(KeySetTest, LoadCutsAnImageAfterItsLastWholeEntry) {
  // The second entry claims 5 bytes but the image ends after 3.
  const std::uint8_t broken[] = {2, 0x1B, 4, 4, 0x00, 0x48};
  KeySet set(32, broken);
  EXPECT_EQ(set.EntryCount(), 1u);
  EXPECT_EQ(set.UsedBytes(), 4u);
  // An image larger than the buffer keeps what fits with its terminator.
  KeySet small(7, KeySetImage({SingleKey(0x011B, 4), SingleKey(0x4800, 12)}));
  EXPECT_EQ(small.EntryCount(), 1u);
}

}  // namespace
}  // namespace kit
