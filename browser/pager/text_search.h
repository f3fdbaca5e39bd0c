// The pager's text search over the bytes of a file: where the next (or
// previous) occurrence of a pattern lies, and the start and number of the
// line (row) it is shown on.
//
// Forwards, the match is the first occurrence that begins at or after the
// start position; its line is the one holding its last byte. Backwards, it
// is the occurrence with the highest end that ends before the start
// position; its line starts after the CR before its first byte, one LF
// after that CR skipped. Lines end at CR or CR LF, compared through the
// byte mask; in hexadecimal display the row is that of the first byte.
//
// The search reads the file in runs (the longest stretch of bytes the
// reader has at hand), stitching the pattern length - 1 bytes around each
// run boundary, and counts line ends over the runs it passes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "pager/pattern_matcher.h"

namespace browser {

struct SearchQuery {
  CompareTable table{};  // MakeCompareTable(ignore case, mask)
  std::span<const std::uint8_t> pattern;
  std::uint8_t mask = 0xFF;
  bool backward = false;
  int rowBytes = 0;        // hexadecimal display: 8 or 16; 0 in text display
  std::int32_t last = -1;  // the file's last position
};

// Where the scan starts: a line start (row start) and its number.
struct SearchFrom {
  std::int32_t pos = 0;
  std::int32_t line = 1;
};

struct SearchHit {
  std::int32_t match = 0;      // the first byte of the occurrence
  std::int32_t lineStart = 0;  // the line (row) it is shown on
  std::int32_t line = 0;
  bool operator==(const SearchHit&) const = default;
};

// The file's bytes in runs. Forwards: bytes from pos on (pos <= last);
// backwards: bytes that end just before pos (pos >= 1). At least one byte.
// A run stays valid until the next call.
using ByteRuns = std::function<std::span<const std::uint8_t>(std::int32_t pos, bool backward)>;

std::optional<SearchHit> SearchFile(const ByteRuns& runs, const SearchQuery& query,
                                    SearchFrom from);

}  // namespace browser
