/*
 * Draws a progress bar on a headless screen and reads back its characters and attributes. Init
 * sets place, width and attribute, Draw uses them, and Reset clears them.
 */
#include "support/progress_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "scaffold/headless_session.h"

namespace support {
namespace {

// A bar of 36 cells has 72 half steps: 50 percent gives 36 halves, so 18 full cells, and 99 gives
// 71, so 35 full cells and a half one. Percentages outside 0 to 100 count as the nearer end.
TEST(ProgressBar, HalfCellsRoundedAndClamped) {
  const std::string full = "\xDB", half = "\xDD";
  struct Case {
    double percent;
    std::string bar;
  } cases[] = {
      {-5, std::string(36, ' ')},
      {0, std::string(36, ' ')},
      {1, half + std::string(35, ' ')},  // Round(0.72) = 1
      {50, std::string(18, '\xDB') + std::string(18, ' ')},
      {99, std::string(35, '\xDB') + half},  // h = 71
      {100, std::string(36, '\xDB')},
      {150, std::string(36, '\xDB')},
  };
  for (const Case& c : cases) {
    kit::HeadlessSession run;
    ProgressBar b;
    ProgressBarInit(10, 7, 36, 0x1E, b);
    ProgressBarDraw(c.percent, b);
    EXPECT_EQ(run.rowText(7, 10, 45), c.bar) << c.percent;
    EXPECT_EQ(run.attr(7, 10), 0x1E);
    EXPECT_EQ(run.attr(7, 45), 0x1E);
    EXPECT_EQ(run.cell(7, 46), ' ');
    EXPECT_EQ(run.attr(7, 46), 0x07) << "nothing beyond the width";
    EXPECT_EQ(run.cursor().row, 1) << "the cursor stays";
  }
  ProgressBar b;
  ProgressBarInit(10, 7, 36, 0x1E, b);
  ProgressBarReset(b);
  EXPECT_EQ(b.column + b.row + b.width + b.attr, 0);
}

}  // namespace
}  // namespace support
