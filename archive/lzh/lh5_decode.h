// The -lh5- side of the LZH extraction. The driver calls LzhExtractLh5 for
// every member whose method character is '5'.
#pragma once

#include "archive/lzh/lzh_entry_list.h"
#include "base/byte_string.h"

namespace archive {

// Extracts one -lh5- member to outputPath (at most 79 characters): checks
// the method id, creates the output file, decodes, checks the CRC-16 and the
// written size, and stamps the file with the stored date, time and
// attribute. Leaves its result in ArchiveError: 0, 8, an I/O or creation
// code, 9960 for an id other than "-lh5-" (no file), 9964 damaged data, 2926
// cancelled, 101 a short write or a written size other than the original
// (the file erased), or 9962 for a CRC-16 mismatch (the file stays).
void LzhExtractLh5(LzhEntry& node, const base::PathString& outputPath);

// Decodes the member at LzhArchiveFile's position into LzhOutputFile, with
// the counters set as for Lh5Decode(Lh5Io&); progress goes to the LZH
// progress handler when one was set as the run began.
void Lh5Decode();

}  // namespace archive
