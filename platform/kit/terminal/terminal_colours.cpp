#include "kit/terminal/terminal_colours.h"

namespace kit {
namespace {

// The VGA text palette as levels of the 6 x 6 x 6 cube of 256-colour
// terminals (0, 95, 135, 175, 215, 255): 0 -> 0, 85 -> 1, 170 -> 3, 255 -> 5.
constexpr int kCube[16][3] = {{0, 0, 0}, {0, 0, 3}, {0, 3, 0}, {0, 3, 3}, {3, 0, 0}, {3, 0, 3},
                              {3, 1, 0}, {3, 3, 3}, {1, 1, 1}, {1, 1, 5}, {1, 5, 1}, {1, 5, 5},
                              {5, 1, 1}, {5, 1, 5}, {5, 5, 1}, {5, 5, 5}};

// PC colours count blue as bit 0 and red as bit 2; terminals the other way.
int SwapRedBlue(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

}  // namespace

int TerminalColour(int pc, int colours) {
  pc &= 15;
  if (colours >= 256) return 16 + kCube[pc][0] * 36 + kCube[pc][1] * 6 + kCube[pc][2];
  if (colours >= 16) return SwapRedBlue(pc) | (pc & 8);
  return SwapRedBlue(pc);
}

TerminalLook LookOf(std::uint8_t attr, bool blinkOn, int colours) {
  TerminalLook look;
  int fg = attr & 15;
  int bg = attr >> 4;
  if (blinkOn) {
    look.blink = (bg & 8) != 0;
    bg &= 7;
  }
  if (colours > 0) {
    look.fg = TerminalColour(fg, colours);
    if (colours < 16) {
      look.bold = (fg & 8) != 0;
      bg &= 7;  // no bright backgrounds: their dark halves
    }
    look.bg = TerminalColour(bg, colours);
    return look;
  }
  // Monochrome, as a monochrome adapter shows it: 0x00-class cells are
  // blank, 0x70-class reversed, foreground 1 underlined, bit 3 bright.
  look.fg = look.bg = -1;
  look.blank = (attr & 0x77) == 0x00;
  look.reverse = (attr & 0x70) == 0x70;
  look.underline = (attr & 0x07) == 0x01 && !look.reverse;
  look.bold = (fg & 8) != 0;
  return look;
}

}  // namespace kit
