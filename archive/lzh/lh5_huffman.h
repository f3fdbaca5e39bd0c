// The -lh5- compressor's Huffman codes: a tree built from the frequencies,
// code lengths limited to 16 bits, canonical codes left-aligned in 16 bits.
#pragma once

#include <cstdint>

namespace archive {

// Builds the code of n symbols (n <= 510) from freq, which has room for the
// n - 1 inner nodes behind the symbols. Fills len and code for every symbol
// and returns the root: an inner node (n and above) when at least two
// symbols occur, else the one symbol that occurs (code 0, length 0), or 0
// when none does.
int Lh5MakeTree(int n, std::uint16_t* freq, std::uint8_t* len, std::uint16_t* code);

}  // namespace archive
