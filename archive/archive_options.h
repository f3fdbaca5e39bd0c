// The option word of the archive engine, set by the caller before an
// operation. Only the two bits below have an effect.
#pragma once

#include <cstdint>

namespace archive {

// Keep the directory stored with each member in its output name and make
// missing directories one level at a time.
inline constexpr std::uint16_t ArcOptKeepPaths = 0x0001;
// Hand the ZIP archive comment to the comment handler.
inline constexpr std::uint16_t ArcOptPassComment = 0x0002;

extern std::uint16_t ArchiveOptions;

void ArchiveOptionsSet(std::uint16_t bits);
void ArchiveOptionsClear(std::uint16_t bits);
// True when every given bit is set (so a test of 0 is true).
bool ArchiveOptionsTest(std::uint16_t bits);

}  // namespace archive
