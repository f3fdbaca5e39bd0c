// The -lh5- decoder: static-Huffman blocks over an 8192-byte dictionary,
// expanded into a 16384-byte ring that goes out in whole slices.
#pragma once

#include <cstdint>

#include "archive/lzh/lh5_io.h"

namespace archive {

// Decodes one member. Preconditions: Lh5AllocWork(0) succeeded;
// Lh5OutputLeft and Lh5OriginalSize are the original size, Lh5PackedLeft the
// packed size, Lh5InPos = 1, Lh5InCount = 0, Lh5InEnd off; io reads the
// member's packed bytes (from the first) and writes the output. Afterwards
// ArchiveError is 0 exactly when the whole original size was produced and
// written, Lh5Crc is the CRC-16 of the bytes written; an early end leaves
// 9964 (damaged data), 2926 (cancelled), 101 (short write) or the I/O code of
// a failed read.
void Lh5Decode(Lh5Io& io);

}  // namespace archive
