// Dates and times as text.
#pragma once

#include <cstdint>

#include "base/byte_string.h"

namespace support {

// DD.MM.YYYY: day and month as their last two digits with a leading zero,
// the year as plain decimal text (5, 3, 2048 -> 05.03.2048; 94 stays 94).
base::Str<10> FormatDate(std::uint16_t day, std::uint16_t month, std::uint16_t year);

// HH:MM:SS, each value as its last two digits with a leading zero.
base::Str<8> FormatTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second);

}  // namespace support
