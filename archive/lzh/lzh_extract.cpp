#include "archive/lzh/lzh_extract.h"

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lh1_decode.h"
#include "archive/lzh/lh1_model.h"
#include "archive/lzh/lh5_decode.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_member.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/output_file.h"
#include "archive/output_name.h"
#include "base/heap.h"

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
  LzhEntryList list;
  LzhEntryListInit(list);
  LzhReadDirectory(list, specs);
  if (ArchiveError == 0) LzhExtractList(list);
  LzhEntryListFree(list);
}

void LzhExtractList(LzhEntryList& list) {
  ArchiveError = 0;
  LzhProgressSet = LzhProgressHandler != nullptr;
  for (LzhEntry* node = list.head; node && ArchiveError == 0; node = node->next) {
    const LzhHeader& h = node->header;
    base::PathString path;
    // A name that was cut when it was read, or that does not fit below the
    // target whole, is not written under a different name.
    if (h.fullNameLength > base::PathString::capacity || !LzhOutputName(h.name, path)) {
      ArchiveError = ErrEntryCreateFailed;
      break;
    }
    // A directory member: made with its levels when paths are kept,
    // otherwise skipped. No file is made for it.
    const bool directory = ArchiveIsDirectoryName(h.name) || (!path.empty() && path.back() == '\\');
    if (directory && !ArchiveOptionsTest(ArcOptKeepPaths)) continue;
    if (LzhConfirmHandler && !LzhConfirmHandler(node->header, path)) continue;
    const char method = LzhMethodChar(h);
    if (LzhEntryStartHandler) LzhEntryStartHandler(method, path);
    if (directory) {
      ArchiveMakeOutputDirectory(path);
      if (ArchiveError != 0 && !LzhCreateCodePasses(ArchiveError))
        ArchiveError = ErrEntryCreateFailed;
    } else if (method == '5') {
      LzhExtractLh5(*node, path);
    } else {
      LzhExtractLh0Lh1(*node, path);
    }
  }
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
    case '1': Lh1Decode(LzhOriginalSize); break;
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
