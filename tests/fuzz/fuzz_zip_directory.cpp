// Arbitrary bytes as a ZIP archive: open it and read its directory.
#include <cstdlib>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/zip/zip_directory.h"
#include "base/heap.h"
#include "fuzz_drive.h"

namespace {

// Touches every byte of the stated length, so that a length larger than the block becomes an
// out-of-bounds read a memory checker can report. The volatile sink keeps the compiler from
// dropping the loop.
void Comment(const base::PathString&, const std::uint8_t* block, std::uint16_t length) {
  volatile std::uint8_t sink = 0;
  for (std::uint16_t i = 0; block && i < length; ++i)
    sink = static_cast<std::uint8_t>(sink ^ block[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::DriveRoot();
  fuzz_support::ResetEngine();
  fuzz_support::WriteArchive(data, size);
  // Taken after the reset and before the open; the final count is likewise read only after a
  // reset, so engine state that is merely still held does not count as a leak.
  const std::size_t heapBefore = base::HeapInUse();
  archive::ZipSetCommentHandler(Comment);
  archive::ArchiveOptionsSet(archive::ArcOptPassComment);
  archive::ZipOpen("C:\\FUZZ.ZIP");
  if (archive::ArchiveError == 0) {
    archive::FileSpecList specs;
    archive::FileSpecListInit(specs);
    archive::FileSpecListAdd("*.TXT", specs);
    // Pass 0 reads with an empty specification list, pass 1 with *.TXT.
    for (int pass = 0; pass < 2; ++pass) {
      archive::ZipEntryList list;
      archive::ZipEntryListInit(list);
      archive::ZipReadDirectory(list, pass ? specs : archive::FileSpecList{});
      for (const archive::ZipEntry* e = list.head; e; e = e->next) {
        if (e->name.size() > 79) std::abort();
      }
      archive::ZipEntryListFree(list);
    }
    archive::FileSpecListFree(specs);
  }
  fuzz_support::ResetEngine();
  if (base::HeapInUse() != heapBefore) std::abort();  // every block given back
  return 0;
}
