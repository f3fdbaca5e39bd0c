#include "kit/dialogs/push_button.h"

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

using namespace kit_testing;

TEST(PushButtonTest, TextIsCentredInItsWidthWithoutTheAmpersand) {
  HeadlessSession run;
  struct Case {
    const char* text;
    int width;
    const char* shown;
    int hotCol;  // dialog column of the hot letter
  } cases[] = {
      {"&Ok", 8, "   Ok   ", 6},
      {"   &Ok   ", 8, "   Ok   ", 6},  // the default button of a list box
      {"&Abbruch", 9, " Abbruch ", 4},
      {" &Entpacken ", 11, " Entpacken ", 4},
      {"&Hilfe", 7, " Hilfe ", 4},
      {"Zu&lang", 3, "Zul", 5},  // cut to the width
  };
  for (const Case& c : cases) {
    PushButton b(c.text, 2, 3, c.width, 201, false);
    b.Draw(TestCanvas(), false);
    EXPECT_EQ(run.rowText(Row(2), Col(3), Col(3) + c.width - 1), c.shown) << c.text;
    EXPECT_EQ(run.attr(Row(2), Col(c.hotCol)), DialogPair(4)) << c.text;
    EXPECT_EQ(run.attr(Row(2), Col(3)), DialogPair(1)) << c.text;
  }
}

TEST(PushButtonTest, ShadowAndColoursByState) {
  HeadlessSession run;
  PushButton b("&Ok", 8, 5, 8, 201, true);
  b.Draw(TestCanvas(), false);
  EXPECT_EQ(run.attr(Row(8), Col(5)), DialogPair(2));  // default
  // A lower half block right of it, upper half blocks under it shifted one column.
  EXPECT_EQ(run.cell(Row(8), Col(13)), 0xDC);
  EXPECT_EQ(run.attr(Row(8), Col(13)), DialogPair(6));
  EXPECT_EQ(run.cell(Row(9), Col(5)), ' ');
  for (int c = 6; c <= 13; ++c) {
    EXPECT_EQ(run.cell(Row(9), Col(c)), 0xDF);
    EXPECT_EQ(run.attr(Row(9), Col(c)), DialogPair(6));
  }
  b.Draw(TestCanvas(), true);
  EXPECT_EQ(run.attr(Row(8), Col(5)), DialogPair(3));  // focused
  EXPECT_EQ(b.Contains(Row(8), Col(12), TestCanvas()), true);
  EXPECT_EQ(b.Contains(Row(8), Col(13), TestCanvas()), false);  // the shadow is not the button
}

}  // namespace
}  // namespace kit
