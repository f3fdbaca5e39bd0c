// The mouse pointer as the screen shows it: an overlay on one cell, never
// stored in the screen. The mouse module moves, shows and hides it; the
// backends draw it.
#pragma once

#include <cstdint>

#include "kit/screen/screen.h"

namespace kit {

// Shown cell word = (cell AND screenMask) XOR cursorMask.
struct PointerState {
  bool shown = false;
  int row = 1, col = 1;
  std::uint16_t screenMask = 0xFFFF;
  std::uint16_t cursorMask = 0x7700;
};

// The cell as the pointer shows it, when the pointer is on it.
Cell PointerCell(const Cell& under, const PointerState& p);

// The pointer as shown now: drawn only when it is visible and a mouse
// event has placed it.
PointerState Pointer();

// The text pointer: shown cell = (cell AND screenMask) XOR cursorMask.
void SetTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask);

namespace detail {
void SetPointerVisible(bool visible);
bool PointerVisible();
// Puts the pointer on (row, col); from then on its position is known.
void PlacePointer(int row, int col);
// Hidden, not placed, the standard text pointer (kit start).
void ResetPointer();
}  // namespace detail

}  // namespace kit
