/*
 * Splits DOS file names and lays them out in 12 columns, so that extensions line up in lists. Each
 * layout goes through the same split, which first drops any directory.
 */
#include "support/name_column.h"

#include "base/upper_case.h"
#include "support/path_helpers.h"
#include "support/text_helpers.h"

namespace support {
namespace {

base::FileName Columns(const NameAndExt& split) {
  // "README.TXT" becomes "README", two blanks and ".TXT".
  return base::Concat<12>(PadStr(split.name, TrimTrailing, ' ', 8),
                          PadStr(split.ext, TrimTrailing, ' ', 4));
}

}  // namespace

NameAndExt SplitNameExt(std::string_view path) {
  const std::size_t dirEnd = path.find_last_of("\\:");
  if (dirEnd != std::string_view::npos) path.remove_prefix(dirEnd + 1);
  // The first dot counts, so "ARCHIVE.TAR.GZ" gives "ARCHIVE" and ".TAR".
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

base::FileName FormatNameColumn(std::string_view name, std::uint8_t caseMode) {
  base::FileName column(name);
  if (column.size() < 12) {
    // Handled apart, since the split would take the dots for an extension and put them in column
    // 9.
    if (column == "." || column == "..")
      column.resize(12, ' ');
    else
      column = Columns(SplitNameExt(column));
  }
  if (caseMode == 0) base::LowCaseInPlace(column);
  if (caseMode == 1) base::UpCaseInPlace(column);
  return column;
}

}  // namespace support
