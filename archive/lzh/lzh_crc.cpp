#include "archive/lzh/lzh_crc.h"

namespace archive {

namespace {

// Slice k advances the CRC of a byte by k further zero bytes.
struct SlicedTables {
  std::uint16_t t[8][256];
  constexpr SlicedTables() : t{} {
    for (unsigned i = 0; i < 256; ++i) t[0][i] = LzhCrcTable[i];
    for (int k = 1; k < 8; ++k) {
      for (unsigned i = 0; i < 256; ++i) {
        std::uint16_t c = t[k - 1][i];
        t[k][i] = static_cast<std::uint16_t>(LzhCrcTable[c & 0xFF] ^ (c >> 8));
      }
    }
  }
};

constexpr SlicedTables kSliced;

}  // namespace

std::uint16_t LzhCrcUpdate(std::uint16_t crc, const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  const auto& t = kSliced.t;
  std::uint32_t c = crc;
  while (n >= 8) {
    std::uint32_t lo = static_cast<std::uint32_t>(p[0] | (p[1] << 8)) ^ c;
    c = static_cast<std::uint32_t>(t[7][lo & 0xFF] ^ t[6][lo >> 8] ^ t[5][p[2]] ^ t[4][p[3]] ^
                                   t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]]);
    p += 8;
    n -= 8;
  }
  while (n--) c = LzhCrcTable[(c ^ *p++) & 0xFF] ^ (c >> 8);
  return static_cast<std::uint16_t>(c);
}

}  // namespace archive
