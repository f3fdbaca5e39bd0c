// Every number of the window kit that the program relies on, by name:
// commands, key words, mouse words, hot-spot codes, header positions,
// window and field options, construction status codes and colour pairs.
#pragma once

#include <cstdint>

#include "kit/input/command_numbers.h"

namespace kit {

// ---- Commands: see command_numbers.h; the program's own buttons -------
inline constexpr Command CmdButton1 = 201;
// The four button commands run on from 201 without a gap, so CmdButton1 + 3 is CmdButton4.
inline constexpr Command CmdButton2 = 202;
inline constexpr Command CmdButton3 = 203;
inline constexpr Command CmdButton4 = 204;

// ---- Key words: scan code * 256 + character ------------------------------
inline constexpr std::uint16_t KeyBreak = 0x0000;  // Ctrl-Break
// The high byte 0x01 is the scan code and the low byte 0x1B the character: 1 * 256 + 27 = 283 =
// 0x011B.
inline constexpr std::uint16_t KeyEsc = 0x011B;
inline constexpr std::uint16_t KeyEnter = 0x1C0D;
// Has the character of Enter, 0x0D, but scan code 0x32 instead of 0x1C; only the full word tells
// the two apart.
inline constexpr std::uint16_t KeyCtrlM = 0x320D;
inline constexpr std::uint16_t KeyCtrlEnter = 0x1C0A;
// Shares character 0x0A with Ctrl-Enter in the same way.
inline constexpr std::uint16_t KeyCtrlJ = 0x240A;
inline constexpr std::uint16_t KeyTab = 0x0F09;
// Tab's scan code 0x0F with character 0, so a test for character 9 does not find it.
inline constexpr std::uint16_t KeyShiftTab = 0x0F00;
inline constexpr std::uint16_t KeyBackspace = 0x0E08;
// Character 8 like Backspace; the scan code 0x23 is that of the H key.
inline constexpr std::uint16_t KeyCtrlH = 0x2308;
inline constexpr std::uint16_t KeySpace = 0x3920;
// From here through KeyCtrlPgUp the character is 0: the scan code alone names the key, and the low
// byte is not typed text.
inline constexpr std::uint16_t KeyUp = 0x4800;
inline constexpr std::uint16_t KeyDown = 0x5000;
inline constexpr std::uint16_t KeyLeft = 0x4B00;
inline constexpr std::uint16_t KeyRight = 0x4D00;
inline constexpr std::uint16_t KeyHome = 0x4700;
inline constexpr std::uint16_t KeyEnd = 0x4F00;
inline constexpr std::uint16_t KeyPgUp = 0x4900;
inline constexpr std::uint16_t KeyPgDn = 0x5100;
inline constexpr std::uint16_t KeyIns = 0x5200;
inline constexpr std::uint16_t KeyDel = 0x5300;
// The Ctrl forms have scan codes of their own, 0x73 here against 0x4B for Left, so no modifier bit
// can be masked off to get the plain key.
inline constexpr std::uint16_t KeyCtrlLeft = 0x7300;
inline constexpr std::uint16_t KeyCtrlRight = 0x7400;
inline constexpr std::uint16_t KeyCtrlEnd = 0x7500;
inline constexpr std::uint16_t KeyCtrlPgDn = 0x7600;
inline constexpr std::uint16_t KeyCtrlHome = 0x7700;
// Lies apart from the other Ctrl forms: a range test from 0x73 to 0x77 misses it.
inline constexpr std::uint16_t KeyCtrlPgUp = 0x8400;
// Shift+Up and Shift+Down: private words with character 0 and scan codes
// that no PC key uses, so they never count as typed characters.
inline constexpr std::uint16_t KeyShiftUp = 0xB800;
inline constexpr std::uint16_t KeyShiftDown = 0xB900;
// F1 to F10 follow each other, with 0x3A + n in the high byte: F10 gives 0x3A + 10 = 0x44.
inline constexpr std::uint16_t KeyF1 = 0x3B00;
inline constexpr std::uint16_t KeyF2 = 0x3C00;
inline constexpr std::uint16_t KeyF3 = 0x3D00;
inline constexpr std::uint16_t KeyF4 = 0x3E00;
inline constexpr std::uint16_t KeyF5 = 0x3F00;
inline constexpr std::uint16_t KeyF6 = 0x4000;
inline constexpr std::uint16_t KeyF7 = 0x4100;
inline constexpr std::uint16_t KeyF8 = 0x4200;
inline constexpr std::uint16_t KeyF9 = 0x4300;
inline constexpr std::uint16_t KeyF10 = 0x4400;
// F11 and F12 break that run: the rule for F1 to F10 would give 0x4500 here, not 0x8500.
inline constexpr std::uint16_t KeyF11 = 0x8500;
inline constexpr std::uint16_t KeyF12 = 0x8600;
// The keypad's plus and minus have the same characters as KeyPlus and KeyMinus but other scan
// codes (0x4E against 0x0D), so a key set can bind one without the other.
inline constexpr std::uint16_t KeyGreyPlus = 0x4E2B;
inline constexpr std::uint16_t KeyGreyMinus = 0x4A2D;
inline constexpr std::uint16_t KeyPlus = 0x0D2B;
inline constexpr std::uint16_t KeyMinus = 0x0C2D;
// Differs from KeyCtrlH only in the low byte, 0 instead of 8.
inline constexpr std::uint16_t KeyAltH = 0x2300;
// The low byte of a Ctrl letter is its place in the alphabet, from 1 for A to 26 (0x1A) for Z. The
// high byte follows the keyboard layout, so it cannot be worked out from the letter.
inline constexpr std::uint16_t KeyCtrlA = 0x1E01;
inline constexpr std::uint16_t KeyCtrlB = 0x3002;
// An ordinary word with character 3, distinct from KeyBreak, which is 0.
inline constexpr std::uint16_t KeyCtrlC = 0x2E03;
inline constexpr std::uint16_t KeyCtrlD = 0x2004;
inline constexpr std::uint16_t KeyCtrlE = 0x1205;
inline constexpr std::uint16_t KeyCtrlF = 0x2106;
inline constexpr std::uint16_t KeyCtrlK = 0x250B;
inline constexpr std::uint16_t KeyCtrlL = 0x260C;
inline constexpr std::uint16_t KeyCtrlN = 0x310E;
inline constexpr std::uint16_t KeyCtrlP = 0x1910;
inline constexpr std::uint16_t KeyCtrlQ = 0x1011;
inline constexpr std::uint16_t KeyCtrlR = 0x1312;
inline constexpr std::uint16_t KeyCtrlS = 0x1F13;
inline constexpr std::uint16_t KeyCtrlT = 0x1414;
inline constexpr std::uint16_t KeyCtrlW = 0x1117;
inline constexpr std::uint16_t KeyCtrlX = 0x2D18;
inline constexpr std::uint16_t KeyCtrlY = 0x1519;
inline constexpr std::uint16_t KeyCtrlZ = 0x2C1A;

// ---- Mouse words, looked up in key sets like keys ------------------------
inline constexpr std::uint16_t MousePressed = 0xE800;  // a button went down
// The mouse words lie above the highest key word, 0xB900, so one 16-bit lookup can hold both kinds
// without a clash.
inline constexpr std::uint16_t MouseHeld = 0xE700;     // moved or held with a button down
inline constexpr std::uint16_t MouseLeft = 0xEF00;
inline constexpr std::uint16_t MouseRight = 0xEE00;
inline constexpr std::uint16_t MouseBoth = 0xED00;

// ---- Hot-spot codes on window frames -------------------------------------
inline constexpr std::uint8_t SpotNone = 0;
inline constexpr std::uint8_t SpotDrag = 7;
inline constexpr std::uint8_t SpotResize = 8;
inline constexpr std::uint8_t SpotClose = 10;
// Equal to SpotClose, so the number alone cannot tell the two apart, and one switch cannot have a
// case for each.
inline constexpr std::uint8_t SpotBoxUpArrow = 10;
inline constexpr std::uint8_t SpotBoxTrack = 11;
inline constexpr std::uint8_t SpotBoxDownArrow = 12;
inline constexpr std::uint8_t SpotDialtextClose = 13;

// ---- Frame header positions ----------------------------------------------
inline constexpr int HeaderTopLeft = 2;
// Top and bottom both run left, centre, right, so a bottom position is the top one plus 3.
inline constexpr int HeaderTopCentre = 3;
inline constexpr int HeaderTopRight = 4;
inline constexpr int HeaderBottomLeft = 5;
inline constexpr int HeaderBottomCentre = 6;
inline constexpr int HeaderBottomRight = 7;

// ---- Window options (32 bits) --------------------------------------------
inline constexpr std::uint32_t WinOptFramed = 0x0001;
// The single options are separate bits, to be joined with |; the sets from WinOptRaw on are
// ready-made unions.
inline constexpr std::uint32_t WinOptSaveUnder = 0x0002;
inline constexpr std::uint32_t WinOptClear = 0x0004;
inline constexpr std::uint32_t WinOptMouse = 0x0008;
inline constexpr std::uint32_t WinOptScrollBars = 0x0020;
inline constexpr std::uint32_t WinOptEndOnAreaClick = 0x0200;
inline constexpr std::uint32_t WinOptControl = 0x0800;
// Framed and SaveUnder: 1 + 2.
inline constexpr std::uint32_t WinOptRaw = 0x0003;
// WinOptRaw with Mouse added: 3 + 8 = 0x0B.
inline constexpr std::uint32_t WinOptDialog = 0x000B;
// SaveUnder and Clear (2 + 4) with bits 0x0100 and 0x0400, which have no constant of their own
// here. Framed is not in it.
inline constexpr std::uint32_t WinOptDefault = 0x0506;
// WinOptDefault with Framed added, so a bit changed in one usually concerns the other.
inline constexpr std::uint32_t WinOptDialtext = 0x0507;
// Control, ScrollBars, Mouse, SaveUnder and Framed: 0x0800 + 0x20 + 8 + 2 + 1.
inline constexpr std::uint32_t WinOptListControl = 0x082B;
// WinOptRaw with bit 0x0100 added, a bit that is also in WinOptDefault.
inline constexpr std::uint32_t WinOptPager = 0x0103;

// ---- Field options -------------------------------------------------------
inline constexpr std::uint32_t FieldProtected = 0x0001;
// Field bits are a set apart from window bits: 0x0001 is FieldProtected here but WinOptFramed
// there, so the two masks must not be mixed.
inline constexpr std::uint32_t FieldClearOnFirstChar = 0x4000;

// ---- Construction status (InitStatus, RawError) --------------------------
inline constexpr std::uint16_t InitOk = 0;
// Zero alone means success; Dialog::Process ends with CmdError on any other RawError.
inline constexpr std::uint16_t InitOutOfMemory = 8;
inline constexpr std::uint16_t InitBadCoords = 8100;

// ---- Cursor types of a window --------------------------------------------
inline constexpr int CursorNormal = 0;
inline constexpr int CursorInsert = 1;
inline constexpr int CursorBlock = 2;
inline constexpr int CursorHidden = 3;

// ---- Colour-set pair positions -------------------------------------------
// WindowColourSet: 31 pairs; pair k = bytes 2k (colour) and 2k+1 (mono).
inline constexpr int PairText = 0;
// Pair 1 takes bytes 2 (colour) and 3 (mono). These are positions in a stored layout, so
// renumbering one changes which bytes it reads.
inline constexpr int PairHighlight = 1;
inline constexpr int PairFrame = 2;
inline constexpr int PairHeader = 3;
inline constexpr int PairShadow = 4;
inline constexpr int PairFound = 5;
inline constexpr int PairPrompt = 6;  // also the text lines of a Dialtext box
inline constexpr int PairFocusedPrompt = 7;
inline constexpr int PairProtectedPrompt = 8;
inline constexpr int PairField = 9;
inline constexpr int PairFocusedField = 10;
inline constexpr int PairProtectedField = 11;
inline constexpr int PairScrollTrack = 12;
inline constexpr int PairScrollSlider = 13;
inline constexpr int PairScrollArrows = 14;
inline constexpr int PairBlock = 15;
inline constexpr int PairMarker = 16;
inline constexpr int PairListItem = 17;
inline constexpr int PairListAltFrame = 18;
inline constexpr int PairListAltHeader = 19;
inline constexpr int PairListBar = 20;
inline constexpr int PairListProtected = 21;
inline constexpr int PairListMarked = 22;
inline constexpr int PairListMarkedBar = 23;
inline constexpr int PairListMore = 24;
// Positions 25 to 28 have no name but still take bytes 50 to 57, so this pair starts at byte 58.
inline constexpr int PairMemoField = 29;
inline constexpr int PairPointer = 30;
// A count, one more than the last position, 30; at two bytes a pair the set takes 62 bytes.
inline constexpr int WindowColourPairs = 31;

// DialogColourSet: 11 pairs.
inline constexpr int DlgPairHotLetter = 0;
// Positions here count within the dialog set: 1 is a button, while 1 in the window set is
// PairHighlight.
inline constexpr int DlgPairButton = 1;
inline constexpr int DlgPairDefaultButton = 2;
inline constexpr int DlgPairFocusedButton = 3;
inline constexpr int DlgPairButtonHotLetter = 4;
inline constexpr int DlgPairCheckItem = 5;
inline constexpr int DlgPairButtonShadow = 6;
inline constexpr int DlgPairFocusedCheckItem = 7;
inline constexpr int DlgPairClusterTitle = 8;
inline constexpr int DlgPairStaticText = 9;
inline constexpr int DlgPairSpare = 10;
// Includes the spare pair at position 10.
inline constexpr int DialogColourPairs = 11;

// ---- Exit codes ----------------------------------------------------------
inline constexpr int ExitReport = 1;   // after a report, and the screen conflict
// The largest value an 8-bit exit status can carry.
inline constexpr int ExitBreak = 255;  // Ctrl-Break

}  // namespace kit
