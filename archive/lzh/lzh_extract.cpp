#include "archive/lzh/lzh_extract.h"

#include <cstring>

#include "archive/archive_error.h"
#include "archive/extraction_run.h"
#include "archive/lzh/lh1_decode.h"
#include "archive/lzh/lh1_model.h"
#include "archive/lzh/lh5_decode.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_member.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/member_rule.h"
#include "archive/output_file.h"
#include "archive/output_name.h"
#include "base/heap.h"
#include "dos/system.h"

namespace archive {

namespace {

void FreeMemberBuffers() {
  base::FreeMemChecked(LzhOutBuffer, LzhOutBufferSize);
  base::FreeMemChecked(LzhInBuffer, LzhInBufferSize);
}

}  // namespace

bool LzhOutputName(std::string_view name, base::PathString& path) {
  return ArchiveOutputName(name, path);
}

void LzhExtractMatching(const FileSpecList& specs) {
  // The headers, and the members after them, are read in the order they
  // are stored: those of small members come out of one block read.
  LzhArchiveFile.ReadAhead(true);
  ArchiveExtractMatching<LzhEntryList>(specs, LzhEntryListInit, LzhReadDirectory, LzhExtractList,
                                       LzhEntryListFree);
  LzhArchiveFile.ReadAhead(false);
}

void LzhExtractList(LzhEntryList& list) {
  LzhProgressSet = LzhProgressHandler != nullptr;
  ArchiveExtractList(list, [](LzhEntry* node) {
    const LzhHeader& h = node->header;
    const char method = LzhMethodChar(h);
    auto select = [&] { return LzhHandlers.Select(h); };
    // A member without a file name has no name to be written under: when
    // chosen it stops the run like a name that does not fit. A directory
    // member (-lhd-) is named by its directory alone.
    if (!LzhHasFileName(h) && std::memcmp(h.method, "-lhd-", sizeof h.method) != 0) {
      if (select()) ArchiveError = ErrEntryCreateFailed;
      return;
    }
    ArchiveExtractMember(
        h.fullNameLength, h.name, select,
        [&](const base::PathString& path) { return LzhHandlers.Confirm(node->header, path); },
        [&](const base::PathString& path) { LzhHandlers.Started(method, path); },
        [&](const base::PathString& path) {
          if (method == '5') {
            LzhExtractLh5(*node, path);
          } else {
            LzhExtractLh0Lh1(*node, path);
          }
        });
  });
}

void LzhCopyStored(std::int32_t size) {
  LzhCrc = 0;
  while (size > 0) {
    const std::int32_t n = size < 4096 ? size : 4096;
    size -= n;
    ArchiveError = LzhArchiveFile.ReadExact(LzhOutBuffer, static_cast<std::uint32_t>(n));
    if (ArchiveError != 0) return;
    LzhWriteBlock(static_cast<std::uint16_t>(n));
    if (ArchiveError != 0) return;
  }
}

void LzhExtractLh0Lh1(LzhEntry& node, const base::PathString& outputPath) {
  const base::PathString path(outputPath);
  const LzhHeader& h = node.header;
  Lh1LoadTree();
  if (!base::GetMemChecked(LzhOutBuffer, LzhOutBufferSize, "LzhOutBuffer") ||
      !base::GetMemChecked(LzhInBuffer, LzhInBufferSize, "LzhInBuffer")) {
    ArchiveError = ErrNoMemory;
    FreeMemberBuffers();
    return;
  }
  if (dos::Code code = LzhArchiveFile.Seek(node.dataPos); code != 0) {
    ArchiveError = code;
    FreeMemberBuffers();
    return;
  }
  if (h.originalSize > LzhFileCap) {
    ArchiveError = ErrWriteFailed;
    FreeMemberBuffers();
    return;
  }
  LzhCreateOutputFile(path);
  if (ArchiveError != 0) {
    FreeMemberBuffers();
    return;
  }
  LzhOriginalSize = static_cast<std::int32_t>(h.originalSize);
  LzhBytesWritten = 0;
  switch (LzhMethodChar(h)) {
    case '0': LzhCopyStored(LzhOriginalSize); break;
    case '1': Lh1Decode(LzhOriginalSize, LzhPackedDataSize(h)); break;
    default: ArchiveError = ErrEntryUnknownMethod; break;
  }
  (void)LzhOutputFile.SetTime(dos::Packed{h.time, h.date});
  if (dos::Code code = LzhOutputFile.Close(); code != 0 && ArchiveError == 0) ArchiveError = code;
  if (ArchiveError != 0) {
    (void)LzhOutputFile.Erase();
  } else if (LzhCrc != h.crc) {
    ArchiveError = ErrEntryBadCrc;  // the file stays
  }
  // The member is settled: a file it replaced need not be kept any longer.
  LzhOutputFile.Assign("");
  FreeMemberBuffers();
}

}  // namespace archive
