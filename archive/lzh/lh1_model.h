// The adaptive Huffman model of the -lh1- method: one tree over 314 symbols
// (bytes 0-255 and match lengths 3-60), updated after every symbol. The
// decoder and the -lh1- compressor run the same updates, so both keep the
// same tree symbol by symbol.
#pragma once

#include <cstdint>

namespace archive {

inline constexpr int Lh1SymbolCount = 314;  // 0-255 bytes, 256-313 lengths 3-60
inline constexpr int Lh1NodeCount = 627;    // 2 * 314 - 1
inline constexpr int Lh1Root = 626;
inline constexpr std::uint16_t Lh1RebuildAt = 0x8000;  // root frequency that triggers a rebuild

// Node frequencies in ascending order over nodes 0..626; entry 627 is a
// sentinel 0xFFFF that stops every upward scan.
extern std::uint16_t Lh1Freq[Lh1NodeCount + 1];
// Per node: 627 + s marks the leaf of symbol s; a smaller value c means the
// children are nodes c and c + 1.
extern std::uint16_t Lh1Son[Lh1NodeCount];
// 0..626: the parent of each node (the root's is 0); 627 + s: the leaf of
// symbol s.
extern std::uint16_t Lh1Parent[Lh1NodeCount + Lh1SymbolCount];

// Puts the initial model into the three arrays (the same for every member).
void Lh1LoadTree();
// Counts one occurrence of symbol s, rebuilding first when the root's
// frequency has reached 0x8000.
void Lh1BumpFrequency(int s);
// Halves every leaf frequency and builds the tree afresh.
void Lh1RebuildTree();

}  // namespace archive
