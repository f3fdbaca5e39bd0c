// The screen backdrop: a field behind all windows for the whole run, put up
// row by row and wiped away from the bottom at the end.
#pragma once

#include <cstdint>
#include <string_view>

namespace support {

struct ScreenBackdrop {
  std::uint16_t savedVideoMode = 0;
  std::uint8_t fillChar = ' ';
  std::uint8_t fillAttr = 0x80;
  std::uint8_t savedTextAttr = 0x07;
  std::uint8_t x1 = 1, y1 = 1, x2 = 80, y2 = 25;  // the rectangle filled
};

// Keeps the video mode and the text attribute, clears the text window and
// switches blinking off (attribute 0x80 shows dark grey). The fill is a
// blank in 0x80 on colour screens, ░ in 0x70 on monochrome ones.
void OpenBackdrop(int x1, int y1, int x2, int y2, ScreenBackdrop& b);

// Fills the rectangle row by row, 5 ms a row, and shows the mouse pointer
// as MouseGlyph in white on red (0x07 on monochrome screens).
void PaintBackdrop(ScreenBackdrop& b);

// Blinking back on, pointer hidden, normal cursor, the rows blanked from
// the bottom up (5 ms a row), the screen cleared in the saved video mode;
// message, when not empty, written in yellow on colour screens; the saved
// text attribute back; waiting keys dropped.
void CloseBackdrop(std::string_view message, ScreenBackdrop& b);

}  // namespace support
