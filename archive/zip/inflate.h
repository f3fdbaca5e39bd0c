// The Deflate decoder (method 8): decodes the member's Deflate stream with
// its own 32768-byte window and hands every byte to the output ring.
#pragma once

namespace archive {

// Decodes the whole member. Result in ArchiveError: 0, 8 (no memory), 9964
// (the stream breaks the format, or ends before its final block), or the
// code left by the input and output routines.
void ZipInflate();

}  // namespace archive
