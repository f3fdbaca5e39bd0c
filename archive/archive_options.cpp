/*
 * Keeps one shared word of option flags; setting and clearing change just the bits given, and a
 * test needs them all.
 */
#include "archive/archive_options.h"

namespace archive {

std::uint16_t ArchiveOptions = 0;

void ArchiveOptionsSet(std::uint16_t bits) {
  ArchiveOptions = static_cast<std::uint16_t>(ArchiveOptions | bits);
}

void ArchiveOptionsClear(std::uint16_t bits) {
  ArchiveOptions = static_cast<std::uint16_t>(ArchiveOptions & ~bits);
}

bool ArchiveOptionsTest(std::uint16_t bits) { return (ArchiveOptions & bits) == bits; }

}  // namespace archive
