// The older methods' entry points over the extraction driver's member state:
// its bit reader, its output ring and the member's header.
#include "archive/zip/zip_old_methods.h"

#include "archive/archive_error.h"
#include "archive/zip/zip_explode.h"
#include "archive/zip/zip_input.h"
#include "archive/zip/zip_member.h"
#include "archive/zip/zip_member_stream.h"
#include "archive/zip/zip_old_stream.h"
#include "archive/zip/zip_output.h"
#include "archive/zip/zip_unreduce.h"
#include "archive/zip/zip_unshrink.h"

namespace archive {

namespace {

static_assert(ZipOutBufSize == static_cast<std::size_t>(kZipRingSize));

// A decoder's own code does not replace a read, write or cancel code that
// the buffers left on the way.
void Report(std::uint16_t code) {
  if (code != 0 && ArchiveError == 0) ArchiveError = code;
}

// A member beyond the file cap of 0x7FFFFFFF bytes ends at the cap.
std::int32_t UncompressedSize() { return ZipProgressCount(ZipCurrentHeader.uncompressedSize); }

}  // namespace

void ZipUnshrink() {
  ZipMemberStream in;
  Report(UnshrinkStream(in));
}

void ZipUnreduce() {
  ZipMemberStream in;
  Report(UnreduceStream(in, static_cast<std::uint8_t>((ZipCurrentHeader.method & 0xFF) - 1),
                        UncompressedSize()));
}

void ZipExplode() {
  ZipMemberStream in;
  Report(ExplodeStream(in, ZipCurrentHeader.flags, UncompressedSize()));
}

}  // namespace archive
