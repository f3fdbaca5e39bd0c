// The German report of an extraction's result: the archive error word,
// taken modulo 10000, picks up to four lines and the box kind.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/byte_string.h"

namespace browser {

struct ExtractErrorMessage {
  std::array<base::String255, 4> lines;
  std::uint8_t kind = 0;
};

// The message for code (taken modulo 10000), none for 0. A CRC error names
// outputName, shortened to 40 characters.
std::optional<ExtractErrorMessage> ExtractErrorFor(std::uint16_t code, std::string_view outputName);

// Shows the message for the engine's error word, a CRC error naming
// outputName; true when one was shown.
bool ReportExtractError(std::string_view outputName);

}  // namespace browser
