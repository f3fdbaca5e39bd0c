// The -lh5- side of the LZH extraction. The driver calls LzhExtractLh5 for
// every member whose method character is '5'.
//
// lh5_decode_stub.cpp holds a stand-in definition that refuses every such
// member with 9960 and makes no output file; it is deleted when the -lh5-
// decoder lands with its own definition of LzhExtractLh5.
#pragma once

#include "archive/lzh_entry_list.h"
#include "base/byte_string.h"

namespace archive {

// Extracts one -lh5- member to outputPath (at most 79 characters): checks
// the method id, creates the output file, decodes, checks the CRC-16 and the
// written size, and stamps the file. Leaves its result in ArchiveError.
void LzhExtractLh5(LzhEntry& node, const base::PathString& outputPath);

}  // namespace archive
