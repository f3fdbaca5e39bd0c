// Wildcard matching of names: '*' stands for any run of characters (none
// included), '?' for one character or for nothing at the end of the name,
// every other character for itself ('.' has no special meaning).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/byte_string.h"
#include "base/upper_case.h"

namespace support {

// 1 when the rest of name from position i matches the rest of pattern from
// position j (both counted from 1), else 0. An empty pattern matches any
// name.
std::uint8_t MatchFrom(std::string_view name, std::string_view pattern, std::size_t i,
                       std::size_t j);

// 1 when name matches pattern, 0 when not, 255 when name itself holds '*'
// or '?' (then nothing else happens). Without case sensitivity both strings
// are first put in upper case in place, and keep that form.
template <std::size_t N, std::size_t M>
std::uint8_t WildcardMatch(base::Str<N>& name, base::Str<M>& pattern, bool caseSensitive) {
  if (name.view().find_first_of("*?") != std::string_view::npos) return 255;
  if (!caseSensitive) {
    base::UpCaseInPlace(name);
    base::UpCaseInPlace(pattern);
  }
  return MatchFrom(name.view(), pattern.view(), 1, 1);
}

}  // namespace support
