// The match finder of an -lh1- compressor: binary search trees of the
// positions of a 4096-byte window, one per first byte, ordered by the 60
// bytes that start at each position. Nothing in the engine drives it; a
// compressor would feed the window and insert and delete positions as it
// passes them.
#pragma once

#include <cstdint>

namespace archive {

inline constexpr int kLh1WindowSize = 4096;
inline constexpr int kLh1MaxMatch = 60;
inline constexpr std::uint16_t kLh1None = 4096;

// The window, with room for a string of 60 bytes that starts at its end.
extern std::uint8_t Lh1Text[kLh1WindowSize + kLh1MaxMatch - 1];

// Links of the positions 0-4095, of none (4096) and of the roots 4097-4352.
struct Lh1TreeState {
  std::uint16_t left[kLh1WindowSize + 1 + 256];
  std::uint16_t right[kLh1WindowSize + 1 + 256];
  std::uint16_t parent[kLh1WindowSize + 1];
  std::uint16_t matchLength;
  std::uint16_t matchPosition;  // distance - 1 of the match
};
extern Lh1TreeState Lh1Tree;

// No root has a child and no position a parent.
void Lh1InitTree();
// Inserts position r (0-4095) and leaves the longest match (up to 60 bytes)
// among the positions in the trees in matchLength and matchPosition.
void Lh1InsertNode(std::uint16_t r);
// Removes position p; nothing when p is not in a tree.
void Lh1DeleteNode(std::uint16_t p);

}  // namespace archive
