// The status line: the bottom screen row, whose text switches between
// highlight attributes with the bytes 1, 2 and 3. The text now shown and
// the one shown before it are kept, so that the earlier line can be put
// back.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/byte_string.h"

namespace support {

using StatusAttrs = std::array<std::uint8_t, 4>;

// The normal text and the texts after the switch bytes 1, 2 and 3.
inline constexpr StatusAttrs StatusColourAttrs = {0x30, 0x3E, 0x31, 0x3F};
inline constexpr StatusAttrs StatusMonoAttrs = {0x70, 0x70, 0x7F, 0x7F};

extern base::String255 CurStatusLine;
extern base::String255 PrevStatusLine;

// Shows text on the bottom row, padded with blanks to the screen's width by
// its visible length (the switch bytes take no column), and keeps the line
// it replaces. A text wider than the screen is cut at the last column.
void ShowStatusLine(std::string_view text);

// Shows the kept previous line again; the two kept lines change places.
void RestoreStatusLine();

// Start-up of the utility module: both kept lines become empty.
void InitUtilityUnit();

}  // namespace support
