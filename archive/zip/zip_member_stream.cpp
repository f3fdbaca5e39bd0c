#include "archive/zip/zip_member_stream.h"

#include <algorithm>

namespace archive {

ZipMemberStream::~ZipMemberStream() {
  // Whole unused bytes go back to the buffer, the rest of a byte to the
  // byte reader. After the end the store may hold bits the buffer never
  // had; nothing reads on then.
  if (ZipInputEnd) return;
  const unsigned bytes = std::min<unsigned>(ready_ / 8, ZipInPos - 1u);
  ZipInPos = static_cast<std::uint16_t>(ZipInPos - bytes);
  ZipBitsLeft = static_cast<std::uint8_t>(std::min(ready_ - bytes * 8, 8u));
  ZipInByte = static_cast<std::uint8_t>(bits_ & ((1u << ZipBitsLeft) - 1));
}

void ZipMemberStream::Want(unsigned count) {
  Take();
  while (ready_ < count) {
    // The buffer is used up: the byte reader reads on or marks the end
    // (leaving a zero byte), as it would for ZipGetBits.
    ZipInByte = 0;
    ZipNextByte();
    bits_ |= std::uint64_t{ZipInByte} << ready_;
    ready_ += 8;
    ZipInByte = 0;
    Take();
  }
}

void ZipMemberStream::CopyBackRuns(std::int32_t distance, std::int32_t length) {
  std::int32_t source = OutTotal() - distance;
  // Before the start of the output the source counts up towards 0.
  for (; length > 0 && source < 0; --length, ++source) PutByte(0);
  constexpr auto kRing = static_cast<std::int32_t>(ZipOutBufSize);
  std::int32_t from = source % kRing;
  while (length > 0) {
    // A run stays within the ring on both sides, stops where the ring is
    // written out and where the member's size is reached, and copies no
    // byte it writes itself.
    std::int64_t run = std::min<std::int64_t>(
        {length, kRing - from, kRing - ZipOutFill, distance, limit_ - ZipOutTotal});
    if (run <= 1) {
      PutByte(ZipOutBuf[from]);
      run = 1;
    } else {
      CopyRun(ZipOutBuf + ZipOutFill, ZipOutBuf + from, static_cast<std::size_t>(run));
      ZipOutFill = static_cast<std::uint16_t>(ZipOutFill + run);
      ZipOutTotal += run;
      if (ZipOutFill == ZipOutBufSize) ZipFlushOutput();
    }
    length -= static_cast<std::int32_t>(run);
    from += static_cast<std::int32_t>(run);
    if (from >= kRing) from -= kRing;
  }
}

}  // namespace archive
