// The character of the mouse pointer, and the hooks around busy stretches.
#pragma once

#include <cstdint>

namespace support {

// The pointer's character: ♦. Nothing changes it.
extern std::uint8_t MouseGlyph;

// Called around longer work; the pointer keeps MouseGlyph all the time, so
// they change nothing.
void MouseCursorBusy();
void MouseCursorNormal();

// Start-up of the module; nothing to do.
void InitMouseGlyphUnit();

}  // namespace support
