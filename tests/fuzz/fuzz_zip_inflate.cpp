// Arbitrary bytes as the Deflate stream of one member of a well-formed
// archive, so that every input reaches the decoder. The decoded bytes must
// reach the file whole: a member that decodes without a data error leaves
// 0 or a CRC mismatch, and its output's size equals what was produced.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/member_patterns.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_extract.h"
#include "archive/zip/zip_handlers.h"
#include "archive_writers/zip_builder.h"
#include "base/heap.h"
#include "fuzz_drive.h"

namespace {

std::int32_t g_done = 0;

std::string OneMember(const std::uint8_t* data, std::size_t size) {
  archive_test::BuiltMember m;
  m.name = "OUT.BIN";
  m.data.assign(reinterpret_cast<const char*>(data), size);
  m.method = 8;
  m.time = 0;
  m.date = 0;
  m.externalAttributes = 0;
  archive_test::ZipBuilder zip;
  zip.members.push_back(std::move(m));
  return zip.Build();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path& root = fuzz_support::DriveRoot();
  fuzz_support::ResetEngine();
  const std::string zip = OneMember(data, size);
  fuzz_support::WriteArchive(reinterpret_cast<const std::uint8_t*>(zip.data()), zip.size());
  const std::size_t heapBefore = base::HeapInUse();
  g_done = 0;
  archive::ZipSetProgressHandler([](void*, std::int32_t done, std::int32_t) {
    g_done = done;
    return done < (64 << 20);
  });
  archive::ArchiveOptionsSet(archive::ArcOptKeepPaths);
  archive::ArchiveSetTargetDir("C:\\OUT");
  archive::ZipOpen("C:\\FUZZ.ZIP");
  if (archive::ArchiveError) std::abort();  // the archive itself is always well formed
  archive::FileSpecList none;
  archive::FileSpecListInit(none);
  archive::ZipExtractMatching(none);
  const std::uint16_t code = archive::ArchiveError;
  fuzz_support::ResetEngine();
  if (base::HeapInUse() != heapBefore) std::abort();
  const fs::path out = root / "OUT" / "OUT.BIN";
  std::error_code ec;
  if (code == archive::ErrEntryBadCrc || code == 0) {
    if (!fs::exists(out) || static_cast<std::int32_t>(fs::file_size(out)) != g_done) std::abort();
  } else if (fs::exists(out)) {
    std::abort();  // a failed member leaves no file
  }
  fs::remove_all(root / "OUT", ec);
  return 0;
}
