// CRC-16/ARC (reflected polynomial 0xA001, initial value 0, no final
// inversion) over whole blocks, eight bytes per step. Gives the same value
// as the byte-at-a-time table walk over the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace archive {

std::uint16_t Crc16Sliced(std::uint16_t crc, const std::uint8_t* data, std::size_t count);

}  // namespace archive
