// Arbitrary bytes as an LZH archive: the directory read and the extraction
// of every member (stored paths kept) into the fuzz drive's watched target,
// whose folder goes at exit.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_entry_list.h"
#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "fuzz_drive.h"

namespace {

// The old file's members: one that started before, and whether the last
// member started is one.
bool g_oldDone = false;
bool g_oldLast = false;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::DriveRoot();
  fuzz_support::WriteArchive(data, size, "F.LZH");
  fuzz_support::PrepareTarget();
  using namespace archive;
  g_oldDone = g_oldLast = false;
  std::uint16_t code = 0;
  LzhOpen("C:\\F.LZH");
  if (ArchiveError == 0) {
    FileSpecList specs;
    FileSpecListInit(specs);
    LzhEntryList list;
    LzhEntryListInit(list);
    LzhReadDirectory(list, specs);
    LzhEntryListFree(list);
    // A member's header may promise gigabytes that a small stream really
    // expands to; 16 MB of each is enough to see its code.
    LzhSetProgressHandler([](void*, std::int32_t done, std::int32_t) { return done < (16 << 20); });
    LzhSetEntryStartHandler([](void*, char, const base::PathString& path) {
      g_oldDone = g_oldDone || g_oldLast;  // the run goes on only after a member that worked
      g_oldLast = fuzz_support::IsOldFile(path);
    });
    ArchiveSetTargetDir("C:\\OUT");
    ArchiveOptionsSet(ArcOptKeepPaths);
    LzhExtractMatching(specs);
    code = ArchiveError;
    LzhClose();
  }
  ArchiveOptions = 0;
  ArchiveSetTargetDir("");
  // A member with a bad CRC keeps its file.
  const bool lastKept = code == 0 || code == ErrBadCrc || code == ErrEntryBadCrc;
  fuzz_support::CheckTarget(g_oldDone || (g_oldLast && lastKept));
  return 0;
}
