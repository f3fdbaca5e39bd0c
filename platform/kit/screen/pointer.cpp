/*
 * Keeps the pointer's position, masks and visibility in one static state, from which Pointer makes
 * the snapshot to draw. Visibility and placement are set separately, in either order, and the
 * pointer is shown only once both hold.
 */
#include "kit/screen/pointer.h"

namespace kit {
namespace {

struct PointerOverlay {
  bool visible = false;
  bool placed = false;  // a mouse event arrived, so the position is known
  int row = 1, col = 1;
  std::uint16_t screenMask = 0xFFFF;
  std::uint16_t cursorMask = 0x7700;
};

PointerOverlay& State() {
  static PointerOverlay s;
  return s;
}

}  // namespace

Cell PointerCell(const Cell& under, const PointerState& p) {
  // With the default masks a blank in 0x07, word 0x0720, becomes 0x7020: the same character with
  // foreground and background swapped.
  auto w = static_cast<std::uint16_t>((under.Word() & p.screenMask) ^ p.cursorMask);
  return Cell{static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8)};
}

PointerState Pointer() {
  const PointerOverlay& s = State();
  PointerState p;
  p.shown = s.visible && s.placed;
  p.row = s.row;
  p.col = s.col;
  p.screenMask = s.screenMask;
  p.cursorMask = s.cursorMask;
  return p;
}

void SetTextPointer(std::uint16_t screenMask, std::uint16_t cursorMask) {
  State().screenMask = screenMask;
  State().cursorMask = cursorMask;
}

namespace detail {

void SetPointerVisible(bool visible) { State().visible = visible; }
bool PointerVisible() { return State().visible; }

void PlacePointer(int row, int col) {
  PointerOverlay& s = State();
  s.placed = true;
  s.row = row;
  s.col = col;
}

void ResetPointer() { State() = PointerOverlay{}; }

}  // namespace detail
}  // namespace kit
