// The -lh5- compressor: the input through an 8192-byte dictionary into the
// static-Huffman block stream that the -lh5- decoder reads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "archive/lzh/lh5_io.h"

namespace archive {

// The packed bytes go out through LzhOutBuffer, one 4096-byte block write at
// a time; Lh5PackOutPos is the 1-based fill position. What is left in the
// buffer when compression ends (fewer than 4096 bytes) is the caller's.
extern std::size_t Lh5PackOutPos;

// Appends a byte to the output buffer; after its 4096th byte the buffer is
// written in one block and the fill position starts again at 1. A failed or
// short write leaves its I/O code or 101 in ArchiveError.
void LzhPutByte(Lh5Io& out, std::uint8_t b);

// Compresses everything io.Read delivers into io.Write. Preconditions:
// Lh5AllocWork in encode mode; LzhOutBuffer holds 4096 bytes and
// Lh5PackOutPos is 1; Lh5PackedLeft is the most packed bytes allowed and
// Lh5OriginalSize the input size (the progress total). Afterwards Lh5Crc is
// the CRC-16 of the input, Lh5Unpackable tells that the packed form did not
// fit the budget, and ArchiveError is 0, 2926 (cancelled by the progress
// handler), or the I/O code of a failed read or write (101 for a short one),
// which ends compression at once.
void Lh5Encode(Lh5Io& io);

}  // namespace archive
