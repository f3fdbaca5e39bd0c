#include "support/date_time_format.h"

#include <string>

#include "support/text_helpers.h"

namespace support {
namespace {

// "00" and the decimal text, of which RightStr keeps the last two of its
// first four characters: 0..99 give two digits with a leading zero.
std::string TwoDigits(std::uint16_t v) { return RightStr("00" + std::to_string(v), 2).str(); }

}  // namespace

base::Str<10> FormatDate(std::uint16_t day, std::uint16_t month, std::uint16_t year) {
  return base::Str<10>(TwoDigits(day) + "." + TwoDigits(month) + "." + std::to_string(year));
}

base::Str<8> FormatTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
  return base::Str<8>(TwoDigits(hour) + ":" + TwoDigits(minute) + ":" + TwoDigits(second));
}

}  // namespace support
