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

}  // namespace
}  // namespace browser
