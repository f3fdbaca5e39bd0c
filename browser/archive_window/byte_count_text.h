// Byte counts of any size as the program shows them: decimal with a dot
// before every third digit from the right.
#pragma once

#include <cstdint>
#include <string>

namespace browser {

std::string ByteCountText(std::uint64_t n);

}  // namespace browser
