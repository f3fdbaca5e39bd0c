/*
 * Drives a cluster of two check boxes on a headless screen through drawing, commands and clicks.
 * The items point at two bools of the fixture, so a change made by the cluster shows at once in
 * the flags, and a test can change a flag without the cluster taking part. Each test draws first,
 * then compares screen cells, flags and the kind of result.
 */
#include "kit/dialogs/check_boxes.h"

#include <gtest/gtest.h>

#include "dialog_test_support.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

using namespace kit_testing;

class CheckBoxesTest : public ::testing::Test {
 protected:
  HeadlessSession run;
  bool ignoreCase = true, backwards = false;
  // Items take the addresses of the flags, and the box takes the items, so the members must stay
  // declared in this order. The second text is split after \x81 because the following c would be
  // read as another hex digit.
  CheckBoxItem items[2] = {{"schreibweise ignorieren ", 1, &ignoreCase},
                           {"r\x81"
                            "ckw\x84rts suchen        ",
                            2, &backwards}};
  CheckBoxes box{"&Optionen   ", 4, 5, 4, 16, 30, 2, items};
  DialogCanvas canvas = TestCanvas();
};

TEST_F(CheckBoxesTest, DrawsTitleAndItemsWithTheirMarks) {
  box.Draw(canvas, false);
  EXPECT_EQ(run.rowText(Row(4), Col(5), Col(16) + 27), "Optionen   [X] schreibweise ignorieren ");
  EXPECT_EQ(run.rowText(Row(5), Col(16), Col(16) + 27),
            "[ ] r\x81"
            "ckw\x84rts suchen        ");
  EXPECT_EQ(run.attr(Row(4), Col(5)), DialogPair(0));  // the hot letter
  EXPECT_EQ(run.attr(Row(4), Col(6)), DialogPair(8));
  EXPECT_EQ(run.attr(Row(4), Col(16)), DialogPair(5));
  box.Draw(canvas, true);
  EXPECT_EQ(run.attr(Row(4), Col(16)), DialogPair(7));  // the current item of the focused cluster
  EXPECT_EQ(run.attr(Row(5), Col(16)), DialogPair(5));
}

TEST_F(CheckBoxesTest, ToggleTickUntickAndMovesBetweenItems) {
  box.FocusGained(true);
  box.Draw(canvas, true);
  EXPECT_EQ(box.Handle(CmdToggle, 0, canvas).kind, ControlResult::Kind::Consumed);
  EXPECT_FALSE(ignoreCase);
  EXPECT_EQ(run.rowText(Row(4), Col(16), Col(18)), "[ ]");
  EXPECT_EQ(box.Handle(CmdChar, '+', canvas).kind, ControlResult::Kind::Consumed);
  // The second '+' leaves the flag ticked: it sets, where CmdToggle inverts.
  EXPECT_EQ(box.Handle(CmdChar, '+', canvas).kind, ControlResult::Kind::Consumed);
  EXPECT_TRUE(ignoreCase);
  EXPECT_EQ(box.Handle(CmdDown, 0, canvas).kind, ControlResult::Kind::Consumed);
  EXPECT_EQ(box.CurrentItem(), 1u);
  box.Handle(CmdChar, ' ', canvas);
  EXPECT_TRUE(backwards);
  box.Handle(CmdChar, '-', canvas);
  EXPECT_FALSE(backwards);
  // Down on the last item moves nothing and hands the focus on; Up on the first does the same
  // backwards.
  EXPECT_EQ(box.Handle(CmdDown, 0, canvas).kind, ControlResult::Kind::FocusNext);
  box.Handle(CmdUp, 0, canvas);
  EXPECT_EQ(box.Handle(CmdUp, 0, canvas).kind, ControlResult::Kind::FocusPrev);
  EXPECT_EQ(box.Handle(CmdChar, 'x', canvas).kind, ControlResult::Kind::NotMine);
}

TEST_F(CheckBoxesTest, ClickTogglesTheItemOnItsRowAndDataChangesAreSeen) {
  box.Draw(canvas, false);
  box.Click(Row(5), Col(20), canvas);
  EXPECT_TRUE(backwards);
  EXPECT_EQ(box.CurrentItem(), 1u);
  // Column 45 lies beyond the text, which ends at 16 + 27 = 43, and still belongs to the item.
  EXPECT_TRUE(box.Contains(Row(5), Col(45), canvas));
  EXPECT_FALSE(box.Contains(Row(6), Col(20), canvas));
  // The click's own change is already known to the cluster, so only a change from outside reports
  // true.
  EXPECT_FALSE(box.RefreshFromData());
  ignoreCase = false;  // the program changes a flag
  EXPECT_TRUE(box.RefreshFromData());
}

}  // namespace
}  // namespace kit
