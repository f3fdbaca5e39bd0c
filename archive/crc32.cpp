#include "archive/crc32.h"

#include <cstring>

namespace archive {
namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so eight bytes
// are processed with eight independent look-ups (slicing by eight). The
// result equals the byte-at-a-time update with table 0.
struct SlicedTables {
  std::uint32_t t[8][256];
  SlicedTables() {
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i) {
      for (int k = 1; k < 8; ++k) t[k][i] = t[0][t[k - 1][i] & 0xFF] ^ (t[k - 1][i] >> 8);
    }
  }
};

const SlicedTables& Tables() {
  static const SlicedTables tables;
  return tables;
}

}  // namespace

const std::array<std::uint32_t, 256>& Crc32Table() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> a{};
    std::memcpy(a.data(), Tables().t[0], sizeof(Tables().t[0]));
    return a;
  }();
  return table;
}

void Crc32Update(std::uint32_t& crc, const void* buffer, std::size_t count) {
  const auto& t = Tables().t;
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  std::uint32_t c = crc;
  while (count >= 8) {
    // Little-endian assembly keeps the result independent of the host order.
    std::uint32_t lo = c ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24);
    std::uint32_t hi = std::uint32_t(p[4]) | std::uint32_t(p[5]) << 8 | std::uint32_t(p[6]) << 16 |
                       std::uint32_t(p[7]) << 24;
    c = t[7][lo & 0xFF] ^ t[6][(lo >> 8) & 0xFF] ^ t[5][(lo >> 16) & 0xFF] ^ t[4][lo >> 24] ^
        t[3][hi & 0xFF] ^ t[2][(hi >> 8) & 0xFF] ^ t[1][(hi >> 16) & 0xFF] ^ t[0][hi >> 24];
    p += 8;
    count -= 8;
  }
  while (count--) c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  crc = c;
}

}  // namespace archive
