/*
 * Checks the conversion between code page 437 and Unicode: single bytes in both directions, a
 * table of known glyphs, then whole strings and input that has to be refused.
 */
#include "base/cp437.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Cp437, EveryByteHasADistinctGlyphThatMapsBack) {
  std::set<char32_t> seen;
  // Starts at 1 because byte 0 gives a space, the glyph of 0x20, and so would break the
  // distinctness check.
  for (int b = 1; b < 256; ++b) {
    char32_t c = base::Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(seen.insert(c).second) << "byte " << b;
    std::uint8_t back = 0;
    ASSERT_TRUE(base::UnicodeToCp437(c, back)) << "byte " << b;
    EXPECT_EQ(back, b);
  }
  EXPECT_EQ(base::Cp437ToUnicode(0), U' ');
}

TEST(Cp437, KnownGlyphs) {
  struct Case {
    std::uint8_t byte;
    char32_t glyph;
  };
  const Case cases[] = {
      {0x01, U'☺'}, {0x04, U'♦'}, {0x10, U'►'}, {0x11, U'◄'}, {0x12, U'↕'}, {0x18, U'↑'},
      {0x19, U'↓'}, {0x1E, U'▲'}, {0x1F, U'▼'}, {0x7F, U'⌂'}, {0x84, U'ä'}, {0x8E, U'Ä'},
      {0x94, U'ö'}, {0x99, U'Ö'}, {0x81, U'ü'}, {0x9A, U'Ü'}, {0xE1, U'ß'}, {0xAE, U'«'},
      {0xAF, U'»'}, {0xC9, U'╔'}, {0xCD, U'═'}, {0xBA, U'║'}, {0xDA, U'┌'}, {0xC4, U'─'},
      {0xB0, U'░'}, {0xB1, U'▒'}, {0xDB, U'█'}, {0xFA, U'·'}, {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base::Cp437ToUnicode(c.byte), c.glyph) << std::hex << int(c.byte);
  }
}

TEST(Cp437, Utf8RoundTripAndRefusals) {
  // The literal is split because a hex escape takes every hex digit after it: \xE1 directly before
  // e would read as \xE1e.
  std::string bytes =
      "Gr\x94\xE1"
      "e \xAF"
      "A\xAE \x01";
  std::string utf8 = base::Cp437ToUtf8(bytes);
  EXPECT_EQ(utf8, "Größe »A« ☺");
  std::string back;
  EXPECT_TRUE(base::Utf8ToCp437(utf8, back));
  EXPECT_EQ(back, bytes);

  // A refusal still fills the result, with a question mark for the character that has no byte.
  EXPECT_FALSE(base::Utf8ToCp437("snow \u2603", back));  // no byte shows it
  EXPECT_EQ(back, "snow ?");
  EXPECT_FALSE(base::Utf8ToCp437("bad \xC3", back));  // cut sequence
  EXPECT_FALSE(base::Utf8ToCp437("\xC0\xAF", back));  // overlong
}
