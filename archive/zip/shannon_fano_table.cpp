/*
 * Turns a built tree into a table indexed by the next ten bits, and matches codes bit by bit where
 * that table gives no answer. SfMakeTable has to run first, since both matchers use its lastCode
 * and usable through SfMatchAt. Lengths are tried upward from 1 throughout.
 */
#include "archive/zip/shannon_fano_table.h"

namespace archive {

void SfMakeTable(const SfTree& tree, SfTable& table) {
  for (unsigned len = 0; len <= kSfMaxBits; ++len) {
    table.usable[len] = false;
    table.lastCode[len] = 0;
    if (len == 0 || tree.runStart[len] == tree.runEnd[len]) continue;
    // The codes of a length were given from the run's last entry backwards
    // in steps of 2^(16-len); a last code off that grid matches nothing.
    const std::uint16_t last = SfReverse16(tree.entry[tree.runEnd[len] - 1].code);
    table.lastCode[len] = last;
    table.usable[len] = (last & ((1u << (16 - len)) - 1)) == 0;
  }
  for (unsigned i = 0; i < (1u << kSfTableBits); ++i) {
    std::uint16_t read = 0;
    std::uint16_t e = 0;
    for (unsigned len = 1; len <= tree.maxLength && len <= kSfTableBits; ++len) {
      // For i = 5 the bits come as 1, 0, 1, and read becomes 0x8000, 0x8000, 0xA000.
      read = static_cast<std::uint16_t>(read | ((i >> (len - 1)) & 1u) << (16 - len));
      std::uint8_t value = 0;
      if (SfMatchAt(tree, table, read, len, value)) {
        // Never 0, as len is at least 1: length 3 with value 0 gives 0x0300.
        e = static_cast<std::uint16_t>(len << 8 | value);
        break;
      }
    }
    // Without a match in maxLength bits the value is 0.
    if (e == 0 && tree.maxLength <= kSfTableBits)
      e = static_cast<std::uint16_t>(tree.maxLength << 8);
    table.entry[i] = e;
  }
}

std::uint8_t SfMatchBits(const SfTree& tree, const SfTable& table, std::uint64_t bits,
                         unsigned& len) {
  std::uint16_t read = 0;
  for (len = 1; len <= tree.maxLength; ++len) {
    read = static_cast<std::uint16_t>(read | ((bits >> (len - 1)) & 1u) << (16 - len));
    std::uint8_t value = 0;
    if (SfMatchAt(tree, table, read, len, value)) return value;
  }
  // The loop ended with len at maxLength + 1, and SfDecode skips len bits.
  len = tree.maxLength;
  return 0;
}

std::uint8_t SfDecodeByBits(const SfTree& tree, const SfTable& table, ZipMemberStream& in) {
  std::uint16_t read = 0;
  for (unsigned len = 1; len <= tree.maxLength; ++len) {
    // One bit per length tried, so nothing past the code is consumed.
    read = static_cast<std::uint16_t>(read | in.GetBits(1) << (16 - len));
    std::uint8_t value = 0;
    if (SfMatchAt(tree, table, read, len, value)) return value;
  }
  return 0;
}

}  // namespace archive
