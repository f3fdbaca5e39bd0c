// The kit's construction status: 0 after a window or control was built,
// 8 when memory ran out, 8100 for bad coordinates. Every constructor sets
// it afresh.
#pragma once

#include <cstdint>

namespace kit {

// Construction status (InitStatus, RawError)
inline constexpr std::uint16_t InitOk = 0;
inline constexpr std::uint16_t InitOutOfMemory = 8;
inline constexpr std::uint16_t InitBadCoords = 8100;

std::uint16_t InitStatus();
void SetInitStatus(std::uint16_t status);

}  // namespace kit
