// Decoders of the older ZIP methods: 1 shrunk, 2 to 5 reduced, 6 imploded.
// ZipExtractEntry calls them after the output file is made and the archive
// stands at the member's data. They read through ZipNextByte/ZipGetBits,
// write through ZipPutByte, take back-references from the 8193-byte output
// ring (zip_output.h) and read the member's method, flags and sizes from
// ZipCurrentHeader. The result is in ArchiveError.
//
// Until the decoders themselves are in place, zip_old_methods_stub.cpp
// defines these three entry points to leave ErrEntryUnknownMethod; the file
// that holds the decoders replaces it (delete the stub then).
#pragma once

namespace archive {

void ZipUnshrink();
void ZipUnreduce();
void ZipExplode();

}  // namespace archive
