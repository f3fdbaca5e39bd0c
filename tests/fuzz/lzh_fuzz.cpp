// Arbitrary bytes as an LZH archive: the directory read and the extraction
// of every member (stored paths kept) into a private drive.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/lzh/lzh_entry_list.h"
#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/target_dir.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace fs = std::filesystem;

namespace {

struct Drive {
  fs::path root;
  std::unique_ptr<dos::ScopedSystem> sys;
  Drive() {
    char pattern[] = "/tmp/lzh-fuzz.XXXXXX";
    root = ::mkdtemp(pattern);
    sys = std::make_unique<dos::ScopedSystem>(dos::TestConfig({{'C', root}}));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Drive drive;
  {
    std::ofstream out(drive.root / "F.LZH", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  using namespace archive;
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
    LzhSetProgressHandler([](std::int32_t done, std::int32_t) { return done < (16 << 20); });
    ArchiveSetTargetDir("C:\\OUT");
    ArchiveOptionsSet(ArcOptKeepPaths);
    LzhExtractMatching(specs);
    LzhClose();
  }
  fs::remove_all(drive.root / "OUT");
  return 0;
}
