// The extraction driver's member as the older methods see it, without a
// virtual call on the decoders' paths: the class is final, so the decoders
// instantiated for it call its inline members directly.
//
// Bits come from a 64-bit store that takes whole words from the input
// buffer. Only bytes already in the buffer are taken ahead; the archive is
// read, and the end of the data noticed, exactly when the byte reader
// (ZipNextByte) would: when a bit is wanted that the buffer does not hold.
// So the same bits are consumed, with the same reads and the same end, as
// through ZipGetBits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "archive/zip/zip_input.h"
#include "archive/zip/zip_member.h"
#include "archive/zip/zip_old_stream.h"
#include "archive/zip/zip_output.h"

namespace archive {

class ZipMemberStream final : public OldMethodStream {
 public:
  // Takes over the bits ZipGetBits left (none at a member's start).
  ZipMemberStream() : bits_(ZipInByte), ready_(ZipBitsLeft) {
    ZipInByte = 0;
    ZipBitsLeft = 0;
  }
  // Gives the bits not used back to the byte reader.
  ~ZipMemberStream() override;

  std::uint16_t GetBits(std::uint8_t count) override {
    if (ready_ < count) Want(count);
    const auto v = static_cast<std::uint16_t>(bits_ & ((1u << count) - 1));
    Skip(count);
    return v;
  }
  bool InputEnded() const override { return ZipInputEnd; }
  void PutByte(std::uint8_t byte) override {
    if (ZipOutTotal < limit_ && ZipOutFill + 1u < ZipOutBufSize) {
      ZipOutBuf[ZipOutFill++] = byte;
      ++ZipOutTotal;
    } else {
      ZipPutByte(byte);
    }
  }
  // Outputs first, then stack[depth - 1] down to stack[0].
  void PutReversed(std::uint8_t first, const std::uint8_t* stack, std::size_t depth) {
    if (ZipOutTotal + static_cast<std::int64_t>(depth) < limit_ &&
        ZipOutFill + depth + 1 < ZipOutBufSize) {
      std::uint8_t* out = ZipOutBuf + ZipOutFill;
      *out++ = first;
      for (std::size_t i = depth; i > 0;) *out++ = stack[--i];
      ZipOutFill = static_cast<std::uint16_t>(ZipOutFill + depth + 1);
      ZipOutTotal += static_cast<std::int64_t>(depth) + 1;
      return;
    }
    PutByte(first);
    while (depth > 0) PutByte(stack[--depth]);
  }
  const std::uint8_t* Ring() const override { return ZipOutBuf; }
  std::int32_t OutTotal() const override { return ZipProgressCount(ZipOutTotal); }

  // Outputs length bytes copied from distance bytes back (1 to 8193), as
  // CopyBackReference does, by runs within the ring.
  void CopyBack(std::int32_t distance, std::int32_t length) {
    // Inlined for the common match, which CopyBackRuns would copy as one
    // run: it starts at or after the output's start, is no longer than its
    // distance, and stays within the ring on both sides and within the
    // member's size. The same run is copied the same way; only the call,
    // the five-way minimum and the loop are saved.
    constexpr auto kRing = static_cast<std::int32_t>(ZipOutBufSize);
    const std::int32_t source = OutTotal() - distance;
    if (source >= 0 && length >= 2 && length <= distance) {
      const std::int32_t from = source % kRing;
      if (from + length <= kRing && ZipOutFill + length <= kRing &&
          ZipOutTotal + length <= limit_) {
        CopyRun(ZipOutBuf + ZipOutFill, ZipOutBuf + from, static_cast<std::size_t>(length));
        ZipOutFill = static_cast<std::uint16_t>(ZipOutFill + length);
        ZipOutTotal += length;
        if (ZipOutFill == ZipOutBufSize) ZipFlushOutput();
        return;
      }
    }
    CopyBackRuns(distance, length);
  }

  // The number of bits to hand without reading the archive (taking what
  // the buffer holds), and those bits, the next one lowest; above them the
  // store holds zeros.
  unsigned Ready() {
    if (ready_ < 56) Take();
    return ready_;
  }
  std::uint64_t Window() const { return bits_; }
  // The bit store for a decoder's loop that keeps it in registers: Lend
  // hands it out, Restore takes it back, and any other call on the stream
  // comes between a Restore and the next Lend.
  void Lend(std::uint64_t& bits, unsigned& ready) const {
    bits = bits_;
    ready = ready_;
  }
  void Restore(std::uint64_t bits, unsigned ready) {
    bits_ = bits;
    ready_ = ready;
  }
  // Drops n bits that Ready counted.
  void Skip(unsigned n) {
    bits_ >>= n;
    ready_ -= n;
  }

 private:
  // Takes whole bytes from the input buffer while the store has room.
  void Take() {
    if (ZipInCount - ZipInPos + 1 >= 8 && ZipInPos <= ZipInCount) {
      std::uint64_t w;
      std::memcpy(&w, ZipInBuf + ZipInPos - 1, 8);
      const unsigned take = (63 - ready_) >> 3;  // 1 to 7 bytes
      bits_ |= (w & ((std::uint64_t{1} << (take * 8)) - 1)) << ready_;
      ZipInPos = static_cast<std::uint16_t>(ZipInPos + take);
      ready_ += take * 8;
      return;
    }
    while (ready_ < 56 && ZipInPos <= ZipInCount) {
      bits_ |= std::uint64_t{ZipInBuf[ZipInPos - 1]} << ready_;
      ++ZipInPos;
      ready_ += 8;
    }
  }
  // Makes count bits ready, reading the archive when the buffer runs out.
  void Want(unsigned count);
  // CopyBack in runs within the ring, for any match.
  void CopyBackRuns(std::int32_t distance, std::int32_t length);

  // memmove of n >= 2 bytes. Short runs, the common ones, are moved by two
  // loads and two stores that may overlap each other, instead of a call:
  // both loads come first, so overlapping ranges move as memmove moves them.
  static void CopyRun(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
    if (n > 16) {
      std::memmove(d, s, n);
    } else if (n >= 8) {
      std::uint64_t a, b;
      std::memcpy(&a, s, 8);
      std::memcpy(&b, s + n - 8, 8);
      std::memcpy(d, &a, 8);
      std::memcpy(d + n - 8, &b, 8);
    } else if (n >= 4) {
      std::uint32_t a, b;
      std::memcpy(&a, s, 4);
      std::memcpy(&b, s + n - 4, 4);
      std::memcpy(d, &a, 4);
      std::memcpy(d + n - 4, &b, 4);
    } else {
      std::uint16_t a;
      std::memcpy(&a, s, 2);
      const std::uint8_t b = s[n - 1];
      std::memcpy(d, &a, 2);
      d[n - 1] = b;
    }
  }

  std::uint64_t bits_;
  unsigned ready_;
  const std::int64_t limit_ = ZipCurrentHeader.uncompressedSize;
};

// The back-reference of either kind of stream.
inline void CopyBack(OldMethodStream& in, std::int32_t distance, std::int32_t length) {
  CopyBackReference(in, distance, length);
}
inline void CopyBack(ZipMemberStream& in, std::int32_t distance, std::int32_t length) {
  in.CopyBack(distance, length);
}

}  // namespace archive
