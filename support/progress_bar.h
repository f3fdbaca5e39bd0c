// A horizontal bar of block characters that shows a percentage.
#pragma once

#include <cstdint>

namespace support {

struct ProgressBar {
  std::uint8_t column = 0, row = 0, width = 0, attr = 0;
};

void ProgressBarInit(std::uint8_t x, std::uint8_t y, std::uint8_t width, std::uint8_t attr,
                     ProgressBar& b);
// Draws the bar for percent (clamped to 0..100) in half cells: full blocks,
// a left half block for an odd half, blanks to the width (at most 80).
void ProgressBarDraw(double percent, ProgressBar& b);
// Every field 0.
void ProgressBarReset(ProgressBar& b);

}  // namespace support
