// Shannon-Fano trees of imploded members: the compressed bit-length table,
// the sorted entries with their codes, and decoding one value.
#pragma once

#include <cstdint>

#include "archive/zip/zip_old_stream.h"

namespace archive {

struct SfEntry {
  std::uint16_t code;      // bit-reversed once the tree is built
  std::uint8_t value;      // the symbol
  std::uint8_t bitLength;  // 1..16; 0 for an entry the length table left out
};
static_assert(sizeof(SfEntry) == 4);

inline constexpr std::uint8_t kSfMaxBits = 16;

// v with its 16 bits in reverse order: the trees' codes are sent from their
// last bit on.
inline std::uint16_t SfReverse16(std::uint16_t v) {
  v = static_cast<std::uint16_t>(((v & 0x5555) << 1) | ((v >> 1) & 0x5555));
  v = static_cast<std::uint16_t>(((v & 0x3333) << 2) | ((v >> 2) & 0x3333));
  v = static_cast<std::uint16_t>(((v & 0x0F0F) << 4) | ((v >> 4) & 0x0F0F));
  return static_cast<std::uint16_t>((v << 8) | (v >> 8));
}

struct SfTree {
  std::uint16_t count = 0;   // 256 for the literal tree, 64 for the others
  SfEntry* entry = nullptr;  // in a heap block of the count and the entries
  // Set by SfBuildTree for SfDecode: the entries of bit length L are
  // entry[runStart[L]] to entry[runEnd[L] - 1]; maxLength is the longest.
  std::uint16_t runStart[kSfMaxBits + 1] = {};
  std::uint16_t runEnd[kSfMaxBits + 1] = {};
  std::uint8_t maxLength = 0;
};

// Takes the block of a tree of count entries (2 + 4 x count bytes) from the
// checked heap; false when the heap refuses. SfGiveBackTree gives it back
// (nothing when there is none).
bool SfTakeTree(SfTree& tree, std::uint16_t count);
void SfGiveBackTree(SfTree& tree);

// Reads one tree from the stream and makes it ready for SfDecode:
// SfReadLengths, SfSortTree, SfGenerateCodes, then every code bit-reversed.
// Returns 0, or 9964 when the length table gives lengths to more entries
// than the tree has.
std::uint16_t SfBuildTree(SfTree& tree, OldMethodStream& in);

// Reads the compressed bit-length table: a count byte, then bytes whose low
// nibble is a bit length - 1 and whose high nibble is a repeat count - 1.
// Every entry gets its own index as its value; entries the table does not
// reach keep bit length 0. Returns 0 or 9964 (see SfBuildTree).
std::uint16_t SfReadLengths(SfTree& tree, OldMethodStream& in);

// Sorts the entries by bit length, then by value, both ascending.
void SfSortTree(SfTree& tree);

// Assigns the codes, from the last entry to the first: each code is the
// previous one plus the increment of the previous bit length.
void SfGenerateCodes(SfTree& tree);

// Reads one code bit by bit and returns its value: the first entry in
// sorted order whose code equals the bits read, the shortest codes first.
// A bit sequence that matches no entry after maxLength bits gives 0.
std::uint8_t SfDecode(const SfTree& tree, OldMethodStream& in);

}  // namespace archive
