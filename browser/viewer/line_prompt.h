// The small prompt window of the viewer: one line asked for in a grey
// window in the middle of the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"

namespace browser {

// Characters the line-number prompt takes: every 32-bit line number.
inline constexpr int kLineNumberDigits = 10;

// Edits answer after prompt in a window sized for maxLen characters: width
// W = length of prompt + maxLen + 6, frame (40 - W / 2, 10)-(that + W, 14),
// the prompt on row 12. The field fills the interior right of the prompt
// and scrolls; it takes maxLen characters, kLineNumberDigits for the
// line-number prompt (PagerPromptLine). False after Esc (answer as it was).
bool AskInPromptWindow(std::uint16_t code, std::string_view prompt, std::uint8_t maxLen,
                       base::String255& answer);

}  // namespace browser
