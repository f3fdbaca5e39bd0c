/*
 * Checks where a centred text starts and how a drawn text is coloured and cut at the window's
 * inner edge.
 */
#include "kit/dialogs/static_text.h"

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

TEST(StaticTextTest, CentredColumnIsHalfTheRoomOrOneWhenTooWide) {
  struct Case {
    // Columns count from 1 and the halving rounds down: 40 less 21 leaves 19, half is 9, plus 1
    // gives 10. A text longer than the width would go negative and is held at 1.
    int width, length, column;
  } cases[] = {{40, 20, 11}, {40, 21, 10}, {40, 39, 1}, {40, 40, 1}, {40, 50, 1}, {75, 0, 38}};
  for (const Case& c : cases) {
    EXPECT_EQ(StaticText::CentredColumn(c.width, c.length), c.column) << c.width << " " << c.length;
  }
}

TEST(StaticTextTest, DrawsInTheWindowTextColoursCutAtTheInterior) {
  HeadlessSession run;
  StaticText("(*.* = alles)", 3, 19).Draw(kit_testing::TestCanvas());
  EXPECT_EQ(run.rowText(kit_testing::Row(3), kit_testing::Col(19), kit_testing::Col(31)),
            "(*.* = alles)");
  EXPECT_EQ(run.attr(kit_testing::Row(3), kit_testing::Col(19)), kit_testing::WindowPair(0));
  // Four characters from column 58 would reach 61, but the interior ends at 60, so the fourth is
  // dropped and 61 stays blank.
  StaticText("\xC4\xC4\xC4\xC4", 8, 58).Draw(kit_testing::TestCanvas());
  EXPECT_EQ(run.rowText(kit_testing::Row(8), kit_testing::Col(58), kit_testing::Col(61)),
            "\xC4\xC4\xC4 ");
}

}  // namespace
}  // namespace kit
