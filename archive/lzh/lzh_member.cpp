/*
 * Sends a member's output through one block step that checksums, counts, writes and reports
 * progress in that order, leaving any failure in ArchiveError.
 */
#include "archive/lzh/lzh_member.h"

#include "archive/archive_error.h"
#include "archive/lzh/lzh_crc.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/member_rule.h"
#include "archive/output_file.h"

namespace archive {

LzhMemberState LzhCurrentMember;

void LzhCreateOutputFile(std::string_view path) {
  ArchiveCreateOutputFile(LzhOutputFile, path);
  ArchiveError = ArchiveCreationCode(ArchiveError);
}

void LzhWriteBlock(std::uint16_t count) {
  if (count == 0) return;
  // Checksum and count advance before the write, so after a failed or short write they still cover
  // the whole block.
  LzhCrc = LzhCrcUpdate(LzhCrc, LzhOutBuffer, count);
  LzhBytesWritten = static_cast<std::int32_t>(static_cast<std::uint32_t>(LzhBytesWritten) + count);
  std::size_t put = 0;
  dos::Code code = LzhOutputFile.Write(LzhOutBuffer, count, put);
  if (code != dos::kOk) {
    ArchiveError = code;
    return;
  }
  // A short write can arrive with a zero code, so the count needs its own test.
  if (put < count) {
    ArchiveError = ErrWriteFailed;
    return;
  }
  if (LzhProgressSet) Lh1ReportProgress();
}

void Lh1ReportProgress() {
  if (!LzhHandlers.Progress(LzhBytesWritten, LzhOriginalSize)) {
    ArchiveError = ErrCancelled;
  }
}

}  // namespace archive
