/*
 * Turns terminal input into 16-bit key words by arithmetic and fixed tables, keeping no state.
 * Characters, library-neutral named keys and function keys each have their own path. For function
 * keys sent as a tilde sequence, FunctionKeyOfTildeCode first gives the key number, which
 * WordForFunctionKey then turns into a word.
 */
#include "kit/terminal/terminal_keys.h"

#include "base/cp437.h"
#include "kit/input/keyboard.h"

namespace kit {

std::optional<std::uint16_t> WordForTerminalChar(char32_t c) {
  switch (c) {
    // These codes must be caught before the control range below, which would make CR, LF, Tab and
    // BS into Ctrl-letter words.
    case 0x0D: return KeyEnter;
    case 0x0A: return KeyCtrlJ;
    case 0x09: return KeyTab;
    case 0x08:
    case 0x7F: return KeyBackspace;
    case 0x1B: return KeyEsc;
    default: break;
  }
  if (c >= 0x01 && c <= 0x1A) return KeyWordForChar(static_cast<std::uint8_t>(c));
  if (c < 0x20) return std::nullopt;
  if (c < 0x7F) return KeyWordForChar(static_cast<std::uint8_t>(c));
  std::uint8_t b = 0;
  // Only bytes from 0x80 up pass, with a zero high byte.
  if (!base::UnicodeToCp437(c, b) || b < 0x80) return std::nullopt;
  return b;
}

std::uint16_t WordForNamedKey(NamedKey k) {
  switch (k) {
    case NamedKey::Up: return KeyUp;
    case NamedKey::Down: return KeyDown;
    case NamedKey::Left: return KeyLeft;
    case NamedKey::Right: return KeyRight;
    case NamedKey::Home: return KeyHome;
    case NamedKey::End: return KeyEnd;
    case NamedKey::PgUp: return KeyPgUp;
    case NamedKey::PgDn: return KeyPgDn;
    case NamedKey::Ins: return KeyIns;
    case NamedKey::Del: return KeyDel;
    case NamedKey::BackTab: return KeyShiftTab;
    case NamedKey::Enter: return KeyEnter;
    case NamedKey::Backspace: return KeyBackspace;
    case NamedKey::CtrlLeft: return KeyCtrlLeft;
    case NamedKey::CtrlRight: return KeyCtrlRight;
    case NamedKey::CtrlPgUp: return KeyCtrlPgUp;
    case NamedKey::CtrlPgDn: return KeyCtrlPgDn;
    case NamedKey::CtrlHome: return KeyCtrlHome;
    case NamedKey::CtrlEnd: return KeyCtrlEnd;
    case NamedKey::ShiftUp: return KeyShiftUp;
    case NamedKey::ShiftDown: return KeyShiftDown;
    case NamedKey::GreyPlus: return KeyGreyPlus;
    case NamedKey::GreyMinus: return KeyGreyMinus;
    case NamedKey::GreyStar: return 0x372A;
    case NamedKey::GreySlash: return 0xE02F;
  }
  return 0;
}

std::uint16_t WordForFunctionKey(int n) {
  // F1 gives 0x3B00 and F10 gives 0x4400.
  if (n >= 1 && n <= 10) return static_cast<std::uint16_t>((0x3A + n) << 8);
  if (n == 11) return KeyF11;
  if (n == 12) return KeyF12;
  return 0;
}

std::uint16_t WordForFunctionKey(int n, int modifier) {
  if (n < 1 || n > 12 || modifier < 1 || modifier > 8) return 0;
  const int bits = modifier - 1;
  // Scan codes of F1-F10 and of F11-F12 for: none, Shift, Ctrl, Alt.
  static constexpr std::uint8_t kLow[4] = {0x3B, 0x54, 0x5E, 0x68};
  static constexpr std::uint8_t kHigh[4] = {0x85, 0x87, 0x89, 0x8B};
  // Modifier 6 has bits 5, Ctrl and Shift, and counts as Ctrl: F5 gives 0x5E + 4, the word 0x6200.
  const int kind = (bits & 2) ? 3 : (bits & 4) ? 2 : (bits & 1) ? 1 : 0;
  const int scan = n <= 10 ? kLow[kind] + n - 1 : kHigh[kind] + n - 11;
  return static_cast<std::uint16_t>(scan << 8);
}

int FunctionKeyOfTildeCode(int code) {
  // The numbering skips 16 and 22, hence the three offsets: 15 is F5, 17 is F6, 23 is F11.
  if (code >= 11 && code <= 15) return code - 10;
  if (code >= 17 && code <= 21) return code - 11;
  if (code == 23 || code == 24) return code - 12;
  return 0;
}

}  // namespace kit
