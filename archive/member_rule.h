// The rule that both extraction drivers apply to each member: first the
// caller's selection may pass over it, so a member nobody chose never
// stops the run; then a name that was cut when it was read, or that does
// not fit below the target whole, stops the run with 19963 (it is never
// written under a different name); a directory member is made with its
// levels when paths are kept and skipped otherwise; then the confirm
// handler may skip the member, the start handler hears of it, and a file
// member is extracted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "archive/archive_error.h"
#include "archive/output_name.h"
#include "base/byte_string.h"

namespace archive {

// A creation code passes on when it is 0 or one the user can act on (path
// not found, invalid drive, disk full, drive not ready); every other one
// becomes 19963.
std::uint16_t ArchiveCreationCode(std::uint16_t code);

enum class MemberPlan : std::uint8_t { Stop, Skip, Directory, File };

// What becomes of a member whose stored name has storedLength characters
// (before any cut) and reads name now: path is its output path. Stop leaves
// 19963 in ArchiveError.
MemberPlan ArchivePlanMember(std::size_t storedLength, std::string_view name,
                             base::PathString& path);

// Makes the folder of a directory member; the result in ArchiveError
// follows ArchiveCreationCode.
void ArchiveMakeDirectoryMember(const base::PathString& path);

// One member of a driver's run: select() false passes over it before
// anything else, confirm(path) may skip it, start(path) is told of it,
// extract(path) writes a file member. The result is in ArchiveError.
template <typename Select, typename Confirm, typename Start, typename Extract>
void ArchiveExtractMember(std::size_t storedLength, std::string_view name, Select&& select,
                          Confirm&& confirm, Start&& start, Extract&& extract) {
  if (!select()) return;
  base::PathString path;
  const MemberPlan plan = ArchivePlanMember(storedLength, name, path);
  if (plan == MemberPlan::Stop || plan == MemberPlan::Skip) return;
  if (!confirm(path)) return;
  start(path);
  if (plan == MemberPlan::Directory) {
    ArchiveMakeDirectoryMember(path);
  } else {
    extract(path);
  }
}

}  // namespace archive
