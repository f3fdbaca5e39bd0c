/*
 * Checks the text forms of numbers, dates and times against tables of exact results. The number
 * tests cover 32-bit and 64-bit values with optional thousands dots and a width, and a variant
 * that gives up the dots when room is short. The date and time tests include values outside the
 * calendar and the clock, which are cut to fit and not refused.
 */
#include "support/number_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "support/date_time_format.h"

namespace support {
namespace {

// The width is a minimum: 1234567 with width 3 still gives all nine characters. A dot never
// follows the sign directly, so -123 stays as it is while -2048 becomes -2.048.
TEST(FormatNumber, PutsThousandsDotsAndPadsInFront) {
  struct Case {
    std::int32_t n;
    bool dots;
    int width;
    std::string want;
  } cases[] = {
      {28519, true, 0, "28.519"},
      {33858, true, 0, "33.858"},
      {20480, true, 0, "20.480"},
      {-2048, true, 0, "-2.048"},
      {-28519, true, 0, "-28.519"},
      {0, true, 0, "0"},
      {12, true, 5, "   12"},
      {1500, true, 11, "      1.500"},
      {-123, true, 0, "-123"},
      {-5, false, 10, "        -5"},
      {123456, true, 0, "123.456"},
      {-123456, true, 0, "-123.456"},
      {1234567, true, 3, "1.234.567"},
      {1234567, false, 3, "1234567"},
      {INT32_MAX, true, 0, "2.147.483.647"},
      {INT32_MIN, true, 0, "-2.147.483.648"},
      {INT32_MIN, false, 0, "-2147483648"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.n, c.dots, static_cast<std::uint8_t>(c.width)).str(), c.want)
        << c.n << " dots " << c.dots << " width " << c.width;
}

// 0xC0000000 would turn negative in a signed 32-bit number. INT64_MIN has no positive counterpart
// in 64 bits, so its digits cannot come from simply negating it.
TEST(FormatNumber, SizesAndSumsBeyond32Bits) {
  struct Case {
    std::int64_t n;
    bool dots;
    int width;
    std::string want;
  } cases[] = {
      {0xC0000000LL, true, 11, "3.221.225.472"},
      {0xFFFFFFFFLL, true, 0, "4.294.967.295"},
      {1234567, true, 11, "  1.234.567"},
      {-20, false, 10, "       -20"},
      {INT64_MAX, true, 0, "9.223.372.036.854.775.807"},
      {INT64_MIN, false, 0, "-9223372036854775808"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber64(c.n, c.dots, static_cast<std::uint8_t>(c.width)).str(), c.want) << c.n;
}

// 999999999 with dots fills the 11 columns exactly. 1000000000 would need 13, so it comes plain
// with one blank in front. Twelve plain digits exceed the width and are still not cut.
TEST(FormatNumber, FittingKeepsTheDotsOnlyWhereTheyFit) {
  const std::pair<std::int64_t, std::string> cases[] = {
      {12345, "     12.345"},        {999999999, "999.999.999"},       {1000000000, " 1000000000"},
      {0xFFFFFFFFLL, " 4294967295"}, {100000000000LL, "100000000000"},
  };
  for (const auto& [n, want] : cases) EXPECT_EQ(FormatNumberFitting(n, 11).str(), want) << n;
}

// Day and month get a leading zero, the year does not: 94 stays 94 and 0 is a single digit.
TEST(FormatDate, TwoDigitDayAndMonthPlainYear) {
  struct Case {
    std::uint16_t d, m, y;
    std::string want;
  } cases[] = {
      {5, 3, 2048, "05.03.2048"},     {31, 12, 94, "31.12.94"}, {0, 0, 0, "00.00.0"},
      {100, 123, 1980, "10.12.1980"},  // two of the first four characters
      {1, 1, 65535, "01.01.6553"},     // cut to ten characters
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDate(c.d, c.m, c.y).str(), c.want) << c.d << " " << c.m << " " << c.y;
}

// Values of more than two digits keep their first two, so 1234 seconds show as 12.
TEST(FormatTime, TwoDigitsEach) {
  struct Case {
    std::uint16_t h, m, s;
    std::string want;
  } cases[] = {
      {9, 5, 0, "09:05:00"},
      {23, 59, 58, "23:59:58"},
      {99, 0, 7, "99:00:07"},
      {65535, 100, 1234, "65:10:12"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatTime(c.h, c.m, c.s).str(), c.want) << c.h << " " << c.m << " " << c.s;
}

}  // namespace
}  // namespace support
