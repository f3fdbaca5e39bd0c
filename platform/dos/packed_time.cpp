#include "dos/packed_time.h"

#include <algorithm>

namespace dos {
namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

DateTime Clamp(DateTime t) {
  // Outside the year range the whole value is replaced, not just the year.
  if (t.year < 1980) return DateTime{1980, 1, 1, 0, 0, 0};
  if (t.year > 2107) return DateTime{2107, 12, 31, 23, 59, 58};
  t.month = std::clamp(t.month, 1, 12);
  // The month must be clamped before this, as DaysIn uses it as an array index. February 31 of
  // 2001 becomes February 28.
  t.day = std::clamp(t.day, 1, DaysIn(t.year, t.month));
  t.hour = std::clamp(t.hour, 0, 23);
  t.minute = std::clamp(t.minute, 0, 59);
  t.second = std::clamp(t.second, 0, 58);
  return t;
}

// The instant of a local time. mktime looks at the zone file again at
// every call (a stat for every member an extraction dates); localtime_r
// does not. Where the zone's offset is the same a day before and after,
// the local time has exactly one instant, found from that offset; near a
// change of the offset the zone's rules decide, through mktime.
std::time_t LocalInstant(std::tm tm) {
  std::tm fields = tm;
  const std::time_t wall = timegm(&fields);  // the fields read as UTC
  std::tm at{};
  if (wall == -1 || !localtime_r(&wall, &at)) return mktime(&tm);
  const long offset = at.tm_gmtoff;
  const std::time_t t = wall - offset;
  auto offsetAt = [](std::time_t x, long& off) {
    std::tm l{};
    if (!localtime_r(&x, &l)) return false;
    off = l.tm_gmtoff;
    return true;
  };
  long before = 0, after = 0, now = 0;
  if (offsetAt(t - 86400, before) && offsetAt(t + 86400, after) && offsetAt(t, now) &&
      before == offset && after == offset && now == offset)
    return t;
  return mktime(&tm);
}

}  // namespace

DateTime Unpack(Packed p) {
  DateTime t;
  t.year = 1980 + (p.date >> 9);
  t.month = (p.date >> 5) & 0x0F;
  t.day = p.date & 0x1F;
  t.hour = p.time >> 11;
  t.minute = (p.time >> 5) & 0x3F;
  t.second = (p.time & 0x1F) * 2;
  return t;
}

Packed Pack(DateTime t) {
  t = Clamp(t);
  Packed p;
  // 1999-12-31 gives 19<<9 | 12<<5 | 31 = 0x279F.
  p.date = static_cast<std::uint16_t>(((t.year - 1980) << 9) | (t.month << 5) | t.day);
  p.time = static_cast<std::uint16_t>((t.hour << 11) | (t.minute << 5) | (t.second / 2));
  return p;
}

Packed PackHostTime(std::time_t t, bool utc) {
  std::tm tm{};
  // A time that can't be broken down becomes 1980-01-01 00:00:00.
  if (!(utc ? gmtime_r(&t, &tm) : localtime_r(&t, &tm))) return Pack(DateTime{});
  return Pack(DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                       tm.tm_sec & ~1});
}

std::time_t UnpackHostTime(Packed p, bool utc) {
  DateTime t = Clamp(Unpack(p));
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  tm.tm_isdst = -1;
  return utc ? timegm(&tm) : LocalInstant(tm);
}

}  // namespace dos
