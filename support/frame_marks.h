// The close mark of the program's windows: "[ ]" on the top side of the
// frame with "■" inside, and a hot spot over it.
#pragma once

#include <cstdint>

#include "kit/windows/frame.h"
#include "support/colour_sets.h"

namespace support {

// Puts "[ ]" (colour pair 2) two columns right of the top-left corner, "■"
// (pair 3) on its middle cell, and a 3 x 1 hot spot over them that reports
// code (10 on dialog windows, 13 on Dialtext boxes).
void AddFrameMarks(kit::Frame& frame, std::uint8_t code, const WindowColourSet& colours);

}  // namespace support
