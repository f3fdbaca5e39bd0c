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

}  // namespace kit
