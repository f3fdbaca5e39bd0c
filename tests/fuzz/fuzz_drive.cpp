#include "fuzz_drive.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_handlers.h"
#include "base/heap.h"
#include "dos/system.h"
#include "scaffold/test_config.h"

namespace fuzz_support {
namespace {

// The folder to remove at exit; plain storage outlives every static object.
char g_folder[4096];

void RemoveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(g_folder, ec);
}

}  // namespace

const std::filesystem::path& DriveRoot() {
  static const std::filesystem::path root = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fb-fuzz-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    std::filesystem::path r = tmpl;
    std::filesystem::create_directory(r / "c");
    static dos::ScopedSystem system(dos::TestConfig({{'C', r / "c"}}));
    std::snprintf(g_folder, sizeof g_folder, "%s", tmpl.c_str());
    std::atexit(RemoveFolder);
    return r / "c";
  }();
  return root;
}

void WriteArchive(const std::uint8_t* data, std::size_t size) {
  std::ofstream out(DriveRoot() / "FUZZ.ZIP", std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void ResetEngine() {
  archive::ZipClose();
  archive::InitZipUnit();
  archive::ArchiveError = 0;
  archive::ArchiveOptions = 0;
  archive::ArchiveSetTargetDir("");
  base::ResetHeapControls();
}

}  // namespace fuzz_support
