// Numbers in text: reading a 32-bit number typed by the user, and writing a
// word as four hexadecimal digits.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"

namespace kit {

// Reads s as a 32-bit number; trailing blanks are ignored. A number that
// ends in 'H' or 'h', or starts with "0x", "0X" or '$', is hexadecimal (up
// to FFFFFFFF, taken as its 32-bit pattern); anything else must be a
// decimal number with an optional '-' in the signed 32-bit range. Returns
// false, leaving v alone, for any other text (leading blanks included).
bool Str2Long(std::string_view s, std::int32_t& v);

// The word w as four upper-case hexadecimal digits ("00AF").
base::Str<4> HexWord(std::uint16_t w);

}  // namespace kit
