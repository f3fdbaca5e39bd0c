// Yes/no questions in a red box, and the question a long operation asks
// only when the user pressed a key or a mouse button meanwhile.
#pragma once

#include <string_view>

namespace browser {

// True for "Ja" (or Enter), false for "Nein", Esc and the close mark.
bool AskYesNoBox(std::string_view question);

// While a key or a mouse button waits: AskYesNoBox, then the keyboard is
// emptied. Otherwise false at once, and nothing is read.
bool AskOnKeyPress(std::string_view question);

}  // namespace browser
