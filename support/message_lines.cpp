/*
 * Measures message lines for the layout of a box, the count for its height and the longest for its
 * width; no lines give 0.
 */
#include "support/message_lines.h"

#include <algorithm>

namespace support {

int CountShownLines(std::span<const MessageLine> lines) {
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [](const MessageLine& l) { return !l.empty(); }));
}

int LongestLine(std::span<const MessageLine> lines) {
  std::size_t n = 0;
  for (const MessageLine& l : lines) n = std::max(n, l.size());
  return static_cast<int>(n);
}

}  // namespace support
