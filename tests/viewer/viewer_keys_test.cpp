/*
 * Applies the viewer's key bindings to a pager key set, then checks its size, its lookups and its
 * raw bytes.
 */
#include "viewer/viewer_keys.h"

#include <gtest/gtest.h>

#include "kit/input/key_set.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/pager_keys_fixture.h"

namespace browser {
namespace {

// Returns 0 unless the match is full, so a partial match counts as no command.
std::uint8_t CommandOf(const kit::KeySet& set, std::uint16_t key) {
  const kit::KeyBytes k = kit::BytesOfKey(key);
  const kit::KeySet::Lookup l = set.Find(k.view());
  return l.match == kit::KeySet::Match::Full ? l.command : 0;
}

TEST(ViewerKeys, AppendTwentyTwoBytesAndReplaceF1AndTheRightButtonInPlace) {
  kit::KeySet pager(260, kit::KeySetImage(kit_testing::PagerBindings()));
  ASSERT_EQ(pager.UsedBytes(), 220u);
  // A copy is needed because the set is changed through commands.
  const std::vector<std::uint8_t> before(pager.Bytes().begin(), pager.Bytes().end());
  kit::CommandProcessor commands(pager, 260);
  // Repeating the call must not grow the set: 220 + 22 stays 242 on each run.
  for (int run = 1; run <= 3; ++run) {
    AddViewerKeys(commands);
    EXPECT_EQ(pager.UsedBytes(), 242u) << run;
  }
  // Codes such as 0x1F73 and 0x1F53 differ only in the low byte, ASCII s and S, and must give the
  // same command.
  struct Case {
    std::uint16_t key;
    std::uint8_t command;
  } cases[] = {
      {kit::MouseRight, 4}, {kit::KeyEnter, 4}, {kit::KeyCtrlM, 4}, {kit::KeyCtrlP, 220},
      {kit::KeyAltH, 219},  {0x1F73, 103},      {0x1F53, 103},      {0x1177, 105},
      {0x1157, 105},        {kit::KeyF1, 201},  {kit::KeyEsc, 4},   {kit::MouseBoth, 31},
  };
  for (const Case& c : cases) EXPECT_EQ(CommandOf(pager, c.key), c.command) << std::hex << c.key;
  // F1 is the second entry and keeps its place: 03 00 3B and the command.
  EXPECT_EQ(pager.Bytes()[4], 3);
  // The entry starts at index 4 with three bytes before its command, hence 4 + 3 = 7.
  EXPECT_EQ(pager.Bytes()[7], 201);
  // Everything else of the pager's set is as it was.
  for (std::size_t i = 0; i + 1 < before.size(); ++i) {
    // Index 7 holds the replaced command; the loop bound also leaves out the last old byte.
    if (i != 7) {
      EXPECT_EQ(pager.Bytes()[i], before[i]) << i;
    }
  }
}

}  // namespace
}  // namespace browser
