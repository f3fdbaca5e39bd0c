// What the directory list shows of its entries: the list line of each, and
// for the entry under the bar its number, its size and its description.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/byte_string.h"
#include "kit/lists/pick_list.h"

namespace browser {

inline constexpr std::size_t kDescriptionBufferSize = 10240;
// The memo's text; the byte 0x1A ends it.
extern std::array<std::uint8_t, kDescriptionBufferSize> DescriptionBuffer;

// The list line of entry item: the parent entry and directories between
// attribute switches, files in lower case, all in 12 columns.
void DirListLine(std::uint32_t item, base::String255& text);

// The move hook of the list: the fields and the memo for the new entry.
void DirListMoved(kit::PickList& list);

// The description of the list's current entry from FILES.BBS.
void ShowDescription(kit::PickList& list);
// Shows text in the memo.
void ShowDescriptionText(std::string_view text);

}  // namespace browser
