#include "archive/zip/zip_output.h"

#include <algorithm>
#include <cstring>

#include "archive/archive_error.h"
#include "archive/zip/crc32.h"
#include "archive/zip/zip_handlers.h"
#include "archive/zip/zip_input.h"
#include "archive/zip/zip_member.h"

namespace archive {

ZipOutput ZipOut;

void ZipResetOutput() {
  ZipOut.fill = 0;
  ZipOut.total = 0;
  ZipOut.crc = 0xFFFFFFFFu;
  ZipOut.overrun = false;
}

std::size_t ZipOutRoom(std::size_t n) {
  const std::int64_t room =
      static_cast<std::int64_t>(ZipCurrentHeader.uncompressedSize) - ZipOutTotal;
  if (static_cast<std::int64_t>(n) <= room) return n;
  ZipOut.overrun = true;
  if (ArchiveError == 0) ArchiveError = ErrEntryBadCrc;
  ZipPackedLeft = 0;
  ZipInputEnd = true;
  return room > 0 ? static_cast<std::size_t>(room) : 0;
}

void ZipPutByte(std::uint8_t b) {
  if (ZipOutTotal >= static_cast<std::int64_t>(ZipCurrentHeader.uncompressedSize)) {
    ZipOutRoom(1);
    return;
  }
  ZipOutBuf[ZipOutFill] = b;
  ++ZipOutTotal;
  if (++ZipOutFill == ZipOutBufSize) ZipFlushOutput();
}

void ZipPutBytes(const std::uint8_t* p, std::size_t n) {
  n = ZipOutRoom(n);
  while (n) {
    std::size_t k = std::min<std::size_t>(n, ZipOutBufSize - ZipOutFill);
    std::memcpy(ZipOutBuf + ZipOutFill, p, k);
    ZipOutFill = static_cast<std::uint16_t>(ZipOutFill + k);
    ZipOutTotal += static_cast<std::int64_t>(k);
    p += k;
    n -= k;
    if (ZipOutFill == ZipOutBufSize) {
      ZipFlushOutput();
      if (ArchiveError) return;
    }
  }
}

void ZipFlushOutput() {
  Crc32Update(ZipCrc, ZipOutBuf, ZipOutFill);
  ArchiveError = ZipOutFile.WriteExact(ZipOutBuf, ZipOutFill);
  ZipOutFill = 0;
  if (ArchiveError == 0 &&
      !ZipHandlers.Progress(ZipProgressCount(ZipOutTotal),
                            ZipProgressCount(ZipCurrentHeader.uncompressedSize))) {
    ArchiveError = ErrCancelled;
  }
  if (ArchiveError) ZipPackedLeft = 0;
}

}  // namespace archive
