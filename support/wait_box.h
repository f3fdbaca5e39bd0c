// The wait box: a box that stays on the screen while a long operation runs
// and is closed by the caller.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kit/windows/window.h"
#include "support/colour_sets.h"
#include "support/message_lines.h"

namespace support {

struct WaitBox {
  WindowColourSet colours{};
  std::uint8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the frame
  kit::Window window;
  std::array<MessageLine, 4> lines{};
};

// Fills w: the colours of kind, the lines (cut to 60), the centred frame.
void WaitBoxInit(std::string_view line1, std::string_view line2, std::string_view line3,
                 std::string_view line4, std::uint8_t kind, WaitBox& w);
// Opens the box and writes its lines; the text cursor is hidden.
void WaitBoxShow(WaitBox& w);
// Takes the box off the screen; the text cursor stays hidden.
void WaitBoxDone(WaitBox& w);

}  // namespace support
