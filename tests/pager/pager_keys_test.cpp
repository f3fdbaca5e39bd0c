#include "pager/pager_keys.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/pager_keys_fixture.h"

namespace browser {
namespace {

// The image read entry by entry: each entry holds the key bytes of its
// binding (one or two keys) and its command, in the bindings' order.
TEST(PagerKeysTest, ImageHoldsTheBindingsEntryByEntry) {
  const std::vector<kit::KeyBinding> bindings = kit_testing::PagerBindings();
  ASSERT_EQ(bindings.size(), 58u);
  ASSERT_EQ(kPagerKeysImage.size(), 220u);
  EXPECT_EQ((std::vector<std::uint8_t>{0x03, 0x00, 0x00, 0x04}),
            std::vector<std::uint8_t>(kPagerKeysImage.begin(), kPagerKeysImage.begin() + 4));

  std::size_t pos = 0;
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const kit::KeyBinding& b = bindings[i];
    const kit::KeySequence keys =
        b.second == kit::kNoSecondKey ? kit::KeySequence(b.key) : kit::KeySequence(b.key, b.second);
    ASSERT_LT(pos, kPagerKeysImage.size()) << "entry " << i + 1;
    const std::size_t n = kPagerKeysImage[pos];
    ASSERT_EQ(n, keys.size + 1u) << "entry " << i + 1;
    for (std::size_t k = 0; k < keys.size; ++k)
      EXPECT_EQ(kPagerKeysImage[pos + 1 + k], keys.bytes[k]) << "entry " << i + 1 << " byte " << k;
    EXPECT_EQ(kPagerKeysImage[pos + n], b.command) << "entry " << i + 1;
    pos += n + 1;
  }
  EXPECT_EQ(pos, kPagerKeysImage.size() - 1);
  EXPECT_EQ(kPagerKeysImage.back(), 0);
}

TEST(PagerKeysTest, InitLoadsTheImageIntoThe260ByteSetAndBindingsGoThroughTheProcessor) {
  InitPagerUnit();
  kit::KeySet& keys = PagerKeys();
  EXPECT_EQ(keys.UsedBytes(), 220u);
  EXPECT_EQ(keys.EntryCount(), 58u);
  EXPECT_EQ(&PagerCommands().Keys(), &keys);
  EXPECT_EQ(PagerCommands().Capacity(), 260u);

  // Room for 40 more bytes: 13 three-byte entries fit, the 14th does not.
  for (std::uint8_t c = 'a'; c < 'a' + 13; ++c) EXPECT_TRUE(PagerCommands().AddKey(c, 200)) << c;
  EXPECT_EQ(keys.UsedBytes(), 259u);
  EXPECT_FALSE(PagerCommands().AddKey('n', 200));

  InitPagerUnit();
  EXPECT_EQ(std::vector<std::uint8_t>(keys.Bytes().begin(), keys.Bytes().end()),
            std::vector<std::uint8_t>(kPagerKeysImage.begin(), kPagerKeysImage.end()));
}

// The viewer's bindings: two replace entries in place, seven append 22
// bytes; binding them again changes nothing.
TEST(PagerKeysTest, TheViewersBindingsFitTheSet) {
  InitPagerUnit();
  const std::pair<std::uint16_t, kit::Command> viewer[] = {
      {0xEE00, 4},   {0x320D, 4},   {0x1910, 220}, {0x2300, 219}, {0x1F73, 103},
      {0x1F53, 103}, {0x1177, 105}, {0x1157, 105}, {0x3B00, 201},
  };
  for (int run = 0; run < 2; ++run) {
    for (const auto& [key, command] : viewer) EXPECT_TRUE(PagerCommands().AddKey(key, command));
    EXPECT_EQ(PagerKeys().UsedBytes(), 242u);
    EXPECT_EQ(PagerKeys().EntryCount(), 65u);
  }
  const std::uint8_t f1[] = {0x00, 0x3B}, ctrlKP[] = {0x0B, 0x10}, ctrlP[] = {0x10};
  EXPECT_EQ(PagerKeys().Find(f1).command, 201);
  EXPECT_EQ(PagerKeys().Find(ctrlKP).command, 118);
  EXPECT_EQ(PagerKeys().Find(ctrlP).command, 220);
  InitPagerUnit();
}

}  // namespace
}  // namespace browser
