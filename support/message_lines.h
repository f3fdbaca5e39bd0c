// The lines of the program's small boxes: at most 60 characters each; an
// empty line is not shown and does not count for the height.
#pragma once

#include <span>
#include <string_view>

#include "base/byte_string.h"

namespace support {

using MessageLine = base::Str<60>;

// The number of non-empty lines.
int CountShownLines(std::span<const MessageLine> lines);
// The length of the longest line.
int LongestLine(std::span<const MessageLine> lines);

}  // namespace support
