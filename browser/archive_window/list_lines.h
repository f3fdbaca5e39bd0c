// The lines of the archive list: one per entry, with the name column, size,
// date, time and attributes, or the line of a directory or volume label.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive_window/archive_state.h"
#include "base/byte_string.h"
#include "kit/lists/pick_list.h"

namespace browser {

// The list's item hook: Text := the line of entry Item; Type := 2 for the
// lines of directories and volume labels, left as it is otherwise.
void ArchiveListLine(const ArchiveState& state, std::uint32_t item, std::uint8_t& type,
                     base::String255& text);

// The 8 + 4 name column of a stored name (its directories left out).
base::FileName EntryNameColumn(std::string_view name);
// "----" with R, H, S and A in place for the bits 0x01, 0x02, 0x04, 0x20.
base::Str<4> AttrText(std::uint8_t attr);
// 100 - packed * 100 / original in 10 columns and a percent sign; 0 for an
// empty member, negative for one that grew.
base::Str<11> PackRatioText(std::uint32_t packed, std::uint32_t original);
// name (cut to 79) with every '/' as '\'.
base::PathString SlashToBackslash(std::string_view name);
// A stored name for a place of max characters: as stored when it fits,
// else its '\' form shortened with the left-out mark.
base::Str<127> ShortenStoredName(std::string_view name, std::uint8_t max);

}  // namespace browser
