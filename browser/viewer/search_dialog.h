// The search dialog of the viewer: the text to search and two options,
// which live for the whole run.
#pragma once

#include <span>

#include "base/byte_string.h"
#include "kit/input/key_set.h"

namespace browser {

struct TextSearchFlags {
  bool ignoreCase = true;
  bool backwards = false;
};

// The options the dialog shows; InitViewerUnit sets ignore case on and
// backwards off.
extern TextSearchFlags SearchFlags;

// The dialog's keys in the shared dialog key set, with their commands.
std::span<const kit::KeyBinding> SearchDialogKeys();

// Asks for the text to search, over searchText. Ok with a text sets the
// pager's option letters: G (the whole text), then U (ignore case) and B
// (backwards) by the flags. Esc or " Abbruch " empty searchText; the close
// mark keeps the typed text and leaves the letters as they were. When the
// dialog cannot be built, a message says so and nothing changes.
void AskTextSearch(base::Str<30>& searchText, base::Str<5>& optionLetters);

}  // namespace browser
