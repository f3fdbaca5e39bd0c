#include "archive/zip/zip_old_stream.h"

namespace archive {

void CopyBackReference(OldMethodStream& stream, std::int32_t distance, std::int32_t length) {
  const std::uint8_t* ring = stream.Ring();
  std::int32_t source = stream.OutTotal() - distance;
  // Before the start of the output the source counts up towards 0.
  for (; length > 0 && source < 0; --length, ++source) stream.PutByte(0);
  std::int32_t pos = source % kZipRingSize;
  for (; length > 0; --length) {
    stream.PutByte(ring[pos]);
    if (++pos == kZipRingSize) pos = 0;
  }
}

}  // namespace archive
