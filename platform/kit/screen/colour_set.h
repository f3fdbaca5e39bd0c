// Colour sets handed to windows and dialogs by value: pair k is byte 2k
// for colour screens and byte 2k + 1 for monochrome screens.
#pragma once

#include <array>
#include <cstdint>

#include "kit/screen/screen.h"

namespace kit {

// Colour-set pair positions
// WindowColourSet: 31 pairs; pair k = bytes 2k (colour) and 2k+1 (mono).
inline constexpr int PairText = 0;
inline constexpr int PairHighlight = 1;
inline constexpr int PairFrame = 2;
inline constexpr int PairHeader = 3;
inline constexpr int PairShadow = 4;
inline constexpr int PairFound = 5;
inline constexpr int PairPrompt = 6;  // also the text lines of a Dialtext box
inline constexpr int PairFocusedPrompt = 7;
inline constexpr int PairProtectedPrompt = 8;
inline constexpr int PairField = 9;
inline constexpr int PairFocusedField = 10;
inline constexpr int PairProtectedField = 11;
inline constexpr int PairScrollTrack = 12;
inline constexpr int PairScrollSlider = 13;
inline constexpr int PairScrollArrows = 14;
inline constexpr int PairBlock = 15;
inline constexpr int PairMarker = 16;
inline constexpr int PairListItem = 17;
inline constexpr int PairListAltFrame = 18;
inline constexpr int PairListAltHeader = 19;
inline constexpr int PairListBar = 20;
inline constexpr int PairListProtected = 21;
inline constexpr int PairListMarked = 22;
inline constexpr int PairListMarkedBar = 23;
inline constexpr int PairListMore = 24;
inline constexpr int PairMemoField = 29;
inline constexpr int PairPointer = 30;
inline constexpr int WindowColourPairs = 31;

// DialogColourSet: 11 pairs.
inline constexpr int DlgPairHotLetter = 0;
inline constexpr int DlgPairButton = 1;
inline constexpr int DlgPairDefaultButton = 2;
inline constexpr int DlgPairFocusedButton = 3;
inline constexpr int DlgPairButtonHotLetter = 4;
inline constexpr int DlgPairCheckItem = 5;
inline constexpr int DlgPairButtonShadow = 6;
inline constexpr int DlgPairFocusedCheckItem = 7;
inline constexpr int DlgPairClusterTitle = 8;
inline constexpr int DlgPairStaticText = 9;
inline constexpr int DlgPairSpare = 10;
inline constexpr int DialogColourPairs = 11;

using WindowColourSet = std::array<std::uint8_t, 2 * WindowColourPairs>;
using DialogColourSet = std::array<std::uint8_t, 2 * DialogColourPairs>;

// The colour byte (2k) and the monochrome byte (2k + 1) of pair k.
template <std::size_t N>
constexpr std::uint8_t& ColourByte(std::array<std::uint8_t, N>& set, int pair) {
  return set[static_cast<std::size_t>(pair) * 2];
}
template <std::size_t N>
constexpr std::uint8_t ColourByte(const std::array<std::uint8_t, N>& set, int pair) {
  return set[static_cast<std::size_t>(pair) * 2];
}
template <std::size_t N>
constexpr std::uint8_t& MonoByte(std::array<std::uint8_t, N>& set, int pair) {
  return set[static_cast<std::size_t>(pair) * 2 + 1];
}
template <std::size_t N>
constexpr std::uint8_t MonoByte(const std::array<std::uint8_t, N>& set, int pair) {
  return set[static_cast<std::size_t>(pair) * 2 + 1];
}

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
