// DOS packed date and time: date = (year-1980)<<9 | month<<5 | day,
// time = hour<<11 | minute<<5 | seconds/2.
#pragma once

#include <cstdint>
#include <ctime>

namespace dos {

struct Packed {
  std::uint16_t time = 0;
  std::uint16_t date = 0;
  bool operator==(const Packed&) const = default;
};

// The 32-bit form: date in the high word, time in the low word.
inline std::uint32_t ToLong(Packed p) {
  return (static_cast<std::uint32_t>(p.date) << 16) | p.time;
}
inline Packed FromLong(std::uint32_t v) {
  return Packed{static_cast<std::uint16_t>(v & 0xFFFF), static_cast<std::uint16_t>(v >> 16)};
}

struct DateTime {
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

// Field form of a packed value (no clamping).
DateTime Unpack(Packed p);
// Packs fields, clamped to what DOS can hold (1980-01-01 .. 2107-12-31 23:59:58).
Packed Pack(DateTime t);

// Host time to DOS time: local (or UTC) broken-down time, seconds rounded
// down to even, clamped to 1980..2107.
Packed PackHostTime(std::time_t t, bool utc);
// DOS time to host time, each field clamped first; date 0 means 1980-01-01.
std::time_t UnpackHostTime(Packed p, bool utc);

}  // namespace dos
