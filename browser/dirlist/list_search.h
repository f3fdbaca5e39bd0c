// Searching the directory list for a text: the go-to dialog that asks for
// it, the search from the first entry or on from the bar, and the list's
// character hook that opens the dialog with the typed character.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"
#include "kit/dialogs/dialog.h"
#include "kit/lists/pick_list.h"

namespace browser {

// Asks for text in a dialog with header (cut to 60); true when the user
// confirmed a text that is not empty. helpIndex goes to the field.
bool AskDirSearchText(base::Str<40>& text, std::string_view header, std::uint16_t helpIndex);
// The field and buttons of the dialog, over text.
void BuildDirSearchDialog(kit::Dialog& dialog, base::Str<40>& text, std::uint16_t helpIndex);

// Searches the entries up to count for the first name containing text (cut
// to 40), in upper case; from entry 1, or with again from the entry after
// the bar. The bar goes to the hit; otherwise a blue message tells.
void SearchDirList(std::string_view text, bool again, std::uint32_t count);

// The character hook of the list: the go-to dialog, prefilled with the
// typed character, then the search. Also F6 before any search.
bool GotoListEntry(kit::PickList& list);

}  // namespace browser
