// Decoder of reduced members (compression factors 1 to 4): characters coded
// through per-character follower sets, then runs expanded from the byte
// 0x90 and back-references into the recent output.
#pragma once

#include <cstdint>

#include "archive/zip/zip_old_stream.h"

namespace archive {

// Decodes until the input ends or size bytes have been produced (a copy is
// always made whole). Takes the follower sets from the checked heap and gives
// them back before it returns. Returns 0; 8 when the sets cannot be had; 9964
// for a follower count above 32.
std::uint16_t UnreduceStream(OldMethodStream& in, std::uint8_t factor, std::int32_t size);

}  // namespace archive
