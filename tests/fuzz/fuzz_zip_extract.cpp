// Arbitrary bytes as a ZIP archive: extract every member into a target
// directory, keeping paths. The target holds an old file and a link to a
// folder outside; nothing outside the target may change, and the old file
// only to a member that replaced it whole.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "base/heap.h"
#include "fuzz_drive.h"

namespace {

// The old file's members: one that started before, and whether the last
// member started is one.
bool g_oldDone = false;
bool g_oldLast = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::DriveRoot();
  fuzz_support::ResetEngine();
  fuzz_support::WriteArchive(data, size);
  fuzz_support::PrepareTarget();
  // One input in three has a folder below the target swapped for a link
  // before a creation or an erase of the run.
  if (size % 3 != 0)
    fuzz_support::SwapFolderDuringRun(1 + static_cast<int>(size / 3 % 4), size % 3 == 2);
  const std::size_t heapBefore = base::HeapInUse();
  g_oldDone = g_oldLast = false;
  archive::ZipSetEntryStartHandler([](void*, std::uint8_t, const base::PathString& path) {
    g_oldDone = g_oldDone || g_oldLast;  // the run goes on only after a member that worked
    g_oldLast = fuzz_support::IsOldFile(path);
  });
  archive::ZipSetProgressHandler(
      [](void*, std::int32_t done, std::int32_t) { return done < (64 << 20); });
  archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  archive::ArchiveSetTargetDir("C:\\OUT");
  archive::ZipOpen("C:\\FUZZ.ZIP");
  if (archive::ArchiveError == 0) {
    archive::FileSpecList none;
    archive::FileSpecListInit(none);
    archive::ZipExtractMatching(none);
  }
  const std::uint16_t code = archive::ArchiveError;
  fuzz_support::ResetEngine();
  if (base::HeapInUse() != heapBefore) std::abort();
  // A member with a bad CRC or more data than it declares keeps its file.
  const bool lastKept = code == 0 || code == archive::ErrEntryBadCrc;
  fuzz_support::CheckTarget(g_oldDone || (g_oldLast && lastKept));
  return 0;
}
