// Text output on the screen: the teletype text window with its attribute
// and cursor, the cursor shape, and direct writes that leave the cursor
// where it is (FastWrite, the attribute-switch writer, area scrolling).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "kit/screen/screen.h"

namespace kit {

// ---- Teletype output -----------------------------------------------------
std::uint8_t TextAttr();
void SetTextAttr(std::uint8_t attr);

// The teletype output area, screen coordinates. Ignored when the rectangle
// is not inside the screen.
void SetTextWindow(int x1, int y1, int x2, int y2);
Rect TextWindow();

// Fills the text window with blanks in TextAttr; cursor to its (1, 1).
void ClrScr();
// Writes at the cursor in TextAttr: CR goes to the window's first column,
// LF to the next row (the window scrolls up past its bottom), BEL sounds
// the kit's beep; every other byte shows its glyph. Wraps at the right edge.
void Write(std::string_view s);
void WriteLn(std::string_view s = {});
// Cursor position relative to the text window, from 1.
void GotoXY(int x, int y);
int WhereX();
int WhereY();

// ---- Cursor --------------------------------------------------------------
void NormalCursor();
void HiddenCursor();
// Cursor types 0 normal, 1 insert, 2 block, 3 hidden.
void SetCursorType(int type);
// Puts the cursor at a screen position without touching the text window.
void SetCursorPos(int row, int col);

// ---- Direct writes (the cursor stays) ------------------------------------
// Writes s from (row, col) in attr, clipped at the screen's edge. Control
// bytes show their glyphs.
void FastWrite(std::string_view s, int row, int col, std::uint8_t attr);
// Writes n copies of ch.
void FastFill(int n, std::uint8_t ch, int row, int col, std::uint8_t attr);
// Changes the attribute of n cells, keeping their characters.
void ChangeAttribute(int n, int row, int col, std::uint8_t attr);

// The attribute-switch writer. Bytes 1, 2 and 3 take no column: each
// switches to attrs[b], and the same byte again switches back to the
// attribute before it (switches nest). Every other byte is written in the
// attribute in force, starting with attrs[0].
void FastWriteSwitch(std::string_view s, int row, int col,
                     const std::array<std::uint8_t, 4>& attrs);
// The columns that s takes in the switch writer (bytes 1-3 excluded).
int SwitchVisibleLength(std::string_view s);

// Scrolls the cells of r by one row: lines > 0 up, < 0 down; the row that
// comes free is filled with blanks in fillAttr.
void ScrollArea(const Rect& r, int lines, std::uint8_t fillAttr);

// Back to the start state: attribute 0x07, whole-screen window, cursor
// (1, 1), normal shape.
// The video mode value (see CurrentVideoMode). Setting it clears the
// screen, makes the text window the whole screen and puts the cursor at
// (1, 1).
void SetVideoMode(std::uint16_t mode);

void ResetCrt();

}  // namespace kit
