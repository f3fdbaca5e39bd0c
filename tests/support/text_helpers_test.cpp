/*
 * Checks small string and number helpers through tables of edge cases. TrimChar and PadStr share
 * the side constants, and both leave the text alone when given a value that names no side.
 * TrimChar changes its argument, while the other string helpers are tested by what they return.
 */
#include "support/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace support {
namespace {

// The text is cut to four characters before its end is taken, so "00123" with 2 gives "12" from
// "0012", not "23". Asking for more than there is returns what there is.
TEST(RightStr, TakesTheEndOfTheFirstFourCharacters) {
  struct Case {
    std::string s;
    int n;
    std::string want;
  } cases[] = {
      {"0005", 2, "05"}, {"00123", 2, "12"}, {"AB", 5, "AB"},
      {"ABCD", 0, ""},   {"", 2, ""},        {"ABCDEF", 4, "ABCD"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RightStr(c.s, static_cast<std::uint8_t>(c.n)).str(), c.want) << c.s << " " << c.n;
}

TEST(MaxLong, PicksTheLargerSignedValue) {
  EXPECT_EQ(MaxLong(3, -7), 3);
  EXPECT_EQ(MaxLong(-7, 3), 3);
  EXPECT_EQ(MaxLong(INT32_MIN, INT32_MAX), INT32_MAX);
  EXPECT_EQ(MaxLong(-2, -2), -2);
}

// Only the outer run goes: the dot inside "..1.2.." stays in each mode. A text made up of nothing
// but the character becomes empty whichever side is named. Modes 0, 1 and 5 name no side and
// change nothing.
TEST(TrimChar, RemovesTheCharacterAtTheNamedSides) {
  struct Case {
    std::string s;
    char ch;
    int mode;
    std::string want;
  } cases[] = {
      {"..123", '.', TrimLeading, "123"},
      {"..1.2..", '.', TrimLeading, "1.2.."},
      {"..1.2..", '.', TrimTrailing, "..1.2"},
      {"..1.2..", '.', TrimBoth, "1.2"},
      {"xxxx", 'x', TrimBoth, ""},
      {"xxxx", 'x', TrimLeading, ""},
      {"", 'x', TrimBoth, ""},
      {"  a  ", ' ', 0, "  a  "},
      {"  a  ", ' ', 1, "  a  "},
      {"  a  ", ' ', 5, "  a  "},
      {"abc", 'x', TrimBoth, "abc"},
  };
  for (const auto& c : cases) {
    base::String255 s(c.s);
    TrimChar(s, c.ch, static_cast<std::uint8_t>(c.mode));
    EXPECT_EQ(s.str(), c.want) << '"' << c.s << "\" mode " << c.mode;
  }
}

TEST(SingularPlural, OnlyOnePicksTheSingular) {
  EXPECT_EQ(SingularPlural(1, "Datei", "Dateien").str(), "Datei");
  for (int n : {0, -1, 2, INT32_MAX})
    EXPECT_EQ(SingularPlural(n, "Datei", "Dateien").str(), "Dateien") << n;
}

// Width is a minimum, so "12345" stays whole at width 3. The last row fills up to 255, the largest
// width a std::uint8_t can ask for: 250 characters and five more.
TEST(PadStr, PadsToWidthOnTheNamedSide) {
  struct Case {
    std::string s;
    int mode;
    char ch;
    int width;
    std::string want;
  } cases[] = {
      {"12", TrimLeading, ' ', 5, "   12"},
      {"12", TrimTrailing, '.', 5, "12..."},
      {"12345", TrimLeading, ' ', 3, "12345"},
      {"123", TrimTrailing, ' ', 3, "123"},
      {"", TrimLeading, '0', 2, "00"},
      {"12", 7, ' ', 5, "12"},
      {std::string(250, 'a'), TrimTrailing, 'b', 255, std::string(250, 'a') + "bbbbb"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        PadStr(c.s, static_cast<std::uint8_t>(c.mode), c.ch, static_cast<std::uint8_t>(c.width))
            .str(),
        c.want)
        << '"' << c.s << "\" mode " << c.mode << " width " << c.width;
}

}  // namespace
}  // namespace support
