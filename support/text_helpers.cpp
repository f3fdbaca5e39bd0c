#include "support/text_helpers.h"

namespace support {

base::Str<4> RightStr(std::string_view s, std::uint8_t n) {
  base::Str<4> cut(s);
  std::string_view v = cut.view();
  // For "ABCDE" and n = 2, cut holds "ABCD" and the result is "CD"; an n of 4 or more leaves cut
  // whole.
  if (n < v.size()) v.remove_prefix(v.size() - n);
  return base::Str<4>(v);
}

std::int32_t MaxLong(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

std::string_view TrimmedView(std::string_view s, char ch, std::uint8_t mode) {
  const bool front = mode == TrimLeading || mode == TrimBoth;
  const bool back = mode == TrimTrailing || mode == TrimBoth;
  if (front)
    while (!s.empty() && s.front() == ch) s.remove_prefix(1);
  if (back)
    while (!s.empty() && s.back() == ch) s.remove_suffix(1);
  return s;
}

std::string InGuillemets(std::string_view name) { return base::Joined('\xAF', name, '\xAE'); }

base::String255 SingularPlural(std::int32_t n, std::string_view one, std::string_view many) {
  return base::String255(n == 1 ? one : many);
}

base::String255 PadStr(std::string_view s, std::uint8_t mode, char ch, std::uint8_t width) {
  base::String255 in(s);
  if (in.size() >= width || (mode != TrimLeading && mode != TrimTrailing)) return in;
  base::String255 fill;
  // The early return above leaves only lengths below width, so the subtraction cannot go below
  // zero.
  fill.resize(width - in.size(), ch);
  return mode == TrimLeading ? base::Concat<255>(fill, in) : base::Concat<255>(in, fill);
}

}  // namespace support
