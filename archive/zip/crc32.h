// The CRC-32 of the ZIP format (reflected polynomial 0xEDB88320). The update
// applies no inversion: the caller starts at 0xFFFFFFFF and complements the
// value at the end.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace archive {

// The standard table of 256 values (entry 1 = 0x77073096).
const std::array<std::uint32_t, 256>& Crc32Table();

// Runs count bytes through the CRC; a count of 0 leaves crc unchanged.
void Crc32Update(std::uint32_t& crc, const void* buffer, std::size_t count);

}  // namespace archive
