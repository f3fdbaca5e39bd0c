/*
 * Checks how PC colour attributes and key words map to what a text terminal sends and shows.
 * Tables of inputs and expected values run through free functions, so no screen or session is set
 * up. The colour tests cover terminals of 256, 16, 8 and 0 colours; the key tests cover
 * characters, named keys and function keys with modifiers.
 */
#include <gtest/gtest.h>

#include "kit/input/keyboard.h"
#include "kit/terminal/terminal_colours.h"
#include "kit/terminal/terminal_keys.h"

namespace kit {
namespace {

// Red and blue sit at opposite ends of the three colour bits, so PC 6 (110) becomes 3 (011). With
// 16 colours the bright bit stays, 9 giving 8 + 4 = 12; with 8 colours it is dropped and 9 gives
// 4.
TEST(TerminalColours, PcColoursOnEachKindOfTerminal) {
  struct Case {
    int pc, colours, terminal;
  } cases[] = {
      {1, 8, 4},     {4, 8, 1},     {6, 8, 3},    {9, 8, 4},       // blue and red swap; no bright
      {1, 16, 4},    {9, 16, 12},   {14, 16, 11}, {8, 16, 8},      // bright set
      {6, 256, 130}, {8, 256, 59},  {0, 256, 16}, {15, 256, 231},  // nearest palette entries
      {1, 256, 19},  {7, 256, 145},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TerminalColour(c.pc, c.colours), c.terminal) << c.pc << " " << c.colours;
}

TEST(TerminalColours, BlinkBitAndMonochromeAttributes) {
  // The second argument decides what bit 7 means: with false it is the bright half of the
  // background, with true it is blink and only three background bits remain, so 0x9F gives blue,
  // 4.
  TerminalLook off = LookOf(0x80, false, 16);  // dark grey background
  EXPECT_EQ(off.bg, 8);
  EXPECT_FALSE(off.blink);
  TerminalLook on = LookOf(0x9F, true, 16);  // blinking white on blue
  EXPECT_EQ(on.bg, 4);
  EXPECT_TRUE(on.blink);
  TerminalLook eight = LookOf(0x9E, false, 8);  // bright: bold, dark background half
  EXPECT_TRUE(eight.bold);
  EXPECT_EQ(eight.bg, 4);

  // Zero colours selects the monochrome reading. Underline belongs to foreground 1, and 0x7F is
  // reverse and bold at once.
  struct Mono {
    std::uint8_t attr;
    bool reverse, underline, bold, blank;
  } mono[] = {
      {0x70, true, false, false, false}, {0x07, false, false, false, false},
      {0x0F, false, false, true, false}, {0x01, false, true, false, false},
      {0x00, false, false, false, true}, {0x7F, true, false, true, false},
  };
  for (const Mono& m : mono) {
    TerminalLook l = LookOf(m.attr, false, 0);
    EXPECT_EQ(l.reverse, m.reverse) << int(m.attr);
    EXPECT_EQ(l.underline, m.underline) << int(m.attr);
    EXPECT_EQ(l.bold, m.bold) << int(m.attr);
    EXPECT_EQ(l.blank, m.blank) << int(m.attr);
  }
}

TEST(TerminalKeys, CharactersBecomePcKeyWords) {
  // The low byte of a word is the character and the high byte the scan code: 'a' is 0x1E61.
  // Characters beyond ASCII carry scan code 0 and their code page byte.
  struct Case {
    char32_t c;
    std::uint16_t word;
  } cases[] = {
      {0x0D, KeyEnter}, {0x0A, KeyCtrlJ},    {0x7F, KeyBackspace}, {0x08, KeyBackspace},
      {0x09, KeyTab},   {0x1B, KeyEsc},      {0x03, KeyCtrlC},     {0x10, KeyCtrlP},
      {'+', KeyPlus},   {'-', KeyMinus},     {'a', 0x1E61},        {'Z', 0x2C5A},
      {' ', KeySpace},  {U'\u00E4', 0x0084}, {U'\u00DF', 0x00E1},  {U'\u2554', 0x00C9},
  };
  for (const Case& c : cases) {
    // The result is optional, so it is asserted before it is dereferenced.
    auto w = WordForTerminalChar(c.c);
    ASSERT_TRUE(w.has_value()) << static_cast<unsigned>(c.c);
    EXPECT_EQ(*w, c.word) << static_cast<unsigned>(c.c);
  }
  EXPECT_FALSE(WordForTerminalChar(U'\u4E2D').has_value());  // no byte shows it
  EXPECT_EQ(WordForNamedKey(NamedKey::CtrlPgUp), 0x8400);
  EXPECT_EQ(WordForNamedKey(NamedKey::GreyPlus), 0x4E2B);
  EXPECT_EQ(WordForNamedKey(NamedKey::ShiftUp) & 0xFF, 0);
  EXPECT_EQ(WordForFunctionKey(10), KeyF10);
  EXPECT_EQ(WordForFunctionKey(12), KeyF12);
}

// Modifier numbers 1-8 (1 + Shift 1 + Alt 2 + Ctrl 4): one modifier is
// kept, Alt before Ctrl before Shift; the ESC [ n ~ codes skip 16 and 22.
TEST(TerminalKeys, ModifiedFunctionKeys) {
  // The high byte counts up from F1, so Shift+F10 is 0x54 + 9 = 0x5D. Modifier 7 is 1 + Alt 2 +
  // Ctrl 4 and gives the Alt word; a key or modifier out of range gives 0.
  struct Case {
    int n, modifier;
    std::uint16_t word;
  } cases[] = {
      {1, 1, KeyF1},   {1, 2, 0x5400},  {10, 2, 0x5D00}, {1, 5, 0x5E00},
      {10, 5, 0x6700}, {1, 3, 0x6800},  {10, 3, 0x7100}, {1, 7, 0x6800},
      {1, 6, 0x5E00},  {11, 1, KeyF11}, {11, 2, 0x8700}, {12, 5, 0x8A00},
      {12, 8, 0x8C00}, {13, 1, 0},      {1, 9, 0},       {1, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WordForFunctionKey(c.n, c.modifier), c.word) << c.n << " " << c.modifier;
  // Indexed by code - 10; the codes 10 and 25 just outside the range give 0 too.
  const int f[] = {0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 0, 11, 12, 0};
  for (int code = 10; code <= 25; ++code)
    EXPECT_EQ(FunctionKeyOfTildeCode(code), f[code - 10]) << code;
}

}  // namespace
}  // namespace kit
