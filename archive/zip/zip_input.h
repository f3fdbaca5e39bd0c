// The input side of a member's extraction: the 4096-byte input buffer over
// the member's compressed data and the byte and bit readers the decoders
// use. Module state, one record (ZipIn), reset by the extraction driver for
// every member.
#pragma once

#include <cstddef>
#include <cstdint>

namespace archive {

inline constexpr std::size_t ZipInBufSize = 4096;

// Where a refill puts the compressed bytes and how many it may read at
// most: the member's 4096-byte buffer, or the Deflate decoder's own block.
struct ZipInBlock {
  std::uint8_t* buf = nullptr;
  std::uint16_t capacity = ZipInBufSize;
};

struct ZipInput {
  ZipInBlock block;
  // 1-based position of the next unread byte; 4097 when empty.
  std::uint16_t pos = ZipInBufSize + 1;
  std::uint16_t count = 0;      // bytes the last read put into the buffer
  std::int32_t packedLeft = 0;  // compressed bytes not yet read from the archive
  bool end = false;             // the data is used up or a read failed
  std::uint8_t byte = 0;        // the byte fetched last
  std::uint8_t bitsLeft = 0;    // bits of byte not yet handed out (0..8)
};

extern ZipInput ZipIn;

// The fields by the names the decoders use.
inline constexpr std::uint8_t*& ZipInBuf = ZipIn.block.buf;
inline constexpr std::uint16_t& ZipInPos = ZipIn.pos;
inline constexpr std::uint16_t& ZipInCount = ZipIn.count;
inline constexpr std::int32_t& ZipPackedLeft = ZipIn.packedLeft;
inline constexpr bool& ZipInputEnd = ZipIn.end;
inline constexpr std::uint8_t& ZipInByte = ZipIn.byte;
inline constexpr std::uint8_t& ZipBitsLeft = ZipIn.bitsLeft;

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
