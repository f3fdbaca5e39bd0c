// The viewer's keys, added to the pager's shared key set: Enter and the
// right button close the viewer, s/S search, w/W search again, Alt-H
// switches the hexadecimal display, Ctrl-P prints the file and F1 shows
// the key help.
#pragma once

#include "kit/input/command_numbers.h"
#include "kit/input/command_processor.h"

namespace browser {

// The commands with which the pager's loop hands these keys back.
inline constexpr kit::Command CmdViewerHelp = 201;
inline constexpr kit::Command CmdViewerHex = 219;
inline constexpr kit::Command CmdViewerPrint = 220;

// Binds the viewer's keys through a processor on the pager's key set. A key
// the set already binds gets the viewer's command in place, so repeated
// calls leave the set as the first one did.
void AddViewerKeys(kit::CommandProcessor& pagerCommands);

}  // namespace browser
