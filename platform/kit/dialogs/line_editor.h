// The simple line editor: a prompt and an entry field on one row, edited
// until Enter (3: the text becomes the answer) or Esc (4: the answer stays
// as it was). It reads the line-editor key set and knows the editing
// commands of the entry fields.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"
#include "kit/input/command_numbers.h"
#include "kit/screen/colour_set.h"

namespace kit {

// The prompt stands at the screen's (row, col) in pair 0 of colours (a
// window colour set), the field right after it, fieldWidth cells wide, in
// pair 10; it takes at most maxLen characters and scrolls sideways when
// they do not fit.
Command EditLine(std::string_view prompt, int row, int col, int maxLen, int fieldWidth,
                 const WindowColourSet& colours, base::String255& answer);

}  // namespace kit
