// The ZIP extraction driver: extracts the members of the open archive that
// match a file-spec list, in directory order, below ArchiveTargetDir.
#pragma once

#include <string_view>

#include "archive/member_patterns.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_records.h"
#include "base/byte_string.h"

namespace archive {

// Reads the directory again with specs and extracts every match. Result in
// ArchiveError: 0, or the code of the first failure.
void ZipExtractMatching(const FileSpecList& specs);
// Extracts the members of list in order, up to the first failure.
void ZipExtractList(const ZipEntryList& list);
// The output path of a stored name (see ArchiveOutputName); false when it
// does not fit whole.
bool ZipOutputName(std::string_view stored, base::PathString& out);
// Extracts one member to outputPath; result in ArchiveError.
void ZipExtractEntry(const ZipCentralHeader& header, std::string_view outputPath);
// The decoder of method 0.
void ZipCopyStored();

}  // namespace archive
