// Names of directory entries: the name and extension of a path, and the
// 12-column form of a name in lists.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"

namespace support {

// The name (at most 8 characters) and the extension with its dot (at most
// 4) of a path, split as DOS splits it: the directory ends at the last '\'
// or ':', the name runs up to the first '.'.
struct NameAndExt {
  base::Str<8> name;
  base::Str<4> ext;
};
NameAndExt SplitNameExt(std::string_view path);

// The name and extension of path: mode 0 joined ("README.TXT"), mode 1 in
// columns (the name padded to 8, the extension padded to 4). Other modes
// act as 0.
base::FileName NameExtOfPath(std::string_view path, std::uint8_t mode);

// The 12-column form of an entry's name: a 12-character name as it is, "."
// and ".." padded with blanks, any other name in the columns of
// NameExtOfPath; then in lower case (caseMode 0), upper case (1) or as
// given (any other value).
base::FileName FormatNameColumn(std::string_view name, std::uint8_t caseMode);

}  // namespace support
