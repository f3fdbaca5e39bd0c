// Arbitrary bytes as a ZIP and as an LZH archive, every member extracted
// without an output limit into files whose bytes are counted and dropped:
// no member may write more than the size its header declares (nor more than
// the file cap), however far its data would expand.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/lzh/lzh_extract.h"
#include "archive/lzh/lzh_handlers.h"
#include "archive/lzh/lzh_reader.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "dos/system.h"
#include "fuzz_drive.h"
#include "scaffold/sink_host.h"
#include "scaffold/test_config.h"

namespace {

archive_test::SinkHost* g_sink = nullptr;
std::int64_t g_declared = -1;  // of the member being extracted; -1 before the first

// Checks the member before and starts counting for the next one.
void NextMember(std::int64_t declared) {
  if (g_declared >= 0 && g_sink->largest > g_declared) std::abort();  // wrote past its size
  g_sink->largest = 0;
  g_declared = declared;
}

void InstallSinkDrive() {
  static std::unique_ptr<dos::ScopedSystem> system = [] {
    auto host = std::make_unique<archive_test::SinkHost>();
    g_sink = host.get();
    return std::make_unique<dos::ScopedSystem>(dos::TestConfig({{'C', fuzz_support::DriveRoot()}}),
                                               std::move(host));
  }();
}

void ExtractAll(bool lzh) {
  archive::FileSpecList none;
  archive::FileSpecListInit(none);
  archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  archive::ArchiveSetTargetDir("C:\\OUT");
  g_declared = -1;
  if (lzh) {
    archive::LzhOpen("C:\\F.LZH");
    if (archive::ArchiveError == 0) archive::LzhExtractMatching(none);
    archive::LzhClose();
    archive::InitLzhUnit();
  } else {
    archive::ZipOpen("C:\\FUZZ.ZIP");
    if (archive::ArchiveError == 0) archive::ZipExtractMatching(none);
  }
  NextMember(-1);
  fuzz_support::ResetEngine();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::DriveRoot();
  InstallSinkDrive();
  fuzz_support::ResetEngine();
  fuzz_support::WriteArchive(data, size);
  fuzz_support::WriteArchive(data, size, "F.LZH");
  archive::ZipSetConfirmHandler(
      [](void*, const archive::ZipCentralHeader& h, const base::PathString&) {
        NextMember(h.uncompressedSize);
        return true;
      });
  ExtractAll(false);
  archive::LzhSetConfirmHandler([](void*, archive::LzhHeader& h, const base::PathString&) {
    NextMember(h.originalSize);
    return true;
  });
  ExtractAll(true);
  std::error_code ec;
  std::filesystem::remove_all(fuzz_support::DriveRoot() / "OUT", ec);
  return 0;
}
