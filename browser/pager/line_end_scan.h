// Finding and counting line ends (CR, 0x0D) in byte spans, as the pager's
// byte mask sees them: with the 7-bit mask a byte 0x8D is a CR as well.
// Vector compares where the machine has them (SSE2), a plain loop elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>

namespace browser {

// Index of the first line end in p[0..n), or n.
std::size_t FindCr(const std::uint8_t* p, std::size_t n, bool sevenBit);
// Index of the last line end in p[0..n), or n when there is none.
std::size_t FindCrBack(const std::uint8_t* p, std::size_t n, bool sevenBit);
// Number of line ends in p[0..n).
std::size_t CountCr(const std::uint8_t* p, std::size_t n, bool sevenBit);

}  // namespace browser
