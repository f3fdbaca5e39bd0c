#include "kit/terminal/terminal_keys.h"

#include "base/cp437.h"
#include "kit/input/keyboard.h"

namespace kit {

std::optional<std::uint16_t> WordForTerminalChar(char32_t c) {
  switch (c) {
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
  if (n >= 1 && n <= 10) return static_cast<std::uint16_t>((0x3A + n) << 8);
  if (n == 11) return KeyF11;
  if (n == 12) return KeyF12;
  return 0;
}

}  // namespace kit
