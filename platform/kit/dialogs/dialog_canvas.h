// Where the controls of a dialog draw: the dialog's interior on the screen
// and its two colour sets. Rows and columns given to it count from 1 at the
// interior's top-left cell.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kit/screen/screen.h"

namespace kit {

struct DialogCanvas {
  Rect interior;                                // screen coordinates
  std::span<const std::uint8_t> windowColours;  // 31 pairs
  std::span<const std::uint8_t> dialogColours;  // 11 pairs

  int Width() const { return interior.Width(); }
  int Height() const { return interior.Height(); }
  int ScreenRow(int row) const { return interior.y1 + row - 1; }
  int ScreenCol(int col) const { return interior.x1 + col - 1; }
  // The attribute of a pair for this screen (colour or monochrome byte).
  std::uint8_t WindowAttr(int pair) const;
  std::uint8_t DialogAttr(int pair) const;
  // Writes s at (row, col), clipped to the interior.
  void Write(int row, int col, std::string_view s, std::uint8_t attr) const;
  void Fill(int row, int col, int n, std::uint8_t ch, std::uint8_t attr) const;
};

}  // namespace kit
