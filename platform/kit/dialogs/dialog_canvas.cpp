/*
 * Maps the dialog's own coordinates and colour pairs to screen cells and attributes, cutting off
 * whatever falls outside the interior.
 */
#include "kit/dialogs/dialog_canvas.h"

#include <algorithm>

#include "kit/screen/crt.h"

namespace kit {
namespace {

// Pair n occupies bytes 2n and 2n + 1. In a set of 22 bytes pair 10 reads bytes 20 and 21, while
// pair 11 falls back to 0x07.
std::uint8_t PairAttr(std::span<const std::uint8_t> set, int pair) {
  const auto i = static_cast<std::size_t>(pair) * 2;
  if (i + 1 >= set.size()) return 0x07;
  return ColorMono(set[i], set[i + 1]);
}

}  // namespace

std::uint8_t DialogCanvas::WindowAttr(int pair) const { return PairAttr(windowColours, pair); }
std::uint8_t DialogCanvas::DialogAttr(int pair) const { return PairAttr(dialogColours, pair); }

void DialogCanvas::Write(int row, int col, std::string_view s, std::uint8_t attr) const {
  if (row < 1 || row > Height() || col > Width() || s.empty()) return;
  // Text starting left of the interior loses its hidden part: "Hello" at column -1 skips 2
  // characters and shows "llo" from column 1.
  if (col < 1) {
    const auto skip = static_cast<std::size_t>(1 - col);
    if (skip >= s.size()) return;
    s.remove_prefix(skip);
    col = 1;
  }
  s = s.substr(0, static_cast<std::size_t>(Width() - col + 1));
  FastWrite(s, ScreenRow(row), ScreenCol(col), attr);
}

void DialogCanvas::Fill(int row, int col, int n, std::uint8_t ch, std::uint8_t attr) const {
  if (n <= 0) return;
  Write(row, col, std::string(static_cast<std::size_t>(n), static_cast<char>(ch)), attr);
}

}  // namespace kit
