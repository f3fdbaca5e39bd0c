// The output-name rule that both extraction drivers share: a member's stored
// name becomes a path below ArchiveTargetDir.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/byte_string.h"

namespace archive {

// The longest name or path the engine keeps whole: a stored name longer
// than this was cut when the directory was read.
inline constexpr std::size_t kArchiveNameLimit = 79;

// Builds the output path of a stored member name with '/' read as '\'.
// With ArcOptKeepPaths clear, only the part after the last '\' or ':' is
// kept; with it set, the stored directories are kept, except that leading
// drive prefixes and separators are dropped (repeatedly, until neither is
// left) and every ".." part is dropped, so that the path stays below the
// target. The result is ArchiveTargetDir followed by that text.
//
// False when the result would have to be cut: a stored name over 79
// characters, a bare name over 64, or a path over 79. A member whose name
// cannot be kept whole is not written under a different name.
bool ArchiveOutputName(std::string_view stored, base::PathString& out);

// True when the stored name names a directory (it ends in '/' or '\').
bool ArchiveIsDirectoryName(std::string_view stored);

}  // namespace archive
