// The pager's line model over a string, step by step as the pager defines
// it: the plain reference the line walks are checked against.
#pragma once

#include <cstdint>
#include <string>

namespace pager_test {

struct ReferenceLines {
  const std::string& s;
  std::uint8_t mask;
  std::int32_t last() const { return static_cast<std::int32_t>(s.size()) - 1; }
  std::uint8_t at(std::int32_t p) const {
    return p < 0 || p > last() ? 0
                               : static_cast<std::uint8_t>(s[static_cast<std::size_t>(p)]) & mask;
  }
  std::int32_t Next(std::int32_t p) const {
    for (; p <= last(); ++p)
      if (at(p) == 0x0D) return at(p + 1) == 0x0A && p + 1 <= last() ? p + 2 : p + 1;
    return p;
  }
  std::int32_t Prev(std::int32_t p) const {
    if (p <= 0) return p;
    --p;
    if (at(p) == 0x0A) --p;
    if (p <= 0) return 0;
    if (at(p) == 0x0D) --p;
    while (p > -1 && at(p) != 0x0D) --p;
    if (p <= -1) return 0;
    ++p;
    return at(p) == 0x0A ? p + 1 : p;
  }
};

}  // namespace pager_test
