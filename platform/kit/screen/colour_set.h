// Colour sets handed to windows and dialogs by value: pair k is byte 2k
// for colour screens and byte 2k + 1 for monochrome screens.
#pragma once

#include <array>
#include <cstdint>

#include "kit/constants.h"
#include "kit/screen/screen.h"

namespace kit {

using WindowColourSet = std::array<std::uint8_t, 2 * WindowColourPairs>;
using DialogColourSet = std::array<std::uint8_t, 2 * DialogColourPairs>;

// The attribute of pair k, chosen by the colour test.
template <std::size_t N>
std::uint8_t PairAttr(const std::array<std::uint8_t, N>& set, int pair) {
  std::size_t i = static_cast<std::size_t>(pair) * 2;
  if (i + 1 >= N) return 0x07;
  return ColorMono(set[i], set[i + 1]);
}

// The kit's own defaults, used where a window is given no colours.
const WindowColourSet& KitWindowColours();
const DialogColourSet& KitDialogColours();

}  // namespace kit
