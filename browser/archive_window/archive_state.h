// The state of the archive that the archive window shows: one instance for
// the whole run, passed by reference from the File-Action to the open,
// window and close routines.
#pragma once

#include <cstdint>

#include "base/byte_string.h"

namespace browser {

inline constexpr std::uint8_t ArchiveKindZip = 0;
inline constexpr std::uint8_t ArchiveKindLzh = 1;

struct ArchiveState {
  bool Open = false;
  std::uint8_t Kind = ArchiveKindZip;
  bool HasNonFiles = false;
  base::Str<79> Path;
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
};

}  // namespace browser
