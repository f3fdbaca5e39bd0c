// The top-left header of the directory list's frame, where reading and
// searching tell what they do, in alarm colours while they work.
#pragma once

#include <string_view>

namespace browser {

// Yellow on red (0xF0 on monochrome screens) with text.
void ListHeaderBusy(std::string_view text);
// A new text, presented soon also while the program only works.
void SetListHeaderText(std::string_view text);
// The list's own header colours and an empty text.
void ListHeaderDone();

}  // namespace browser
