// The archive list's column header, which the long walks over the entries
// use to show where they are.
#pragma once

#include <cstdint>
#include <string_view>

#include "kit/lists/pick_list.h"

namespace browser {

// The text and the colours of the header (the first one of the list's frame).
void SetListHeader(kit::PickList& list, std::string_view text);
void SetListHeaderColours(kit::PickList& list, std::uint8_t colour, std::uint8_t mono);
// Back to ArchiveColumnHeader in the header colours of ArchiveListColours.
void RestoreListHeader(kit::PickList& list);

}  // namespace browser
