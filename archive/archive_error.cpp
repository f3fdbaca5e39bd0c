/*
 * Defines the one shared outcome word, which starts as success.
 */
#include "archive/archive_error.h"

namespace archive {

std::uint16_t ArchiveError = 0;

std::uint16_t GetArchiveError() { return ArchiveError; }

}  // namespace archive
