// The next key or mouse event, in the order they arrived: what a command
// processor reads when no other source is installed.
#pragma once

#include <cstdint>

#include "kit/input/mouse.h"

namespace kit {

struct KitInput {
  bool isMouse = false;
  std::uint16_t key = 0;
  MouseEvent mouse;
};

// Waits for the next key or mouse event and takes it.
KitInput NextInput();

}  // namespace kit
