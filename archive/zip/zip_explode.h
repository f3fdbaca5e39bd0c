// Decoder of imploded members: literals (plain or through a Shannon-Fano
// tree) and matches whose length and distance come through two more trees,
// with a 4K or an 8K dictionary.
#pragma once

#include <cstdint>

#include "archive/zip/zip_old_stream.h"

namespace archive {

// General-purpose flag bits of an imploded member.
inline constexpr std::uint16_t kImplode8KDictionary = 0x0002;
inline constexpr std::uint16_t kImplodeLiteralTree = 0x0004;

// Decodes until the input ends or size bytes have been produced (a match is
// always copied whole). Takes its trees from the checked heap and gives them
// back before it returns. Returns 0; 8 when a tree cannot be had; 9964 for a
// length table that fills more entries than its tree has.
std::uint16_t ExplodeStream(OldMethodStream& in, std::uint16_t flags, std::int32_t size);
// The same over the driver's member, its trees decoded by table.
class ZipMemberStream;
std::uint16_t ExplodeStream(ZipMemberStream& in, std::uint16_t flags, std::int32_t size);

}  // namespace archive
