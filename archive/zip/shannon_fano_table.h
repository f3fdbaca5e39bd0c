// Decoding a Shannon-Fano tree by table: the next bits of the member pick
// the value and its length at once, with the rule of SfDecode (the first
// entry in sorted order whose code equals the bits read, shortest codes
// first; after maxLength bits without a match, 0). Codes longer than the
// table's bits are matched length by length on the bits at hand, and near
// the end of the input buffer the bits are read one at a time, so that the
// same bits are consumed with the same reads.
#pragma once

#include <cstdint>

#include "archive/zip/shannon_fano.h"
#include "archive/zip/zip_member_stream.h"

namespace archive {

inline constexpr unsigned kSfTableBits = 10;

struct SfTable {
  // By the next kSfTableBits bits, first bit lowest: the value in the low
  // byte and the bits it takes above it; 0 when the code is longer.
  std::uint16_t entry[1u << kSfTableBits];
  // Per bit length: the last entry's code in reading order, and whether the
  // run of that length can match at all.
  std::uint16_t lastCode[kSfMaxBits + 1];
  bool usable[kSfMaxBits + 1];
};

// Fills the table of a tree that SfBuildTree made ready.
void SfMakeTable(const SfTree& tree, SfTable& table);

// The match of exactly len bits, `read` holding them in reading order from
// bit 15 down; false when no entry of that length matches.
inline bool SfMatchAt(const SfTree& tree, const SfTable& table, std::uint16_t read, unsigned len,
                      std::uint8_t& value) {
  if (!table.usable[len]) return false;
  const std::uint16_t end = tree.runEnd[len];
  const std::uint32_t size = static_cast<std::uint32_t>(end - tree.runStart[len]);
  const unsigned stepBits = 16 - len;
  std::uint32_t t = ((static_cast<std::uint32_t>(read) - table.lastCode[len]) & 0xFFFF) >> stepBits;
  if (t >= size) return false;
  // Codes repeat every 2^len entries of a run; the first entry in sorted
  // order is the one furthest back from the run's end.
  t += ((size - 1 - t) >> len) << len;
  value = tree.entry[end - 1 - t].value;
  return true;
}

// The value of the code in the next bits (bit 0 first, at least
// maxLength of them); len gets the bits it takes.
std::uint8_t SfMatchBits(const SfTree& tree, const SfTable& table, std::uint64_t bits,
                         unsigned& len);

// Reads one code bit by bit, as SfDecode does.
std::uint8_t SfDecodeByBits(const SfTree& tree, const SfTable& table, ZipMemberStream& in);

// Inlined into the decoders' loops: a call per code costs as much as the
// look-up.
[[gnu::always_inline]] inline std::uint8_t SfDecode(const SfTree& tree, const SfTable& table,
                                                    ZipMemberStream& in) {
  const unsigned ready = in.Ready();
  const std::uint16_t e = table.entry[in.Window() & ((1u << kSfTableBits) - 1)];
  const unsigned len = e >> 8;
  if (len != 0 && len <= ready) {
    in.Skip(len);
    return static_cast<std::uint8_t>(e);
  }
  if (ready >= tree.maxLength) {
    unsigned n = 0;
    const std::uint8_t v = SfMatchBits(tree, table, in.Window(), n);
    in.Skip(n);
    return v;
  }
  return SfDecodeByBits(tree, table, in);
}

}  // namespace archive
