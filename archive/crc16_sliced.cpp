/*
 * Builds eight lookup tables at compile time, then folds eight bytes per step into the running CRC
 * and takes the last 0 to 7 bytes singly.
 */
#include "archive/crc16_sliced.h"

#include <array>

namespace archive {

namespace {

using SliceTables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr SliceTables MakeSliceTables() {
  SliceTables t{};
  for (unsigned b = 0; b < 256; ++b) {
    unsigned crc = b;
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? (crc >> 1) ^ 0xA001u : crc >> 1;
    t[0][b] = static_cast<std::uint16_t>(crc);
  }
  // t[k][b]: the CRC of the byte b followed by k zero bytes.
  for (unsigned b = 0; b < 256; ++b) {
    for (int k = 1; k < 8; ++k) {
      unsigned prev = t[k - 1][b];
      // Runs one more zero byte through the previous entry, so t[0] must be complete first:
      // t[0][1] = 0xC0C1 gives t[1][1] = t[0][0xC1] ^ 0xC0.
      t[k][b] = static_cast<std::uint16_t>(t[0][prev & 0xFF] ^ (prev >> 8));
    }
  }
  return t;
}

constexpr SliceTables kSlices = MakeSliceTables();

}  // namespace

std::uint16_t Crc16Sliced(std::uint16_t crc, const std::uint8_t* data, std::size_t count) {
  unsigned c = crc;
  while (count >= 8) {
    // The 16-bit CRC overlaps just the first two bytes; data[0] has seven bytes after it, hence
    // table 7.
    unsigned lo = (data[0] | (data[1] << 8)) ^ c;
    c = kSlices[7][lo & 0xFF] ^ kSlices[6][lo >> 8] ^ kSlices[5][data[2]] ^ kSlices[4][data[3]] ^
        kSlices[3][data[4]] ^ kSlices[2][data[5]] ^ kSlices[1][data[6]] ^ kSlices[0][data[7]];
    data += 8;
    count -= 8;
  }
  while (count--) c = kSlices[0][(c ^ *data++) & 0xFF] ^ (c >> 8);
  return static_cast<std::uint16_t>(c);
}

}  // namespace archive
