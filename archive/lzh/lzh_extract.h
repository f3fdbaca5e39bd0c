// The LZH extraction driver: extracts the members of an entry list below
// ArchiveTargetDir, -lh0- by copying, -lh1- through its decoder and -lh5-
// through LzhExtractLh5, each checked against its CRC-16 and stamped with its
// stored date and time. Results in ArchiveError.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive/lzh/lzh_entry_list.h"
#include "archive/member_patterns.h"
#include "base/byte_string.h"

namespace archive {

// Reads the open archive's headers again into a private list filtered by
// specs, extracts every member of it and frees it.
void LzhExtractMatching(const FileSpecList& specs);
// Extracts the members in list order; the run ends at the first member that
// leaves a nonzero ArchiveError.
void LzhExtractList(LzhEntryList& list);

// The output path of a member, below ArchiveTargetDir. False when it does
// not fit in 79 characters (or the bare name in 64); path is then empty.
bool LzhOutputName(std::string_view name, base::PathString& path);

// Extracts one -lh0- or -lh1- member.
void LzhExtractLh0Lh1(LzhEntry& node, const base::PathString& outputPath);
// Copies size stored bytes from the archive to the output.
void LzhCopyStored(std::int32_t size);

}  // namespace archive
