// The member's compressed bits and its output, as the older ZIP methods
// (shrink, reduce, implode) see them. The extraction driver hands its
// readers and its output ring to the decoders through this interface; the
// decoders keep no window of their own.
#pragma once

#include <cstdint>

#include "archive/archive_error.h"

namespace archive {

// Output byte T of a member (counting from 0) stays at position T mod 8193
// of the ring until 8193 further bytes have been produced.
inline constexpr std::int32_t kZipRingSize = 8193;

// Codes the decoders leave besides 0.
inline constexpr std::uint16_t kOldMethodNoMemory = ErrNoMemory;
inline constexpr std::uint16_t kOldMethodBadData = ErrBadArchiveData;

class OldMethodStream {
 public:
  virtual ~OldMethodStream() = default;
  // The next count (1 to 16) bits of the compressed data, least significant
  // bit first, as the low bits of the result.
  virtual std::uint16_t GetBits(std::uint8_t count) = 0;
  // True once the compressed data are used up, or after a read or write
  // failure or a cancellation.
  virtual bool InputEnded() const = 0;
  // Appends one byte to the output (and to the ring).
  virtual void PutByte(std::uint8_t byte) = 0;
  // The ring of kZipRingSize bytes of recent output.
  virtual const std::uint8_t* Ring() const = 0;
  // The number of bytes produced for the member so far.
  virtual std::int32_t OutTotal() const = 0;
};

// Outputs length bytes copied from distance bytes back (1 to 8193), byte by
// byte, so that a copy may overlap its own output. Bytes before the start of
// the output are 0.
void CopyBackReference(OldMethodStream& stream, std::int32_t distance, std::int32_t length);

}  // namespace archive
