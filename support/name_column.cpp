/*
 * Splits a path into name and extension and joins them again, either directly or padded to 8 and 4
 * columns, so that README.TXT becomes "README  .TXT" and the dots line up in lists.
 */
#include "name_column.h"

#include "base/upper_case.h"
#include "path_helpers.h"
#include "text_helpers.h"

namespace support {
namespace {

base::FileName Columns(const NameAndExt& split) {
  return base::Concat<12>(PadStr(split.name, TrimTrailing, ' ', 8),
                          PadStr(split.ext, TrimTrailing, ' ', 4));
}

}  // namespace

NameAndExt SplitNameExt(std::string_view path) {
  const std::size_t dir_end = path.find_last_of("\\:");
  if (dir_end != std::string_view::npos) path.remove_prefix(dir_end + 1);
  // The first dot counts: A.TAR.GZ gives the name A and the extension .TAR.
  const std::size_t dot = path.find('.');
  NameAndExt split;
  split.name = path.substr(0, dot);
  if (dot != std::string_view::npos) split.ext = path.substr(dot);
  return split;
}

base::FileName NameExtOfPath(std::string_view path, std::uint8_t mode) {
  const NameAndExt split = SplitNameExt(LongPath(path));
  if (mode == 1) return Columns(split);
  return base::Concat<12>(split.name, split.ext);
}

base::FileName FormatNameColumn(std::string_view name, std::uint8_t case_mode) {
  base::FileName column(name);
  if (column.size() < 12) {
    // Split like other names, "." would have an empty name and land in column 9, so both dot
    // entries are only padded.
    if (column == "." || column == "..")
      column.resize(12, ' ');
    else
      column = Columns(SplitNameExt(column));
  }
  if (case_mode == 0) base::LowCaseInPlace(column);
  if (case_mode == 1) base::UpCaseInPlace(column);
  return column;
}

}  // namespace support
