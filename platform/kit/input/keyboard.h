// The keyboard buffer. Keys are 16-bit key words (scan code * 256 +
// character); their names are below.
#pragma once

#include <cstdint>
#include <optional>

namespace kit {

// Key words: scan code * 256 + character
inline constexpr std::uint16_t KeyBreak = 0x0000;  // Ctrl-Break
inline constexpr std::uint16_t KeyEsc = 0x011B;
inline constexpr std::uint16_t KeyEnter = 0x1C0D;
inline constexpr std::uint16_t KeyCtrlM = 0x320D;
inline constexpr std::uint16_t KeyCtrlEnter = 0x1C0A;
inline constexpr std::uint16_t KeyCtrlJ = 0x240A;
inline constexpr std::uint16_t KeyTab = 0x0F09;
inline constexpr std::uint16_t KeyShiftTab = 0x0F00;
inline constexpr std::uint16_t KeyBackspace = 0x0E08;
inline constexpr std::uint16_t KeyCtrlH = 0x2308;
inline constexpr std::uint16_t KeySpace = 0x3920;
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
inline constexpr std::uint16_t KeyCtrlLeft = 0x7300;
inline constexpr std::uint16_t KeyCtrlRight = 0x7400;
inline constexpr std::uint16_t KeyCtrlEnd = 0x7500;
inline constexpr std::uint16_t KeyCtrlPgDn = 0x7600;
inline constexpr std::uint16_t KeyCtrlHome = 0x7700;
inline constexpr std::uint16_t KeyCtrlPgUp = 0x8400;
// Shift+Up and Shift+Down: private words with character 0 and scan codes
// that no PC key uses, so they never count as typed characters.
inline constexpr std::uint16_t KeyShiftUp = 0xB800;
inline constexpr std::uint16_t KeyShiftDown = 0xB900;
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
inline constexpr std::uint16_t KeyF11 = 0x8500;
inline constexpr std::uint16_t KeyF12 = 0x8600;
inline constexpr std::uint16_t KeyGreyPlus = 0x4E2B;
inline constexpr std::uint16_t KeyGreyMinus = 0x4A2D;
inline constexpr std::uint16_t KeyPlus = 0x0D2B;
inline constexpr std::uint16_t KeyMinus = 0x0C2D;
inline constexpr std::uint16_t KeyAltH = 0x2300;
inline constexpr std::uint16_t KeyCtrlA = 0x1E01;
inline constexpr std::uint16_t KeyCtrlB = 0x3002;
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

// A key waits in the buffer (does not wait itself).
bool KeyPressed();
// Waits for a key and returns its word.
std::uint16_t ReadKey();
// Reads and drops every waiting key.
void FlushKeyboard();
// A key or a mouse button press waits.
bool KeyOrButtonPressed();
// The same for loops that ask on every step: the kit's own buffers are read
// each time, the terminal is asked at most once per millisecond.
bool KeyOrButtonWaiting();
// Waits until a key or a mouse event waits (consumes nothing).
void WaitForKeyOrMouseEvent();

// The character byte and the scan code of a key word.
inline std::uint8_t KeyChar(std::uint16_t word) { return static_cast<std::uint8_t>(word & 0xFF); }
inline std::uint8_t KeyScan(std::uint16_t word) { return static_cast<std::uint8_t>(word >> 8); }
// The word a PC keyboard gives for a typed code-page-437 character: the
// scan code of its key on a US layout (0 for characters typed otherwise).
std::uint16_t KeyWordForChar(std::uint8_t ch);
// The word of Alt and a letter or digit (0 when there is none).
std::uint16_t AltKeyWord(char letter);

// Empties the buffer (kit start).
void ResetKeyboard();

}  // namespace kit
