// The state of the archive that the archive window shows: one instance for
// the whole run, passed by reference from the File-Action to the open,
// window and close routines.
#pragma once

#include <cstdint>

#include "archive_window/archive_members.h"
#include "archive_window/progress_info.h"
#include "base/byte_string.h"

namespace browser {

inline constexpr std::uint8_t ArchiveKindZip = 0;
inline constexpr std::uint8_t ArchiveKindLzh = 1;

struct ArchiveState {
  bool Open = false;
  std::uint8_t Kind = ArchiveKindZip;
  // The archive holds ZIP directory or volume-label entries (set at open).
  bool HasNonFiles = false;
  base::Str<79> Path;
  // The number of entries; it may exceed the 16-bit count of the list.
  std::int32_t EntryCount = 0;
  bool Cancelled = false;
  bool OverwriteAll = false;
  base::Str<11> ArchiveSizeText;
  base::Str<11> CountText;
  base::Str<11> PackedText;
  base::Str<11> RatioText;
  base::Str<11> CrcText;
  base::Str<60> EntryName;
  base::Str<60> MarkedText;
  ProgressInfo Progress;

  // The members of the listing, built with the count at open.
  ArchiveMembers Members;
  // The sum of the uncompressed (original) sizes of all entries.
  std::uint64_t TotalSize = 0;
};

}  // namespace browser
