// Decoder of shrunk members: LZW with codes of 9 to 13 bits, the code 256
// followed by a sub-code 1 (one bit more per code) or 2 (partial clear).
#pragma once

#include <cstdint>

#include "archive/zip/zip_old_stream.h"

namespace archive {

// Decodes the member until its compressed data are used up (a code whose
// bits run past the end is dropped). Takes its three tables from the checked
// heap and gives them back before it returns. Returns 0; 8 when a table
// cannot be had; 9964 for a code size beyond 13 bits, a string longer than
// the stack, or a code outside the tables.
std::uint16_t UnshrinkStream(OldMethodStream& in);
// The same over the driver's member.
class ZipMemberStream;
std::uint16_t UnshrinkStream(ZipMemberStream& in);

}  // namespace archive
