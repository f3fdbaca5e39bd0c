#include "archive/zip/zip_extract.h"

#include <algorithm>

#include "archive/archive_error.h"
#include "archive/extraction_run.h"
#include "archive/member_rule.h"
#include "archive/output_file.h"
#include "archive/output_name.h"
#include "archive/zip/crc32.h"
#include "archive/zip/inflate.h"
#include "archive/zip/zip_handlers.h"
#include "archive/zip/zip_input.h"
#include "archive/zip/zip_member.h"
#include "archive/zip/zip_old_methods.h"
#include "archive/zip/zip_output.h"
#include "base/heap.h"
#include "dos/codes.h"
#include "dos/system.h"

namespace archive {
namespace {

void FreeBuffers() {
  base::FreeMemChecked(ZipOutBuf, ZipOutBufSize);
  base::FreeMemChecked(ZipInBuf, ZipInBufSize);
}

void Decode(std::uint16_t method) {
  switch (method) {
    case 0: ZipCopyStored(); break;
    case 1: ZipUnshrink(); break;
    case 2:
    case 3:
    case 4:
    case 5: ZipUnreduce(); break;
    case 6: ZipExplode(); break;
    case 8: ZipInflate(); break;
    default: ArchiveError = ErrEntryUnknownMethod; break;
  }
}

}  // namespace

bool ZipOutputName(std::string_view stored, base::PathString& out) {
  return ArchiveOutputName(stored, out);
}

void ZipExtractMatching(const FileSpecList& specs) {
  ArchiveExtractMatching<ZipEntryList>(
      specs, ZipEntryListInit, ZipReadDirectory, [](ZipEntryList& list) { ZipExtractList(list); },
      ZipEntryListFree);
}

void ZipExtractList(const ZipEntryList& list) {
  // Members are mostly stored in the order of the directory: the local
  // headers and data of small ones come out of one block read.
  ZipFile.ReadAhead(true);
  ArchiveExtractList(list, [](const ZipEntry* e) {
    ArchiveExtractMember(
        e->nameLength, e->name, [&] { return ZipHandlers.Select(e->header, e->name); },
        [&](const base::PathString& path) { return ZipHandlers.Confirm(e->header, path); },
        [&](const base::PathString& path) {
          ZipHandlers.Started(static_cast<std::uint8_t>(e->header.method & 0xFF), path);
        },
        [&](const base::PathString& path) { ZipExtractEntry(e->header, path); });
  });
  ZipFile.ReadAhead(false);
}

void ZipExtractEntry(const ZipCentralHeader& header, std::string_view outputPath) {
  const base::PathString path = outputPath;
  ArchiveError = 0;
  ZipCurrentHeader = header;
  ZipResetInput(static_cast<std::int32_t>(header.compressedSize));
  ZipResetOutput();

  const std::uint16_t method = header.method;
  if ((header.versionNeeded & 0xFF) > 20 || method == 7 || method > 8) {
    ArchiveError = ErrEntryUnknownMethod;
    return;
  }
  if (header.flags & 1) {
    ArchiveError = ErrEntryEncrypted;
    return;
  }
  if (!base::GetMemChecked(ZipOutBuf, ZipOutBufSize, "zip output") ||
      !base::GetMemChecked(ZipInBuf, ZipInBufSize, "zip input")) {
    ArchiveError = ErrNoMemory;
    FreeBuffers();
    return;
  }

  std::int32_t remembered = 0;
  ArchiveError = ZipFile.Pos(remembered);
  if (ArchiveError == 0) ArchiveError = ZipFile.Seek(header.localHeaderOffset + 4u);
  if (ArchiveError == 0) {
    ZipLocalHeader local;
    base::PathString localName;
    ArchiveError = ZipReadLocalHeader(local, localName);
  }
  if (ArchiveError) {
    FreeBuffers();
    return;
  }

  ArchiveCreateOutputFile(ZipOutFile, path);
  if (ArchiveError) {
    ArchiveError = ArchiveCreationCode(ArchiveError);
    (void)ZipFile.Seek(static_cast<std::uint32_t>(remembered));
    FreeBuffers();
    return;
  }

  Decode(method);
  // A member that runs past its declared size keeps what it declared, as
  // a member with a bad CRC keeps its file.
  if (ZipOut.overrun && ArchiveError == ErrEntryBadCrc) ArchiveError = 0;
  if (ZipOutFill > 0 && ArchiveError == 0) ZipFlushOutput();

  (void)ZipOutFile.SetTime(dos::Packed{header.time, header.date});
  dos::Code closed = ZipOutFile.Close();
  if (ArchiveError == 0) ArchiveError = closed;
  if (ArchiveError) (void)ZipOutFile.Erase();
  dos::Code back = ZipFile.Seek(static_cast<std::uint32_t>(remembered));
  if (ArchiveError == 0) ArchiveError = back;
  if (ArchiveError == 0 && (ZipOut.overrun || ~ZipCrc != header.crc32))
    ArchiveError = ErrEntryBadCrc;
  // The member is settled: a file it replaced need not be kept any longer.
  ZipOutFile.Assign("");
  FreeBuffers();
}

void ZipCopyStored() {
  do {
    std::size_t want =
        ZipPackedLeft > 0
            ? std::min<std::size_t>(static_cast<std::size_t>(ZipPackedLeft), ZipInBufSize)
            : 0;
    std::size_t got = 0;
    ArchiveError = ZipFile.Read(ZipInBuf, want, got);
    if (ArchiveError) break;
    if (got == 0 && want > 0) {
      // The archive ends before the member's data does.
      ArchiveError = ErrShortRead;
      break;
    }
    ZipPackedLeft -= static_cast<std::int32_t>(got);
    got = ZipOutRoom(got);
    const std::uint16_t overrun = ArchiveError;
    Crc32Update(ZipCrc, ZipInBuf, got);
    ArchiveError = ZipOutFile.WriteExact(ZipInBuf, got);
    ZipOutTotal += static_cast<std::int64_t>(got);
    if (ArchiveError == 0) ArchiveError = overrun;
    if (ArchiveError == 0 &&
        !ZipHandlers.Progress(ZipProgressCount(ZipOutTotal),
                              ZipProgressCount(ZipCurrentHeader.uncompressedSize))) {
      ArchiveError = ErrCancelled;
    }
  } while (ZipPackedLeft > 0 && ArchiveError == 0);
  ZipOutFill = 0;
}

}  // namespace archive
