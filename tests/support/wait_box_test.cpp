/*
 * Draws wait boxes on a headless screen and reads cells, colours and cursor back. A box passes
 * through WaitBoxInit, which settles its frame, then WaitBoxShow, then WaitBoxDone, which restores
 * what lay beneath. The second test takes the same path with too little heap for the window.
 */
#include "support/wait_box.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/input/keyboard.h"
#include "kit/screen/crt.h"
#include "scaffold/headless_session.h"
#include "support/box_kind.h"

namespace support {
namespace {

TEST(WaitBox, ShownUntilDoneWithItsLinesOnTheirRows) {
  struct Case {
    const char* l1;
    const char* l3;
    // In both cases x2 - x1 is the longest line plus 4: the 12 characters of "Dreimal drei" give
    // 16, so columns 32 to 48.
    kit::Rect frame;
    int rowL1, colL1, rowL3, colL3;
  } cases[] = {
      // One line of 9: Wd = 13, H = 4.
      {"Drucke...", "", {34, 10, 47, 14}, 12, 36, 0, 0},
      // Lines 1 and 3, line 2 empty: H = 5, line 3 keeps its row.
      {"Eins", "Dreimal drei", {32, 10, 48, 15}, 12, 38, 14, 34},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    // Row 12 runs through the box, so these dots show after WaitBoxDone whether the covered cells
    // came back.
    kit::FastFill(80, '.', 12, 1, 0x07);
    WaitBox w;
    WaitBoxInit(c.l1, "", c.l3, "", BoxRed, w);
    EXPECT_EQ((kit::Rect{w.x1, w.y1, w.x2, w.y2}), c.frame) << c.l1;
    WaitBoxShow(w);
    EXPECT_EQ(run.cell(c.frame.y1, c.frame.x1), 0xC9) << c.l1;
    EXPECT_EQ(run.cell(c.frame.y2, c.frame.x2), 0xBC) << c.l1;
    EXPECT_EQ(
        run.rowText(c.rowL1, c.colL1, c.colL1 + static_cast<int>(std::string(c.l1).size()) - 1),
        c.l1);
    EXPECT_EQ(run.attr(c.rowL1, c.colL1), 0x4E);
    if (*c.l3) {
      EXPECT_EQ(run.rowText(c.rowL3, c.colL3, c.colL3 + 11), c.l3);
    }
    EXPECT_EQ(run.cursor().shape, kit::CursorShape::Hidden);
    WaitBoxDone(w);
    EXPECT_EQ(run.rowText(12), std::string(80, '.')) << "the screen as it was";
    EXPECT_EQ(run.cursor().shape, kit::CursorShape::Hidden) << "the cursor stays hidden";
  }
}

TEST(WaitBox, ShowAfterAFailedWindowAndDoneAreHarmless) {
  kit::HeadlessSession run({.heapBudget = 100});
  WaitBox w;
  WaitBoxInit("Drucke...", "", "", "", BoxRed, w);
  run.key(kit::KeyEnter);  // for the report
  WaitBoxShow(w);
  EXPECT_FALSE(w.window.Created());
  // The text still lands on its usual row and columns, though there is no window to hold it.
  EXPECT_EQ(run.rowText(12, 36, 44), "Drucke...");
  WaitBoxDone(w);
  WaitBoxDone(w);
  EXPECT_EQ(run.pending(), 0u);
}

}  // namespace
}  // namespace support
