// Output files of the extraction drivers: created empty for writing, with
// the missing directories of the path made one level at a time when the
// keep-paths option is set.
#pragma once

#include <string_view>

#include "dos/file.h"

namespace archive {

// Binds file to name (cut to 79) and creates it. The result is only in
// ArchiveError: 0 when the file is open, else the I/O code of the last
// creation or directory attempt. Directories made on the way stay.
void ArchiveCreateOutputFile(dos::File& file, std::string_view name);

// Makes every level of the directory path dir (ending in '\' or not) the
// way ArchiveCreateOutputFile makes them, for directory members. Leaves 0
// in ArchiveError when the directory exists afterwards, else an I/O code
// (never 3: a level that cannot be made gives 5).
void ArchiveMakeOutputDirectory(std::string_view dir);

}  // namespace archive
