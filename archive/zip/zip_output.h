// The output side of a member's extraction: the 8193-byte output ring that
// is written to the file, run through the CRC-32 and reported to the
// progress handler each time it fills. Module state, one record (ZipOut).
//
// Invariant for every method that writes through ZipPutByte: ZipOutFill
// equals ZipOutTotal modulo 8193, so output byte T lies at position
// T mod 8193 and stays there until 8193 further bytes are produced; writing
// the buffer out does not clear it. The byte produced d bytes before the
// next one (1 <= d <= 8193, d <= ZipOutTotal) is at
// (ZipOutTotal - d) mod 8193.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dos/file.h"

namespace archive {

inline constexpr std::size_t ZipOutBufSize = 8193;

struct ZipOutput {
  dos::File file;
  std::uint8_t* buf = nullptr;
  std::uint16_t fill = 0;
  std::int64_t total = 0;          // bytes produced for the member so far
  std::uint32_t crc = 0xFFFFFFFF;  // running CRC-32 of the bytes written
  // The member produced more than its declared uncompressed size: what it
  // declared is kept, the rest is dropped, and ArchiveError is 19962 so
  // that the decoding stops.
  bool overrun = false;
};

extern ZipOutput ZipOut;

// The fields by the names the decoders use.
inline constexpr dos::File& ZipOutFile = ZipOut.file;
inline constexpr std::uint8_t*& ZipOutBuf = ZipOut.buf;
inline constexpr std::uint16_t& ZipOutFill = ZipOut.fill;
inline constexpr std::int64_t& ZipOutTotal = ZipOut.total;
inline constexpr std::uint32_t& ZipCrc = ZipOut.crc;

// Empties the counts, the CRC and the overrun flag for a new member.
void ZipResetOutput();

// How many of n further bytes fit in the member's declared size; fewer
// than n is an overrun (see ZipOutput::overrun).
std::size_t ZipOutRoom(std::size_t n);

// A count as the progress handler takes it: at most 0x7FFFFFFF.
inline std::int32_t ZipProgressCount(std::int64_t n) {
  return n > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<std::int32_t>(n);
}

// Stores one byte; a full buffer is flushed.
void ZipPutByte(std::uint8_t b);

// Stores n bytes as n calls of ZipPutByte would, but stops after a flush
// that leaves an error in ArchiveError.
void ZipPutBytes(const std::uint8_t* p, std::size_t n);

// Runs the buffered bytes through the CRC, writes them, empties the fill
// count and reports progress. An error stops the input at its next refill.
void ZipFlushOutput();

}  // namespace archive
