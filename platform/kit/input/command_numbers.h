// The command numbers that the kit's processors yield and that its dialogs,
// lists and editors interpret. Commands are 16-bit; a key set stores them in
// one byte, so every bound command is at most 255.
#pragma once

#include <cstdint>

namespace kit {

using Command = std::uint16_t;

inline constexpr Command CmdNone = 0;
inline constexpr Command CmdChar = 1;  // a typed character
inline constexpr Command CmdEnter = 3;
inline constexpr Command CmdEscape = 4;
inline constexpr Command CmdError = 5;
inline constexpr Command CmdMouseClick = 6;  // left button

inline constexpr Command CmdHome = 8;
inline constexpr Command CmdEnd = 9;
inline constexpr Command CmdLeft = 10;
inline constexpr Command CmdRight = 11;
inline constexpr Command CmdUp = 12;
inline constexpr Command CmdDown = 13;
inline constexpr Command CmdWordLeft = 16;
inline constexpr Command CmdWordRight = 17;
inline constexpr Command CmdPageUp = 18;
inline constexpr Command CmdPageDown = 19;
inline constexpr Command CmdTop = 22;
inline constexpr Command CmdBottom = 23;

inline constexpr Command CmdBackspace = 24;
inline constexpr Command CmdDeleteChar = 25;
inline constexpr Command CmdInsertToggle = 26;
inline constexpr Command CmdDeleteLine = 28;  // Ctrl-Y: clears an entry field

inline constexpr Command CmdHelp = 31;
inline constexpr Command CmdNextField = 32;
inline constexpr Command CmdPrevField = 33;

inline constexpr Command CmdDialogEnd47 = 47;  // ends a dialog; no default binding yields it

inline constexpr Command CmdToggle = 119;    // check box (Space) / pick-list mark
inline constexpr Command CmdSelect = 120;    // pick list: mark ('+')
inline constexpr Command CmdDeselect = 121;  // pick list: unmark ('-')
// Pick list, multiple choice: move the bar and mark every item it passes
// (Shift+Up, Shift+Down).
inline constexpr Command CmdMarkUp = 122;
inline constexpr Command CmdMarkDown = 123;

inline constexpr Command CmdMousePressed = 134;
inline constexpr Command CmdMouseMoved = 135;  // moved with a button down, or held (repeat)

inline constexpr Command CmdDialogEnd255 = 255;  // ends a dialog; no default binding yields it

// Every command from here up ends a dialog's processing at once.
inline constexpr Command CmdFirstProgramCommand = 200;

// The program's own buttons.
inline constexpr Command CmdButton1 = 201;
inline constexpr Command CmdButton2 = 202;
inline constexpr Command CmdButton3 = 203;
inline constexpr Command CmdButton4 = 204;

}  // namespace kit
