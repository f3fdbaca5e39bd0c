/*
 * Draws the visible part of the file, row by row, as text or as hexadecimal digits, and keeps the
 * scroll bars in step. DrawContents sets the shared scan to the top of the view and calls DrawLine
 * once per row; the one-line scrolls call DrawLine alone for the row they expose. DrawLine shows
 * whatever lies at the scan position and moves the scan as it reads, so the caller must place the
 * scan first and save any position it still needs.
 */
#include <cstdio>
#include <string>

#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "pager/text_pager.h"

namespace browser {
namespace {

constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kTab = 0x09;
constexpr std::uint8_t kEof = 0x1A;
constexpr char kHexDigits[] = "0123456789ABCDEF";

}  // namespace

void TextPager::DrawLine(int row) {
  const std::int32_t p = scan_.pos;
  std::uint8_t attr = TextColour();
  // The row's first byte decides the colour of the whole row. A found position wins over the
  // block, and the block's end is exclusive.
  if (p == state_.foundPos)
    attr = Attr(foundColours_);
  else if (state_.blockShown && state_.blockBegin.pos <= p && p < state_.blockEnd.pos)
    attr = Attr(blockColours_);
  int marker = -1;
  // Counts down, so with markers 2 and 5 on the same position the row shows 5.
  for (int n = PagerMarkers - 1; n >= 0 && marker < 0; --n)
    if (state_.markers[n].pos == p) marker = n;

  const int width = textWidth_;
  const int offset = state_.hOffset;
  std::string text(static_cast<std::size_t>(width), ' ');
  scan_.backward = false;
  // Rows past the last position stay blank; with lastPos -1 that is the whole window.
  if (p <= state_.lastPos && p >= 0) {
    if (options_ & PagerHex) {
      const bool narrow = NarrowHex();
      const int length = narrow ? 40 : 75;
      if (length > offset) {
        const int rowBytes = narrow ? 8 : 16;
        // Digits take three columns per byte: the wide row's last pair stands at 9 + 3 * 15 = 54,
        // clear of the characters at 59.
        const int digitsAt = narrow ? 7 : 9;
        const int charsAt = narrow ? 32 : 59;
        std::string hex(static_cast<std::size_t>(length), ' ');
        char position[9];
        std::snprintf(position, sizeof position, "%08X", static_cast<unsigned>(p));
        // Keeps the low digits: position 00012345 shows as 012345 in a wide row and as 12345 in a
        // narrow one.
        hex.replace(0, narrow ? 5 : 6, position + (narrow ? 3 : 2));
        for (int k = 0; k < rowBytes && scan_.pos <= state_.lastPos; ++k) {
          LoadByte();
          // The digits show the byte as stored, the character column the masked one: under mask 7F
          // a stored C1 gives the digits C1 and the letter A.
          const std::uint8_t raw =
              scan_.InBuffer() ? slots_[scan_.slot].buffer[scan_.offset] : std::uint8_t{0};
          const std::uint8_t masked = scan_.byte;
          const auto at = static_cast<std::size_t>(digitsAt + 3 * k);
          hex[at] = kHexDigits[raw >> 4];
          hex[at + 1] = kHexDigits[raw & 15];
          const std::uint8_t shown =
              byteMask_ == 0xFF ? raw : (masked >= 0x20 && masked <= 0x7E ? masked : '.');
          hex[static_cast<std::size_t>(charsAt + k)] = static_cast<char>(shown);
          StepForward();
        }
        text.replace(0, std::min<std::size_t>(width, length - offset),
                     hex.substr(static_cast<std::size_t>(offset),
                                std::min<std::size_t>(width, length - offset)));
      }
    } else {
      const bool tabs = (options_ & PagerTabs) != 0;
      const std::int32_t end = offset + width;
      std::int32_t col = 1;
      while (col <= end && scan_.pos <= state_.lastPos) {
        LoadByte();
        if (scan_.pos > state_.lastPos) break;
        const std::uint8_t b = scan_.byte;
        if (b == kCr) break;
        if (b == kTab && tabs) {
          // Columns count from 1, so a tab at column 1 or 8 leads to 9 and one at 9 to 17. The
          // skipped cells are blank already.
          col = ((col + 7) & ~7) + 1;
        } else {
          // Columns left of the offset are counted but not stored, which keeps tab stops in place
          // when the view is shifted.
          if (col > offset)
            text[static_cast<std::size_t>(col - offset - 1)] =
                static_cast<char>(b == kEof ? ' ' : b);
          ++col;
        }
        StepForward();
      }
    }
  }
  kit::ScopedHideMouse hide;
  const int x1 = Interior().x1;
  if (marker >= 0) {
    kit::FastWrite(std::string(1, static_cast<char>('0' + marker)), row, x1, Attr(markerColours_));
    // The marker digit takes the first column, so the text moves right by one and loses its last
    // character.
    kit::FastWrite(std::string_view(text).substr(0, static_cast<std::size_t>(width - 1)), row,
                   x1 + 1, attr);
  } else {
    kit::FastWrite(text, row, x1, attr);
  }
}

void TextPager::DrawContents() {
  const kit::Rect in = Interior();
  textWidth_ = static_cast<std::uint8_t>(in.x2 - in.x1 + 1);
  if (options_ & PagerHex) {
    // A resize across the narrow width changes the row size: the view
    // follows it.
    const int rowBytes = RowBytes();
    if (drawnRowBytes_ != 0 && drawnRowBytes_ != rowBytes) {
      state_.topPos = RowStart(state_.topPos);
      state_.topLine = RowOf(state_.topPos);
      if (state_.lineCount != 0) state_.lineCount = RowOf(state_.lastPos);
      state_.foundPos = -1;
    }
    drawnRowBytes_ = rowBytes;
  }
  kit::ScopedHideMouse hide;
  ScanFromTop();
  for (int row = in.y1; row <= in.y2; ++row) {
    // Taken before DrawLine moves the scan; ScrollUp and ScrollDown continue from this position.
    if (row == in.y2) state_.bottomPos = scan_.pos;
    DrawLine(row);
    if (!(options_ & PagerHex)) NextLine();
  }
  UpdateScrollBars();
  RefreshChildren();
}

void TextPager::UpdateScrollBars() {
  // On the last line the slider gets the last position, so that it reaches the end of its track
  // although the line starts earlier.
  SetSliders(state_.hOffset, state_.topLine == state_.lineCount ? state_.lastPos : state_.topPos);
}

void TextPager::SetScrollRanges() {
  CommandWindow::SetScrollRanges(0, PagerMaxOffset, 0, state_.lastPos);
}

}  // namespace browser
