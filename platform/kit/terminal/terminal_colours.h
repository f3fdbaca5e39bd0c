// How a PC attribute byte shows on a terminal: colours by the terminal's
// colour count, or monochrome attributes.
#pragma once

#include <cstdint>

namespace kit {

struct TerminalLook {
  int fg = 7, bg = 0;  // terminal colour numbers (-1: none, monochrome)
  bool bold = false, blink = false, reverse = false, underline = false;
  bool blank = false;  // the cell shows nothing (attribute 0x00 on mono)
};

// The terminal colour of PC colour 0-15 on a terminal with `colours`
// colours (8, 16, or 256 and more).
int TerminalColour(int pc, int colours);
// The look of attribute attr: colours > 0 picks colours, 0 monochrome.
TerminalLook LookOf(std::uint8_t attr, bool blinkOn, int colours);

}  // namespace kit
