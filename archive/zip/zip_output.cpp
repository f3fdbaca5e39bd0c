#include "archive/zip/zip_output.h"

#include <algorithm>
#include <cstring>

#include "archive/archive_error.h"
#include "archive/zip/crc32.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "archive/zip/zip_input.h"

namespace archive {

dos::File ZipOutFile;
std::uint8_t* ZipOutBuf = nullptr;
std::uint16_t ZipOutFill = 0;
std::int32_t ZipOutTotal = 0;
std::uint32_t ZipCrc = 0xFFFFFFFFu;

void ZipResetOutput() {
  ZipOutTotal = 0;
  ZipOutFill = 0;
  ZipCrc = 0xFFFFFFFFu;
}

void ZipPutByte(std::uint8_t b) {
  ZipOutBuf[ZipOutFill] = b;
  ++ZipOutTotal;
  if (++ZipOutFill == ZipOutBufSize) ZipFlushOutput();
}

void ZipPutBytes(const std::uint8_t* p, std::size_t n) {
  while (n) {
    std::size_t k = std::min<std::size_t>(n, ZipOutBufSize - ZipOutFill);
    std::memcpy(ZipOutBuf + ZipOutFill, p, k);
    ZipOutFill = static_cast<std::uint16_t>(ZipOutFill + k);
    ZipOutTotal += static_cast<std::int32_t>(k);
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
  if (ArchiveError == 0 && ZipProgressHandler &&
      !ZipProgressHandler(ZipOutTotal, static_cast<std::int32_t>(ZipCurrentHeader.uncompressedSize))) {
    ArchiveError = ErrCancelled;
  }
  if (ArchiveError) ZipPackedLeft = 0;
}

}  // namespace archive
