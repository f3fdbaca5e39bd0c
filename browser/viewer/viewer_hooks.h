// How the viewer answers the pager: its prompts (the search dialog for the
// search text and options, a small window for any other) and its error
// texts (a red message box).
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"

namespace browser {

class TextPager;

// The pager's prompt hook. The search text is asked with the search dialog
// (true also after a cancel: the text is then empty and the pager ends the
// search); the options prompt that follows gets the letters the dialog
// chose; any other prompt is asked in the prompt window.
bool ViewerPromptHook(TextPager& pager, std::uint16_t code, std::string_view prompt,
                      std::uint8_t maxLen, base::String255& answer);

// The error procedure of the viewer's window: the text in a red box.
void ViewerErrorHook(std::uint8_t unit, std::uint16_t& code, std::string_view message);

}  // namespace browser
