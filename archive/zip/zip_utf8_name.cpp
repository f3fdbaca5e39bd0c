/*
 * Converts UTF-8 member names to code page 437, one output byte per decoding step.
 */
#include "archive/zip/zip_utf8_name.h"

#include <cstdint>

#include "base/cp437.h"

namespace archive {

std::string ZipUtf8NameToCp437(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t c = 0;
    std::uint8_t b = 0;
    // The loop has no step of its own; it relies on DecodeUtf8 to move i.
    if (!base::DecodeUtf8(utf8, i, c)) {
      out += '_';
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (base::UnicodeToCp437(c, b) && b >= 0x80) {
      out += static_cast<char>(b);
    } else {
      out += '_';
    }
  }
  return out;
}

}  // namespace archive
