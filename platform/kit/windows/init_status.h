// The kit's construction status: 0 after a window or control was built,
// 8 when memory ran out, 8100 for bad coordinates. Every constructor sets
// it afresh.
#pragma once

#include <cstdint>

namespace kit {

std::uint16_t InitStatus();
void SetInitStatus(std::uint16_t status);

}  // namespace kit
