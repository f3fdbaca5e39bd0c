// The -lh1- decoder: LZSS over a 4096-byte window whose literals and match
// lengths are coded with the adaptive Huffman model, and whose match
// positions are coded with a fixed table for their upper 6 bits and 6 plain
// lower bits.
#pragma once

#include <cstdint>

namespace archive {

inline constexpr int Lh1WindowSize = 4096;
inline constexpr int Lh1LongestMatch = 60;
inline constexpr int Lh1ShortestMatch = 3;

// Decodes originalSize bytes of the member whose data starts at the archive
// file's current position and writes them to LzhOutputFile through
// LzhWriteBlock. The model must have been loaded with Lh1LoadTree. Results in
// LzhCrc, LzhBytesWritten and ArchiveError; data that ends before the
// member's last bit gives 100. At most packedSize bytes are read; a stream
// that needs a bit after them is damaged (9964).
void Lh1Decode(std::int32_t originalSize, std::int64_t packedSize = INT64_MAX);

}  // namespace archive
