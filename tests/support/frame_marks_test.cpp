#include "support/frame_marks.h"

#include <gtest/gtest.h>

#include "kit/dialogs/dialog.h"
#include "kit/input/command_numbers.h"
#include "kit/input/mouse.h"
#include "scaffold/headless_session.h"
#include "support/colour_sets.h"
#include "support/window_openers.h"

namespace support {
namespace {

// A press on (8, col) taken by the program, then its release and a click
// elsewhere still waiting; the dialog's close mark covers columns 22 to 24
// of row 8. Dropping the events leaves the state of the last one.
TEST(CloseMarkClicked, OnlyAClickOnTheMarkClosesAndTakesItsSteps) {
  struct Case {
    const char* what;
    kit::Command command;
    int col;
    CloseMarkSteps steps;
    bool closed;
    bool buttonUp;       // the release was taken
    bool eventsWaiting;  // the click after the release is still there
  } cases[] = {
      {"click, no steps", kit::CmdMouseClick, 23, {}, true, false, true},
      {"press, drop events", kit::CmdMousePressed, 22, {.dropEvents = true}, true, true, false},
      {"wait for the release", kit::CmdMouseClick, 24, {.waitRelease = true}, true, true, true},
      {"both", kit::CmdMouseClick, 23, {true, true}, true, true, false},
      {"beside the mark", kit::CmdMouseClick, 25, {true, true}, false, false, true},
      {"a key, not a click", kit::CmdEnter, 23, {true, true}, false, false, true},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    WindowColourSet colours;
    DialogColourSet dlgColours;
    LoadWindowColours(colours);
    LoadDialogColours(dlgColours);
    kit::Dialog d;
    ASSERT_TRUE(OpenDialogWindow(21, 9, 60, 15, "", d, colours, dlgColours));
    d.Draw();
    run.now().press(8, c.col);
    ASSERT_TRUE(kit::ReadMouseEvent().has_value());
    run.now().release();
    run.now().click(20, 5);
    EXPECT_EQ(CloseMarkClicked(c.command, d, c.steps), c.closed) << c.what;
    EXPECT_EQ(kit::MouseButtons() == 0, c.buttonUp) << c.what;
    EXPECT_EQ(kit::MouseEventPending(), c.eventsWaiting) << c.what;
    kit::ClearMouseEvents();
    d.Done();
  }
}

}  // namespace
}  // namespace support
