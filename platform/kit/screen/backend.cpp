/*
 * Gathers the virtual screen, the text cursor and the pointer overlay, and hands all three to the
 * active backend together.
 */
#include "kit/screen/backend.h"

#include "kit/input/mouse.h"

namespace kit {

Cell PointerCell(const Cell& under, const PointerState& p) {
  auto w = static_cast<std::uint16_t>((under.Word() & p.screenMask) ^ p.cursorMask);
  return Cell{static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8)};
}

void PresentScreen(Presentation how) {
  ActiveBackend().Present(Screen(), Cursor(), Pointer(), how);
}

}  // namespace kit
