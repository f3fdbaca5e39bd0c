// Small text helpers: taking the end of a short text, trimming and padding
// with a character, quoting a name, singular or plural words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/byte_string.h"

namespace support {

// The side of a string that TrimChar trims and PadStr pads.
enum TrimMode : std::uint8_t {
  TrimLeading = 2,   // start of the string (left)
  TrimTrailing = 3,  // end of the string (right)
  TrimBoth = 4,      // both ends (TrimChar only)
};

// The last n characters of s, where s is first cut to its first 4.
base::Str<4> RightStr(std::string_view s, std::uint8_t n);

std::int32_t MaxLong(std::int32_t a, std::int32_t b);

// The part of s that remains after removing every ch at the side(s) that
// mode names; any other mode keeps all of s.
std::string_view TrimmedView(std::string_view s, char ch, std::uint8_t mode);

// Removes every ch from the start (TrimLeading), the end (TrimTrailing) or
// both ends (TrimBoth) of s; any other mode leaves s unchanged.
template <std::size_t N>
void TrimChar(base::Str<N>& s, char ch, std::uint8_t mode) {
  s.assign(TrimmedView(s.view(), ch, mode));
}

// name in guillemets, as messages quote a name: "»README.TXT«".
std::string InGuillemets(std::string_view name);

// one when n is 1, else many.
base::String255 SingularPlural(std::int32_t n, std::string_view one, std::string_view many);

// s when it has at least width characters; else width - length copies of ch
// in front (TrimLeading) or behind (TrimTrailing). Any other mode pads
// nothing.
base::String255 PadStr(std::string_view s, std::uint8_t mode, char ch, std::uint8_t width);

}  // namespace support
