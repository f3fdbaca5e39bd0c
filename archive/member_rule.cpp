/*
 * Decides whether a member stops the run, is skipped, becomes a folder or is extracted as a file,
 * and narrows creation failures to a few codes.
 */
#include "archive/member_rule.h"

#include "archive/archive_options.h"
#include "archive/output_file.h"
#include "dos/codes.h"

namespace archive {

std::uint16_t ArchiveCreationCode(std::uint16_t code) {
  switch (code) {
    case dos::kOk:
    case dos::kPathNotFound:
    case dos::kInvalidDrive:
    case dos::kWriteShort:
    case dos::kNotReady: return code;
    default: return ErrEntryCreateFailed;
  }
}

MemberPlan ArchivePlanMember(std::size_t storedLength, std::string_view name,
                             base::PathString& path) {
  // The name may already be cut: the LZH reader hands over a 90-character name as 79, and only
  // storedLength still shows the loss.
  if (storedLength > kArchiveNameLimit || !ArchiveOutputName(name, path)) {
    ArchiveError = ErrEntryCreateFailed;
    return MemberPlan::Stop;
  }
  const bool directory = ArchiveIsDirectoryName(name) || (!path.empty() && path.back() == '\\');
  if (!directory) return MemberPlan::File;
  return ArchiveOptionsTest(ArcOptKeepPaths) ? MemberPlan::Directory : MemberPlan::Skip;
}

void ArchiveMakeDirectoryMember(const base::PathString& path) {
  ArchiveMakeOutputDirectory(path);
  ArchiveError = ArchiveCreationCode(ArchiveError);
}

}  // namespace archive
