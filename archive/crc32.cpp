#include "archive/crc32.h"

#include <cstring>

namespace archive {
namespace {

// Table k gives the CRC of a byte followed by k zero bytes, so sixteen
// bytes are processed with sixteen independent look-ups (slicing by 16).
// The result equals the byte-at-a-time update with table 0.
constexpr int kSlices = 16;
struct SlicedTables {
  std::uint32_t t[kSlices][256];
  SlicedTables() {
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (std::uint32_t i = 0; i < 256; ++i) {
      for (int k = 1; k < kSlices; ++k) t[k][i] = t[0][t[k - 1][i] & 0xFF] ^ (t[k - 1][i] >> 8);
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
  auto le32 = [](const std::uint8_t* q) {
    return std::uint32_t(q[0]) | std::uint32_t(q[1]) << 8 | std::uint32_t(q[2]) << 16 | std::uint32_t(q[3]) << 24;
  };
  while (count >= 16) {
    // Little-endian assembly keeps the result independent of the host order.
    const std::uint32_t a = c ^ le32(p);
    const std::uint32_t b = le32(p + 4);
    const std::uint32_t d = le32(p + 8);
    const std::uint32_t e = le32(p + 12);
    c = t[15][a & 0xFF] ^ t[14][(a >> 8) & 0xFF] ^ t[13][(a >> 16) & 0xFF] ^ t[12][a >> 24] ^
        t[11][b & 0xFF] ^ t[10][(b >> 8) & 0xFF] ^ t[9][(b >> 16) & 0xFF] ^ t[8][b >> 24] ^
        t[7][d & 0xFF] ^ t[6][(d >> 8) & 0xFF] ^ t[5][(d >> 16) & 0xFF] ^ t[4][d >> 24] ^
        t[3][e & 0xFF] ^ t[2][(e >> 8) & 0xFF] ^ t[1][(e >> 16) & 0xFF] ^ t[0][e >> 24];
    p += 16;
    count -= 16;
  }
  while (count--) c = t[0][(c ^ *p++) & 0xFF] ^ (c >> 8);
  crc = c;
}

}  // namespace archive
