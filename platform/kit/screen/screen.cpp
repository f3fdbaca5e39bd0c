/*
 * Holds the kit's one cell buffer, cursor, mode and colour flags in a static state built on first
 * use. Put, Fill and Restore check bounds and raise the buffer's version; writing through At does
 * neither.
 */
#include "kit/screen/screen.h"

#include <algorithm>

namespace kit {
namespace {

struct ScreenState {
  ScreenBuffer buffer{25};
  bool colour = true;
  bool blink = true;
  std::uint16_t mode = 3;
  CursorState cursor;
};

ScreenState& State() {
  static ScreenState s;
  return s;
}

}  // namespace

ScreenBuffer::ScreenBuffer(int rows)
    : rows_(std::max(rows, 1)), cells_(static_cast<std::size_t>(rows_) * kCols) {}

void ScreenBuffer::Put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (!Inside(row, col)) return;
  Cell& c = At(row, col);
  c.ch = ch;
  c.attr = attr;
  ++version_;
}

void ScreenBuffer::Fill(const Rect& r, std::uint8_t ch, std::uint8_t attr) {
  for (int y = std::max(r.y1, 1); y <= std::min(r.y2, rows_); ++y)
    for (int x = std::max(r.x1, 1); x <= std::min(r.x2, kCols); ++x) At(y, x) = Cell{ch, attr};
  ++version_;
}

std::vector<Cell> ScreenBuffer::Save(const Rect& r) const {
  std::vector<Cell> out;
  if (r.Empty()) return out;
  out.reserve(static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height()));
  // Cells off the screen are saved as default blanks, so the result keeps the full shape of r and
  // Restore can match it by index.
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) out.push_back(Inside(y, x) ? At(y, x) : Cell{});
  return out;
}

void ScreenBuffer::Restore(const Rect& r, const std::vector<Cell>& cells) {
  if (r.Empty()) return;
  std::size_t i = 0;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x, ++i)
      if (i < cells.size() && Inside(y, x)) At(y, x) = cells[i];
  ++version_;
}

ScreenBuffer& Screen() { return State().buffer; }
int ScreenRows() { return State().buffer.Rows(); }
bool ColourScreen() { return State().colour; }

void SetBlink(bool on) {
  State().blink = on;
  // No cell changes, but the same attributes now look different, so the version must move for
  // backends to redraw.
  State().buffer.Touch();
}
bool BlinkOn() { return State().blink; }

std::uint16_t CurrentVideoMode() { return State().mode; }

void detail::StoreVideoMode(std::uint16_t mode) { State().mode = mode; }

CursorState& detail::TextCursor() { return State().cursor; }
CursorState Cursor() { return State().cursor; }

void ResetScreen(int rows, bool colour) {
  ScreenState& s = State();
  // The new buffer counts from version 0 again, and references to single cells of the old one
  // become invalid.
  s.buffer = ScreenBuffer(std::max(rows, 25));
  s.colour = colour;
  s.blink = true;
  // A colour screen of 50 rows gives 0x103, a monochrome one of 25 rows gives 7.
  s.mode = static_cast<std::uint16_t>((colour ? 3 : 7) + (s.buffer.Rows() > 25 ? 0x100 : 0));
}

}  // namespace kit
