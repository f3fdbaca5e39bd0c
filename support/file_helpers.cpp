/*
 * Wraps DOS and kit file calls so that callers get a plain bool or size: a failed call ends as
 * false or 0. Names are first copied into strings of fixed length, and the copy is what DOS sees.
 * Disk buffers are written back before copies, and before existence tests and deletions on floppy
 * names.
 */
#include "support/file_helpers.h"

#include <algorithm>
#include <cstddef>

#include "base/byte_string.h"
#include "base/heap.h"
#include "base/upper_case.h"
#include "dos/file.h"
#include "dos/find.h"
#include "dos/system.h"
#include "kit/files/file_copy.h"
#include "kit/files/file_test.h"
#include "support/drive_helpers.h"
#include "support/path_helpers.h"

namespace support {
namespace {

// Names on the floppy drives A: and B: are looked at only after the disk
// buffers were written back.
void FlushForFloppy(std::string_view name) {
  if (name.empty()) return;
  const char drive = base::UpCase(name[0]);
  if (drive == 'A' || drive == 'B') FlushDiskBuffers();
}

constexpr std::size_t kCopyBufferSize = 65535;

}  // namespace

AttrKind EntryKindOfAttr(std::uint8_t attr) {
  // The directory bit is tested first, so an entry with both bits set counts as a directory.
  if (attr & dos::kAttrDirectory) return AttrDirectory;
  if (attr & dos::kAttrVolume) return AttrVolume;
  return AttrFile;
}

bool FileExists(std::string_view name) {
  const LongPath n(name);
  FlushForFloppy(n);
  return kit::ExistFile(n);
}

bool IsDirectory(std::string_view path) {
  LongPath p(path);
  NoTrailingBackslash(p);
  const base::String255 probe = base::Concat<255>(p, "\\.");
  std::uint8_t attr = 0;
  // A failed query counts as no attributes, so a missing path gives false.
  if (dos::Sys().GetAttr(probe, attr) != dos::kOk) attr = 0;
  return (attr & dos::kAttrDirectory) != 0;
}

std::int32_t FileSizeOf(std::string_view name) {
  const base::PathString n(name);
  dos::FindRec rec;
  // A missing file and an empty one both give 0.
  if (dos::Sys().FindFirst(n, dos::kAttrAny, rec) != dos::kOk) return 0;
  return rec.size;
}

std::int64_t FileSizeOf64(std::string_view name) {
  const base::PathString n(name);
  dos::FindRec rec;
  if (dos::Sys().FindFirst(n, dos::kAttrAny, rec) != dos::kOk) return 0;
  return rec.bytes;
}

bool DeleteFileForced(std::string_view name) {
  const base::PathString n(name);
  FlushForFloppy(n);
  // The result is not looked at: the existence test at the end decides, so a name that was never
  // there also gives true.
  dos::Sys().SetAttr(n, 0);
  dos::File f(n);
  if (f.Open(dos::kOpenRead) == dos::kOk) {
    f.Close();
    f.Erase();
  }
  return !FileExists(n);
}

bool CopyFileBuffered(std::string_view source, std::string_view dest) {
  const base::PathString from(source), to(dest);
  FlushDiskBuffers();
  const std::int32_t largest = base::MaxAvail();
  // A negative figure becomes 0 before the cast, which would otherwise make it huge. With 20000
  // bytes as the largest block the buffer is 20000; with 100000 it is 65535.
  const std::size_t size =
      std::min(kCopyBufferSize, static_cast<std::size_t>(std::max<std::int32_t>(largest, 0)));
  if (size == 0) return false;
  void* buffer = nullptr;
  if (!base::GetMemChecked(buffer, size, "copy buffer")) return false;
  const std::uint8_t result = kit::CopyFile(from, to, buffer, size);
  base::FreeMemChecked(buffer, size);
  return result == kit::CopyOk;
}

}  // namespace support
