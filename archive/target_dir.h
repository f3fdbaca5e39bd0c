// The directory the engine puts in front of every output name.
#pragma once

#include <string_view>

#include "base/byte_string.h"

namespace archive {

// Empty, or ending in '\' or ':' unless it was cut at 79 characters.
extern base::PathString ArchiveTargetDir;

// Stores dir (at most 79 characters) and appends '\' unless it is empty or
// already ends in ':' or '\'; the result is cut to 79 characters again.
void ArchiveSetTargetDir(std::string_view dir);

}  // namespace archive
