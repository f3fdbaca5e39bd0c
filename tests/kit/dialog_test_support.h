// Colour sets whose attributes name their pair, and a dialog interior on
// the screen, for the tests of dialogs and their controls.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/dialogs/dialog_canvas.h"
#include "kit/screen/colour_set.h"

namespace kit_testing {

// Window pair k draws in 0x20 + k, dialog pair k in 0x60 + k (colour and mono).
constexpr std::uint8_t WindowPair(int k) { return static_cast<std::uint8_t>(0x20 + k); }
constexpr std::uint8_t DialogPair(int k) { return static_cast<std::uint8_t>(0x60 + k); }

// A colour set whose pair k draws in pair(k).
template <typename Set>
Set PairNamedSet(std::uint8_t (*pair)(int)) {
  Set s{};
  for (std::size_t k = 0; k < s.size() / 2; ++k)
    s[2 * k] = s[2 * k + 1] = pair(static_cast<int>(k));
  return s;
}
inline const kit::WindowColourSet& TestWindowColours() {
  static const auto set = PairNamedSet<kit::WindowColourSet>(WindowPair);
  return set;
}
inline const kit::DialogColourSet& TestDialogColours() {
  static const auto set = PairNamedSet<kit::DialogColourSet>(DialogPair);
  return set;
}

// A 60 x 10 interior at columns 11-70, rows 6-15.
inline kit::DialogCanvas TestCanvas() {
  return kit::DialogCanvas{kit::Rect{11, 6, 70, 15}, TestWindowColours(), TestDialogColours()};
}
// Screen row and column of a dialog cell of TestCanvas.
constexpr int Row(int r) { return 5 + r; }
constexpr int Col(int c) { return 10 + c; }

}  // namespace kit_testing
