#include "kit/dialogs/window_control.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(WindowControlTest, FrameCornerGoesToTheDialogCellInteriorKeepsItsSize) {
  const int rows = 25;
  // The browser's dialog interior (4,3)-(77,22) with its list and memo, and
  // the archive window's list.
  const DialogCanvas browser{Rect{4, 3, 77, rows - 3}, {}, {}};
  struct Case {
    const char* name;
    int row, col;
    Rect own, placed;
  } cases[] = {
      {"directory list", 1, 2, Rect{2, 2, 15, rows - 6}, Rect{6, 4, 19, 21}},
      {"description memo", 5, 20, Rect{2, 2, 53, rows - 13}, Rect{24, 8, 75, 18}},
      {"archive list", 1, 2, Rect{2, 2, 57, rows - 12}, Rect{6, 4, 61, 15}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowControlInterior(browser, c.row, c.col, c.own), c.placed) << c.name;
  }
}

}  // namespace
}  // namespace kit
