// Marking and unmarking the archive list's entries by a wildcard pattern
// on their 8.3 names.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive_window/archive_state.h"
#include "kit/dialogs/dialog.h"
#include "kit/lists/pick_list.h"

namespace browser {

inline constexpr std::uint8_t MarkModeUnmark = 0;
inline constexpr std::uint8_t MarkModeMark = 1;

// Asks for MarkPattern; true when a non-empty pattern was confirmed.
bool AskMarkPattern(std::uint8_t markMode);
void BuildMarkDialog(kit::Dialog& dialog, std::uint8_t markMode);

// Marks (or unmarks) every entry that matches MarkPattern, redraws the list
// once and tells how many entries are marked now.
void RunMarkByPattern(ArchiveState& state, kit::PickList& list, std::uint8_t markMode);
// The walk: every entry whose name and extension match pattern (upper case)
// is marked or unmarked, bit by bit; a key pressed on the way asks whether
// to stop (the marks so far stay).
void MarkByPattern(const ArchiveState& state, kit::PickList& list, std::string_view pattern,
                   std::uint8_t markMode);

}  // namespace browser
