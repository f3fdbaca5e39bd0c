// The input side of a member's extraction: the 4096-byte input buffer over
// the member's compressed data and the byte and bit readers the decoders
// use. Module state, reset by the extraction driver for every member.
#pragma once

#include <cstddef>
#include <cstdint>

namespace archive {

inline constexpr std::size_t ZipInBufSize = 4096;

extern std::uint8_t* ZipInBuf;
extern std::uint16_t
    ZipInCapacity;  // bytes one refill may read: 4096 (the Deflate decoder uses a larger block)
extern std::uint16_t ZipInPos;      // 1-based position of the next unread byte; 4097 when empty
extern std::uint16_t ZipInCount;    // bytes the last read put into the buffer
extern std::int32_t ZipPackedLeft;  // compressed bytes not yet read from the archive
extern bool ZipInputEnd;            // the data is used up or a read failed
extern std::uint8_t ZipInByte;      // the byte fetched last
extern std::uint8_t ZipBitsLeft;    // bits of ZipInByte not yet handed out (0..8)

// Resets the input state for a member of `packed` compressed bytes.
void ZipResetInput(std::int32_t packed);

// Reads the next chunk of compressed data (up to 4096 bytes) into the
// buffer; the next unread byte is then its first. False, with
// ZipInputEnd set, when no byte is left or the read failed (the read's code
// is in ArchiveError; data that ends before the stored compressed size is
// reached gives 100).
bool ZipFillInput();

// Leaves the next compressed byte in ZipInByte. At the end of the data the
// last byte stays and ZipInputEnd is set.
void ZipNextByte();

// The next count (1..16) bits, least significant first.
std::uint16_t ZipGetBits(std::uint8_t count);

}  // namespace archive
