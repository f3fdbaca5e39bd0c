/*
 * Defines the pointer character and three functions with empty bodies.
 */
#include "support/mouse_glyph.h"

namespace support {

std::uint8_t MouseGlyph = 0x04;

void MouseCursorBusy() {}
void MouseCursorNormal() {}
void InitMouseGlyphUnit() {}

}  // namespace support
