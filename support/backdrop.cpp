/*
 * Puts a filled field behind the windows and gives the screen back at the end. OpenBackdrop picks
 * the fill and keeps the old text attribute and video mode in the caller's record; PaintBackdrop
 * draws from that record and CloseBackdrop restores from it, so the same record goes through all
 * three, OpenBackdrop first.
 */
#include "support/backdrop.h"

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "kit/screen/pointer.h"
#include "kit/screen/screen.h"
#include "kit/screen/sound.h"
#include "support/mouse_glyph.h"

namespace support {
namespace {

constexpr int kRowPauseMs = 5;

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }

}  // namespace

void OpenBackdrop(int x1, int y1, int x2, int y2, ScreenBackdrop& b) {
  if (kit::ColourScreen()) {
    b.fillChar = ' ';
    b.fillAttr = 0x80;
  } else {
    b.fillChar = 0xB0;
    b.fillAttr = 0x70;
  }
  // Read before 0x07 is set, or the caller's own attribute would be lost.
  b.savedTextAttr = kit::TextAttr();
  kit::SetTextAttr(0x07);
  b.savedVideoMode = kit::CurrentVideoMode();
  kit::ClrScr();
  b.x1 = Byte(x1);
  b.y1 = Byte(y1);
  b.x2 = Byte(x2);
  b.y2 = Byte(y2);
  kit::SetBlink(false);
}

void PaintBackdrop(ScreenBackdrop& b) {
  const bool mouse = kit::MouseInstalled();
  if (mouse) kit::HideMouse();
  for (int row = b.y1; row <= b.y2; ++row) {
    kit::FastFill(b.x2 - b.x1 + 1, b.fillChar, row, b.x1, b.fillAttr);
    kit::Delay(kRowPauseMs);
  }
  if (mouse) {
    const std::uint16_t attr = kit::ColourScreen() ? 0x4F : 0x07;
    kit::SetTextPointer(0x0000, static_cast<std::uint16_t>(attr << 8 | MouseGlyph));
    kit::ShowMouse();
  }
}

void CloseBackdrop(std::string_view message, ScreenBackdrop& b) {
  kit::SetBlink(true);
  if (kit::MouseInstalled()) kit::HideMouse();
  kit::NormalCursor();
  kit::SetTextAttr(0x07);
  // ClrScr clears just the text window, so that is widened to the whole screen first.
  kit::SetTextWindow(1, 1, kit::ScreenCols(), kit::ScreenRows());
  for (int row = kit::ScreenRows(); row >= 1; --row) {
    kit::FastFill(kit::ScreenCols(), ' ', row, 1, 0x07);
    kit::Delay(kRowPauseMs);
  }
  kit::ClrScr();
  kit::SetVideoMode(b.savedVideoMode);
  if (!message.empty()) {
    if (kit::ColourScreen()) kit::SetTextAttr(0x0E);
    kit::WriteLn(message);
  }
  // Comes after the message, whose yellow would otherwise stay the current attribute.
  kit::SetTextAttr(b.savedTextAttr);
  kit::FlushKeyboard();
}

}  // namespace support
