// CRC-16 of LZH member data: reflected polynomial 0xA001, initial value 0,
// no final inversion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace archive {

namespace lzh_crc_detail {
constexpr std::array<std::uint16_t, 256> MakeCrcTable() {
  std::array<std::uint16_t, 256> t{};
  for (unsigned i = 0; i < 256; ++i) {
    std::uint16_t c = static_cast<std::uint16_t>(i);
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? static_cast<std::uint16_t>((c >> 1) ^ 0xA001) : c >> 1;
    t[i] = c;
  }
  return t;
}
}  // namespace lzh_crc_detail

// The 256-entry table: entry 1 is 0xC0C1, entry 255 is 0x4040.
inline constexpr std::array<std::uint16_t, 256> LzhCrcTable = lzh_crc_detail::MakeCrcTable();

// One byte: table[(crc XOR b) AND 0xFF] XOR (crc >> 8).
inline std::uint16_t LzhCrcByte(std::uint16_t crc, std::uint8_t b) {
  return static_cast<std::uint16_t>(LzhCrcTable[(crc ^ b) & 0xFF] ^ (crc >> 8));
}

// The CRC over n bytes, continuing from crc. Folds 64 bytes at a time by
// carry-less multiplication where the processor has it, else runs eight
// bytes at a time through sliced tables; the result is that of the byte
// rule above.
std::uint16_t LzhCrcUpdate(std::uint16_t crc, const void* data, std::size_t n);

}  // namespace archive
