// Decoders of the older ZIP methods: 1 shrunk, 2 to 5 reduced, 6 imploded.
// ZipExtractEntry calls them after the output file is made and the archive
// stands at the member's data. They read through ZipGetBits, write through
// ZipPutByte, take back-references from the 8193-byte output ring
// (zip_output.h) and read the member's method, flags and uncompressed size
// from ZipCurrentHeader. The result is in ArchiveError: 0, 8 when a table
// cannot be had, 9964 for data that would leave the tables, or the code the
// buffers left (a read, write or cancel code is never replaced).
#pragma once

namespace archive {

void ZipUnshrink();
void ZipUnreduce();
void ZipExplode();

}  // namespace archive
