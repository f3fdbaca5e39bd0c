// Numbers as text for the program's fields and messages.
#pragma once

#include <cstdint>

#include "base/byte_string.h"

namespace support {

// The decimal text of n, with a '.' before every third digit from the right
// when dots is set (28519 -> 28.519, -2048 -> -2.048), put right-aligned in
// width columns; a longer text is kept whole.
base::String255 FormatNumber(std::int32_t n, bool dots, std::uint8_t width);
// The same for sizes and sums beyond 32 bits.
base::String255 FormatNumber64(std::int64_t n, bool dots, std::uint8_t width);
// n with dots in width columns where that fits, else its digits alone, so
// that a size field is not cut in the middle of a number.
base::String255 FormatNumberFitting(std::int64_t n, std::uint8_t width);

}  // namespace support
