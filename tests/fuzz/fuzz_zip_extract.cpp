// Arbitrary bytes as a ZIP archive: extract every member into a target
// directory, keeping paths. Nothing may appear outside the target.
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path& root = fuzz_support::DriveRoot();
  fuzz_support::ResetEngine();
  fuzz_support::WriteArchive(data, size);
  const std::size_t heapBefore = base::HeapInUse();
  archive::ZipSetProgressHandler([](std::int32_t done, std::int32_t) { return done < (64 << 20); });
  archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  archive::ArchiveSetTargetDir("C:\\OUT");
  archive::ZipOpen("C:\\FUZZ.ZIP");
  if (archive::ArchiveError == 0) {
    archive::FileSpecList none;
    archive::FileSpecListInit(none);
    archive::ZipExtractMatching(none);
  }
  fuzz_support::ResetEngine();
  if (base::HeapInUse() != heapBefore) std::abort();
  for (const auto& e : fs::directory_iterator(root)) {
    std::string name = e.path().filename().string();
    if (name != "FUZZ.ZIP" && name != "OUT") std::abort();  // written outside the target
  }
  std::error_code ec;
  fs::remove_all(root / "OUT", ec);
  return 0;
}
