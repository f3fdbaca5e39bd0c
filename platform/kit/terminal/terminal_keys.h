// Key words for what a terminal sends: characters (ASCII, control bytes,
// UTF-8 decoded) and named keys.
#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// The key word of a character from the terminal: Enter for CR, Ctrl-J for
// LF, Backspace for DEL and BS, Ctrl-letter words for the control bytes,
// the US-layout words for printable ASCII, and the code-page-437 byte for
// other characters. Nothing for characters without a byte.
std::optional<std::uint16_t> WordForTerminalChar(char32_t c);

// Named keys, independent of the terminal library.
enum class NamedKey : std::uint8_t {
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PgUp,
  PgDn,
  Ins,
  Del,
  BackTab,
  Enter,
  Backspace,
  CtrlLeft,
  CtrlRight,
  CtrlPgUp,
  CtrlPgDn,
  CtrlHome,
  CtrlEnd,
  ShiftUp,
  ShiftDown,
  GreyPlus,
  GreyMinus,
  GreyStar,
  GreySlash,
};
std::uint16_t WordForNamedKey(NamedKey k);
// Function keys 1-12.
std::uint16_t WordForFunctionKey(int n);
// Function keys 1-12 with the modifier number of the "ESC [ 1 ; m P" and
// "ESC [ n ; m ~" forms (1 none, +1 Shift, +2 Alt, +4 Ctrl): Alt before
// Ctrl before Shift, as one of them is kept. 0 for other numbers.
std::uint16_t WordForFunctionKey(int n, int modifier);
// The function key that "ESC [ code ~" names (11-15, 17-21, 23, 24 are
// F1 to F12), or 0.
int FunctionKeyOfTildeCode(int code);

}  // namespace kit
