/*
 * Tests whole dialogs, window and controls together, by queuing input and checks on a headless
 * session and then calling Process. A dialog must be initialised and given a processor before it
 * can run. Process puts it on the screen and leaves it there on return; Erase or Done takes it
 * off. Controls are placed in dialog coordinates, counted from 1 at the interior's corner, while
 * the checks read screen coordinates.
 */
#include "kit/dialogs/dialog.h"

#include <gtest/gtest.h>

#include "base/heap.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"

namespace kit {
namespace {

// The key sets are shared between tests, so they are reset both before and after each one.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedKeySets(); }
  void TearDown() override { ResetSharedKeySets(); }
  HeadlessSession run;
  CommandProcessor processor{DialogKeys(), kDialogKeysCapacity};
};

// A window control that shows its interior filled with one character and
// counts the clicks it gets.
class MarkControl : public WindowControl {
 public:
  explicit MarkControl(Rect own) {
    window_.Init(own.x1, own.y1, own.x2, own.y2, KitWindowColours(), WinOptListControl);
  }
  Window& ControlWindow() override { return window_; }
  // The order matters: clearing the interior after the write would wipe the star from its first
  // cell.
  void Draw(const DialogCanvas&, bool) override {
    window_.Draw();
    window_.ClearInterior(0x1E);
    window_.WriteAt(1, 1, "*", 0x1E);
  }
  bool Contains(int row, int col, const DialogCanvas&) const override {
    return window_.Interior().Contains(row, col);
  }
  ControlResult Click(int, int, const DialogCanvas&) override {
    ++clicks;
    return ControlResult::Consumed();
  }
  int clicks = 0;

 private:
  Window window_;
};

TEST_F(DialogTest, ProcessDrawsTheDialogAndFailsWithoutWindowOrProcessor) {
  Dialog never;
  EXPECT_EQ(never.Process(), CmdError);
  Dialog d;
  ASSERT_TRUE(d.Init(21, 9, 60, 15, KitWindowColours(), KitDialogColours(), WinOptDialog));
  d.AddPushButton("&Ok", 3, 5, 8, 201, true);
  // Without a processor Process gives up before it draws, so the dialog is still not current.
  EXPECT_EQ(d.Process(), CmdError);  // no processor attached
  EXPECT_FALSE(d.IsCurrent());
  d.AttachProcessor(processor);
  run.check([&] {
    EXPECT_TRUE(d.IsCurrent());
    EXPECT_EQ(run.cell(8, 20), 0xDA);  // the frame one cell outside the interior
    // Dialog row 3, column 5 is screen row 9 + 3 - 1 = 11, column 21 + 5 - 1 = 25; the label is
    // centred in the 8 cells up to column 32.
    EXPECT_EQ(run.rowText(11, 25, 32), "   Ok   ");
  });
  run.key(KeyEnter);
  EXPECT_EQ(d.Process(), 201);
  EXPECT_EQ(d.LastKey(), KeyEnter);
  d.AddPushButton("&Nein", 3, 20, 8, 202, false);
  d.Erase();
  // The new focus is kept although the dialog is erased: the Enter further down presses "Nein" and
  // gives 202.
  d.SetNextField(1);  // off the screen: nothing is drawn
  EXPECT_EQ(run.rowText(11, 25, 40), std::string(16, ' '));
  // A command queued before processing survives the drawing and comes out first.
  processor.StuffCommand(201);
  EXPECT_EQ(d.Process(), 201);
  EXPECT_TRUE(d.IsCurrent());
  run.key(KeyEnter);
  EXPECT_EQ(d.Process(), 202);
  d.Done();
  EXPECT_EQ(run.cell(8, 20), ' ');
}

TEST_F(DialogTest, ControlThatCouldNotBeAddedIsTheDialogsRawError) {
  Dialog d;
  ASSERT_TRUE(d.Init(21, 9, 60, 15, KitWindowColours(), KitDialogColours(), WinOptDialog));
  d.AttachProcessor(processor);
  base::FailAllocation(1);
  EXPECT_EQ(d.AddPushButton("&Ok", 3, 5, 8, 201, true), -1);
  EXPECT_EQ(d.RawError(), InitOutOfMemory);
  EXPECT_EQ(d.Process(), CmdError);
}

TEST_F(DialogTest, DragByTheTopSideMovesTheControlsAlongAndEndsWithTheClick) {
  Dialog d;
  ASSERT_TRUE(d.Init(21, 9, 60, 15, KitWindowColours(), KitDialogColours(), WinOptDialog));
  d.GetFrame().AddTopSideHotSpot(SpotDrag);
  d.AttachProcessor(processor);
  d.AddPushButton("&Ok", 3, 5, 8, 201, true);
  // Row 8 is the frame's top side, one above the interior. Moving two rows up and four columns
  // right turns 21,9,60,15 into 25,7,64,13 and takes the button from row 11, column 25 to row 9,
  // column 29.
  run.drag({{8, 30}, {6, 34}});
  EXPECT_EQ(d.Process(), CmdMouseClick);
  EXPECT_EQ(d.HotSpotUnderMouse(), SpotDrag);
  EXPECT_EQ(d.Interior(), (Rect{25, 7, 64, 13}));
  EXPECT_EQ(run.rowText(9, 29, 36), "   Ok   ");
  run.click(9, 30);  // the button where it is now
  EXPECT_EQ(d.Process(), 201);
  WaitForButtonRelease();
}

TEST_F(DialogTest, WindowControlIsPlacedByItsFrameCornerAndTakesClicks) {
  Dialog d;
  ASSERT_TRUE(d.Init(4, 3, 77, 22, KitWindowColours(), KitDialogColours(), WinOptDialog));
  d.AttachProcessor(processor);
  MarkControl list(Rect{2, 2, 15, 19});
  // Row 1, column 2 is where the list's frame corner goes: screen row 3, column 5. Its interior
  // begins one cell further in and keeps its size of 14 columns by 18 rows, giving 6,4,19,21; the
  // position it was created with no longer counts.
  EXPECT_EQ(d.AddWindowControl("", 0, 0, 1, 2, list), 0);
  d.AddPushButton(" &Ende ", 19, 38, 8, 203, false);
  EXPECT_EQ(list.ControlWindow().Interior(), (Rect{6, 4, 19, 21}));
  run.click(10, 10).key(KeyTab).key(KeyEnter);
  EXPECT_EQ(d.Process(), 203);
  EXPECT_EQ(list.clicks, 1);
  EXPECT_EQ(run.cell(4, 6), '*');
  EXPECT_EQ(run.cell(3, 5), 0xDA);  // the list's frame on the dialog's first interior row
}

// The target dialog of an extraction, walked as a user does: a new target,
// the check box ticked, Ok.
TEST_F(DialogTest, TargetDialogWalkedWithTabTypingSpaceAndEnter) {
  base::PathString target = "C:\\ZIPS\\";
  bool overwrite = false;
  Dialog d;
  ASSERT_TRUE(d.Init(18, 9, 61, 17, KitWindowColours(), KitDialogColours(), WinOptDialog));
  d.GetFrame().AddHeader(" Entpack-Ziel eingeben ", HeaderTopCentre);
  d.AddShadow();
  d.AttachProcessor(processor);
  d.FieldOptionsOn(FieldOptsEntry);
  d.FieldOptionsOff(FieldClearOnFirstChar);
  // The field starts at screen column 20, and a width of 69 would take it to column 88; it is cut
  // at the interior's last column, 61.
  EXPECT_EQ(d.AddStringField("3 von 12 &Eintr\x84gen entpacken nach", 2, 3, std::string(40, 'X'), 3,
                             3, 69, 40, 0, target),
            0);
  // The label is split after \x81 because the b and e that follow are hex digits and would be read
  // into the escape.
  CheckBoxItem item{
      "existierende Dateien \x81"
      "berschreiben ",
      1, &overwrite};
  EXPECT_EQ(d.AddCheckBoxes("Op&tion", 5, 3, 6, 3, 0, 1, {&item, 1}), 1);
  EXPECT_EQ(d.AddPushButton("   &Ok   ", 8, 5, 8, 201, true), 2);
  EXPECT_EQ(d.AddPushButton("&Abbruch", 8, 20, 9, 202, false), 3);
  EXPECT_EQ(d.AddPushButton("&Hilfe", 8, 35, 7, 203, false), 4);

  const std::uint16_t bindings[][2] = {
      {KeyTab, 32}, {KeyShiftTab, 33}, {0x0020, 119}, {KeyEsc, 4},  {KeyBackspace, 24},
      {KeyHome, 8}, {KeyEnd, 9},       {KeyDel, 25},  {KeyF1, 203}, {KeyCtrlY, 28}};
  // Binds the keys anew before each run, so AddKey must also succeed for a key that is already
  // bound. Input and checks have to be queued before the call, because it returns only when
  // processing has ended.
  auto pass = [&] {
    for (const auto& b : bindings) EXPECT_TRUE(processor.AddKey(b[0], b[1]));
    return d.Process();
  };

  // Interior columns 18-61, rows 9-17; dialog row r is screen row 8 + r.
  run.check([&] {
    EXPECT_TRUE(run.contains(" Entpack-Ziel eingeben "));
    EXPECT_EQ(run.rowText(10, 20, 52), "3 von 12 Eintr\x84gen entpacken nach");
    EXPECT_EQ(run.rowText(11, 20, 27), "C:\\ZIPS\\");
    EXPECT_EQ(run.cursor().row, 11);
    EXPECT_EQ(run.cursor().col, 28);
    EXPECT_EQ(run.rowText(13, 20, 25), "Option");
    EXPECT_EQ(run.rowText(14, 20, 58),
              "[ ] existierende Dateien \x81"
              "berschreiben ");
    EXPECT_EQ(run.rowText(16, 22, 29), "   Ok   ");
  });
  // The field fits the dialog: from column 3 to the interior's last column.
  run.type("X").check(
      [&] { EXPECT_EQ(run.attr(11, 61), PairAttr(KitWindowColours(), PairFocusedField)); });
  run.key(KeyBackspace);
  run.key(KeyAltH);  // Hilfe by its hot letter
  EXPECT_EQ(pass(), 203);
  d.SetNextField(0);  // the program puts the focus back on the field
  // The spaces in the path are typed although Space is bound, because the text field has the
  // focus. After Tab the same key ticks the box, and the second Tab reaches "Ok".
  run.key(KeyCtrlY).type("d:\\ziel mit blank").key(KeyTab).key(KeySpace).key(KeyTab);
  run.check([&] {
    EXPECT_EQ(run.rowText(14, 20, 22), "[X]");
    EXPECT_EQ(run.attr(16, 22), PairAttr(KitDialogColours(), DlgPairFocusedButton));
    EXPECT_EQ(run.cursor().shape, CursorShape::Hidden);
  });
  run.key(KeyEnter);
  EXPECT_EQ(pass(), 201);
  EXPECT_EQ(target, "d:\\ziel mit blank");
  EXPECT_TRUE(overwrite);
  EXPECT_EQ(run.rowText(11, 20, 36), "d:\\ziel mit blank");
  d.Done();
  EXPECT_FALSE(run.contains("Entpack-Ziel"));
}

}  // namespace
}  // namespace kit
