// The description list of a directory, FILES.BBS: an index of names with
// the place and length of each description in the file. Descriptions stay
// in the file; each is read when its entry is shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/byte_string.h"

namespace browser {

inline constexpr std::size_t kMaxDescriptions = 1501;
// The longest description kept.
inline constexpr std::uint16_t kMaxDescriptionLength = 10240;

struct FilesBbsEntry {
  base::FileName Name;  // as written in the file, case kept
  std::int32_t Offset = 0;
  std::uint16_t Length = 0;
};

// Indexed from 1 through FilesBbsAt.
using FilesBbsTable = std::array<FilesBbsEntry, kMaxDescriptions>;
// The heap charge of the table: 1501 records of 19 bytes.
inline constexpr std::size_t kFilesBbsTableBytes = kMaxDescriptions * 19;

extern FilesBbsTable* FilesBbsIndex;
extern std::uint16_t FilesBbsCount;
// The FILES.BBS of the shown directory, or empty when it has none.
extern base::PathString FilesBbsPath;

inline FilesBbsEntry& FilesBbsAt(std::size_t i) { return (*FilesBbsIndex)[i - 1]; }

// Builds FilesBbsIndex from the file at path (cut to 79). True when the file
// was read without an I/O error (also when it stopped at the limit); false
// otherwise, and the index is then empty.
bool ReadFilesBbs(std::string_view path);

}  // namespace browser
