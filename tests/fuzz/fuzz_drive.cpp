/*
 * Mounts a private folder's "c" subfolder as drive C: once per process and checks what an
 * extraction does to the files there. Each input is written into the drive's root, then
 * PrepareTarget rebuilds OUT and snapshots the whole private folder, and after the run CheckTarget
 * takes a second snapshot and aborts on a difference. The archive has to be written before
 * PrepareTarget, or the new file itself would count as a change.
 */
#include "fuzz_drive.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/target_dir.h"
#include "archive/zip/zip_directory.h"
#include "archive/zip/zip_handlers.h"
#include "base/heap.h"
#include "dos/system.h"
#include "fuzz_folder.h"
#include "scaffold/fault_host.h"
#include "scaffold/test_config.h"

namespace fuzz_support {
namespace {

// The faults of the drive's host: a folder swapped for a link.
dos::Faults& DriveFaults() {
  static dos::Faults faults;
  return faults;
}

}  // namespace

const std::filesystem::path& DriveRoot() {
  static const std::filesystem::path root = [] {
    const std::filesystem::path r = fuzz_support::PrivateFolder();
    std::filesystem::create_directory(r / "c");
    static const dos::Config config = dos::TestConfig({{'C', r / "c"}});
    // Static, so the drive stays mounted after this lambda returns and for every later input.
    static dos::ScopedSystem system(config, dos::MakeFaultHost(config, DriveFaults()));
    return r / "c";
  }();
  return root;
}

void WriteArchive(const std::uint8_t* data, std::size_t size, const char* name) {
  std::ofstream out(DriveRoot() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

namespace {

constexpr char kOldBytes[] = "the user's old file\r\n";

// Every entry below root, links not followed, without the target's own.
std::map<std::string, std::string> Watched(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> tree;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const std::string rel = fs::relative(it->path(), root).generic_string();
    // The trailing slash matters: "c/OUT" itself is still recorded as a directory, while what lies
    // below it may change freely. The one exception is LNK, whose target is recorded, so removing
    // or redirecting the link shows up as a difference.
    if (rel.rfind("c/OUT/", 0) == 0) {
      if (rel == "c/OUT/LNK") tree[rel] = "link " + fs::read_symlink(it->path()).string();
      if (it->is_directory() && !it->is_symlink()) it.disable_recursion_pending();
      continue;
    }
    std::string& entry = tree[rel];
    if (it->is_symlink()) {
      entry = "link " + fs::read_symlink(it->path()).string();
    } else if (it->is_directory()) {
      entry = "dir";
    } else {
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      entry = "file " + bytes.str();
    }
  }
  return tree;
}

std::map<std::string, std::string> g_before;

std::string OldFileBytes() {
  std::ifstream in(DriveRoot() / "OUT" / "OLD.TXT", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // A file that could not be opened leaves the stream failed; the text returned then never equals
  // kOldBytes, so a deleted file counts as lost.
  return in ? bytes.str() : std::string("(missing)");
}

}  // namespace

void PrepareTarget() {
  namespace fs = std::filesystem;
  const fs::path out = DriveRoot() / "OUT";
  const fs::path outside = DriveRoot().parent_path() / "outside";
  std::error_code ec;
  fs::remove_all(out, ec);
  fs::create_directories(outside);
  { std::ofstream(outside / "KEEP.TXT", std::ios::binary) << "outside\r\n"; }
  fs::create_directory(out);
  { std::ofstream(out / "OLD.TXT", std::ios::binary) << kOldBytes; }
  fs::create_directory_symlink(outside, out / "LNK");
  DriveFaults().swaps.clear();
  // Taken last, so that the outside folder and the link are part of the snapshot.
  g_before = Watched(DriveRoot().parent_path());
}

void CheckTarget(bool oldReplaced) {
  if (Watched(DriveRoot().parent_path()) != g_before) std::abort();  // written outside the target
  if (!oldReplaced && OldFileBytes() != kOldBytes) std::abort();     // the old file lost
  std::error_code ec;
  std::filesystem::remove_all(DriveRoot() / "OUT", ec);
}

// Call it after PrepareTarget, which clears the swaps.
void SwapFolderDuringRun(int n, bool erase) {
  dos::SwapFolder swap;
  swap.op = erase ? dos::HostOp::Unlink : dos::HostOp::Open;
  swap.n = n;
  swap.to = (DriveRoot().parent_path() / "outside").string();
  swap.below = (DriveRoot() / "OUT").string();
  DriveFaults().swaps = {swap};
}

bool IsOldFile(std::string_view outputPath) {
  // Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
  // the name. "C:\OUT\old.txt. " becomes "old.txt" once the trailing blank and dot go, then
  // matches in capitals.
  std::string_view name = outputPath.substr(outputPath.find_last_of('\\') + 1);
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
  std::string p(name);
  for (char& c : p) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return p == "OLD.TXT";
}

// The engine's state is global and outlives an input; an error or option left over would make a
// result depend on earlier inputs.
void ResetEngine() {
  archive::ZipClose();
  archive::InitZipUnit();
  archive::ArchiveError = 0;
  archive::ArchiveOptions = 0;
  archive::ArchiveSetTargetDir("");
  base::ResetHeapControls();
}

}  // namespace fuzz_support
