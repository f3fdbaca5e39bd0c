// Member names that a ZIP archive marks as UTF-8 (general-purpose flag bit
// 11): the directory reader holds them in code page 437 like every other
// name, so the list, the searches, the marks and the file written all see
// one name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace archive {

inline constexpr std::uint16_t kZipFlagUtf8Name = 0x0800;

// The code page 437 form of a UTF-8 name. ASCII stays as it is; any other
// character becomes its byte of 0x80 and above, and a character without
// such a byte (one that 437 lacks, or one whose glyph stands on a control
// byte, such as U+263A) becomes '_'. Each byte of a malformed sequence
// becomes '_' on its own, so no byte of the name is lost unseen.
std::string ZipUtf8NameToCp437(std::string_view utf8);

}  // namespace archive
