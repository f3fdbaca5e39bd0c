#include "archive/output_file.h"

#include "archive/archive_error.h"
#include "archive/archive_options.h"
#include "archive/target_dir.h"
#include "base/byte_string.h"
#include "dos/codes.h"
#include "dos/system.h"

namespace archive {
namespace {

// The target folder is the user's choice and may lie behind links; below
// it, no level of an output path is followed through one. A path that does
// not begin with the target is not followed through any link.
std::size_t TrustedPrefix(std::string_view path) {
  const std::string_view target = ArchiveTargetDir.view();
  return path.substr(0, target.size()) == target ? target.size() : 0;
}

// Walks a path one directory level at a time: `rest` is what is still to
// be walked, `built` the directory built so far.
class LevelWalker {
 public:
  explicit LevelWalker(std::string_view path) : rest_(path), trusted_(TrustedPrefix(path)) {}

  // Makes the next directory level. False when no '\' is left; otherwise
  // true with the MakeDir code in `code`. Levels that are a bare drive or
  // the root are passed over without a directory being made.
  bool MakeNext(dos::Code& code) {
    for (;;) {
      std::size_t sep = rest_.find('\\');
      if (sep == std::string_view::npos) return false;
      if (!built_.empty() && built_.back() != ':' && built_.back() != '\\') built_ += '\\';
      built_ += rest_.substr(0, sep);
      rest_.remove_prefix(sep + 1);
      if (built_.empty() || built_.back() == ':') {
        built_ += '\\';
        continue;
      }
      code = dos::Sys().MakeDir(built_, trusted_);
      return true;
    }
  }

 private:
  std::string_view rest_;
  std::size_t trusted_;
  base::PathString built_;
};

}  // namespace

void ArchiveCreateOutputFile(dos::File& file, std::string_view name) {
  const base::PathString n = name;
  file.Assign(n);
  const std::size_t trusted = TrustedPrefix(n);
  ArchiveError = file.Create(trusted);
  LevelWalker walk(n);
  // Every retry of the creation follows one attempt to make one more level.
  while (ArchiveError == dos::kPathNotFound && ArchiveOptionsTest(ArcOptKeepPaths)) {
    dos::Code code = 0;
    if (!walk.MakeNext(code)) return;
    ArchiveError = code;
    if (code != dos::kOk && code != dos::kAccessDenied) return;
    ArchiveError = file.Create(trusted);
  }
}

void ArchiveMakeOutputDirectory(std::string_view dir) {
  base::PathString d = dir;
  if (d.empty() || d.back() != '\\') d += '\\';
  LevelWalker walk(d);
  dos::Code last = 0;
  dos::Code code = 0;
  while (walk.MakeNext(code)) {
    last = code;
    if (code != dos::kOk && code != dos::kAccessDenied) break;  // 5: the level exists
  }
  if (last != dos::kOk && last != dos::kAccessDenied) {
    // Every level is made in turn, so a missing path means a level that
    // cannot be made: it is reported as access denied, never as 3.
    ArchiveError = last == dos::kPathNotFound ? dos::kAccessDenied : last;
    return;
  }
  // 5 also means a file of that name or a level that may not be made.
  base::PathString probe = d;
  while (!probe.empty() && probe.back() == '\\') probe.pop_back();
  std::uint8_t attr = 0;
  if (probe.empty() || probe.back() == ':') {
    ArchiveError = 0;  // the target itself, a drive or its root
    return;
  }
  dos::Code ac = dos::Sys().GetAttr(probe, attr, TrustedPrefix(probe));
  if (ac == 0 && (attr & dos::kAttrDirectory)) {
    ArchiveError = dos::kOk;
  } else {
    ArchiveError = (ac && ac != dos::kPathNotFound) ? ac : dos::kAccessDenied;
  }
}

}  // namespace archive
