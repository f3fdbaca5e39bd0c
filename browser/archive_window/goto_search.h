// The go-to dialog and the search of the archive list for a text in the
// entries' stored paths.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive_window/archive_state.h"
#include "base/byte_string.h"
#include "kit/dialogs/dialog.h"
#include "kit/lists/pick_list.h"

namespace browser {

inline constexpr std::uint8_t SearchFromFirst = 0;
inline constexpr std::uint8_t SearchFromNext = 1;

// Asks for the search text; true when a non-empty text was confirmed.
bool AskGotoText(base::Str<40>& text, std::uint16_t helpIndex);
void BuildGotoDialog(kit::Dialog& dialog, base::Str<40>& text, std::uint16_t helpIndex);

// Moves the bar to the first file entry (from the first entry, or from the
// one after the bar) whose stored path holds text, or says that there is
// none; a key pressed on the way asks whether to stop.
void SearchArchiveList(const ArchiveState& state, kit::PickList& list, std::string_view text,
                       std::uint8_t searchMode);

}  // namespace browser
