// The kit's scroll-bar arrow characters: left, right, up, down. Frames take
// a copy when they are made.
#pragma once

#include <array>
#include <cstdint>

namespace kit {

using ScrollArrowChars = std::array<std::uint8_t, 4>;
inline constexpr ScrollArrowChars kPlainArrows = {0x1B, 0x1A, 0x18, 0x19};
inline constexpr ScrollArrowChars kTriangleArrows = {0x11, 0x10, 0x1E, 0x1F};

ScrollArrowChars ScrollArrows();
void SetScrollArrows(const ScrollArrowChars& arrows);
// Back to the plain arrows (kit start).
void ResetScrollArrows();

}  // namespace kit
