#include "archive/zip/zip_input.h"

#include <algorithm>

#include "archive/archive_error.h"
#include "archive/zip/zip_directory.h"

namespace archive {

ZipInput ZipIn;

void ZipResetInput(std::int32_t packed) {
  ZipIn = ZipInput{.block = ZipIn.block, .packedLeft = packed};
}

bool ZipFillInput() {
  if (ZipPackedLeft <= 0) {
    ZipInputEnd = true;
    ZipInPos = static_cast<std::uint16_t>(ZipInCount + 1);
    return false;
  }
  std::size_t want =
      std::min<std::size_t>(static_cast<std::size_t>(ZipPackedLeft), ZipIn.block.capacity);
  std::size_t got = 0;
  ArchiveError = ZipFile.Read(ZipInBuf, want, got);
  ZipInCount = static_cast<std::uint16_t>(got);
  ZipPackedLeft -= static_cast<std::int32_t>(got);
  ZipInPos = 1;
  if (ArchiveError == 0 && got == 0) {
    // The archive ends before the member's data does.
    ArchiveError = ErrShortRead;
    ZipPackedLeft = 0;
  }
  ZipInputEnd = ArchiveError != 0;
  return !ZipInputEnd;
}

void ZipNextByte() {
  if (ZipInPos <= ZipInCount) {
    ZipInByte = ZipInBuf[ZipInPos - 1];
    ++ZipInPos;
    return;
  }
  if (ZipPackedLeft <= 0) {
    ZipInputEnd = true;
    ZipInPos = static_cast<std::uint16_t>(ZipInCount + 1);
    return;
  }
  if (!ZipFillInput()) return;
  ZipInByte = ZipInBuf[0];
  ZipInPos = 2;
}

std::uint16_t ZipGetBits(std::uint8_t count) {
  std::uint32_t result = 0;
  unsigned shift = 0;
  for (;;) {
    if (ZipBitsLeft == 0) {
      ZipNextByte();
      ZipBitsLeft = 8;
    }
    if (count < ZipBitsLeft) {
      result |= static_cast<std::uint32_t>(ZipInByte & ((1u << count) - 1)) << shift;
      ZipInByte = static_cast<std::uint8_t>(ZipInByte >> count);
      ZipBitsLeft = static_cast<std::uint8_t>(ZipBitsLeft - count);
      return static_cast<std::uint16_t>(result);
    }
    if (count == ZipBitsLeft) {
      result |= static_cast<std::uint32_t>(ZipInByte) << shift;
      ZipInByte = 0;
      ZipBitsLeft = 0;
      return static_cast<std::uint16_t>(result);
    }
    // More bits wanted than held: take them all and go on with the next byte.
    result |= static_cast<std::uint32_t>(ZipInByte) << shift;
    shift += ZipBitsLeft;
    count = static_cast<std::uint8_t>(count - ZipBitsLeft);
    ZipInByte = 0;
    ZipBitsLeft = 0;
  }
}

}  // namespace archive
