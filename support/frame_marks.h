// The close mark of the program's windows: "[ ]" on the top side of the
// frame with "■" inside, a hot spot over it, and the test for a click on it.
#pragma once

#include <cstdint>

#include "kit/input/command_numbers.h"
#include "kit/windows/frame.h"
#include "kit/windows/window.h"
#include "support/colour_sets.h"

namespace support {

// Puts "[ ]" (colour pair 2) two columns right of the top-left corner, "■"
// (pair 3) on its middle cell, and a 3 x 1 hot spot over them that reports
// code (10 on dialog windows, 13 on Dialtext boxes).
void AddFrameMarks(kit::Frame& frame, std::uint8_t code, const WindowColourSet& colours);

// What follows a click on the close mark before the window ends.
struct CloseMarkSteps {
  bool waitRelease = false;  // the button is released first
  bool dropEvents = false;   // pending mouse events are cleared
};

// True when command is a press or a click of the mouse (134, 6) on the close
// mark of window's frame (hot spot 10); the steps are then taken. A click
// anywhere else is the caller's to act on, as any other command.
bool CloseMarkClicked(kit::Command command, const kit::Window& window, CloseMarkSteps steps);

}  // namespace support
