/*
 * Moves the view through the file, vertically by lines or pages and horizontally by columns. Top
 * position and top line describe the same place and have to change together, since line numbers
 * come from counting steps. One-line scrolls shift the screen and draw the exposed row, which also
 * needs a correct bottom position; larger moves redraw everything and let DrawContents set it. All
 * walks share one scan, so results are saved before the next walk starts.
 */
#include <algorithm>

#include "pager/text_pager.h"

namespace browser {

void TextPager::ScrollUp() {
  if (state_.topPos <= 0) return;
  const kit::Rect in = Interior();
  ScanFromTop();
  PrevLine();
  const std::int32_t top = scan_.pos;
  // With the bottom at the end of the file, one step back from it need not give the new last row,
  // so the rows are walked from the new top: 24 steps for 25 rows.
  if (state_.bottomPos >= state_.lastPos) {
    ScanAt(top);
    for (int i = 0; i < in.y2 - in.y1; ++i) NextLine();
  } else {
    ScanFromBottom();
    PrevLine();
  }
  state_.topPos = top;
  --state_.topLine;
  state_.bottomPos = scan_.pos;
  ScrollInterior(-1);
  // DrawLine draws from the scan position, which still stands at the bottom.
  ScanFromTop();
  DrawLine(in.y1);
}

void TextPager::ScrollDown() {
  if ((options_ & PagerHex) && state_.topPos >= RowStart(state_.lastPos)) return;
  if (state_.topPos < state_.lastPos) {
    ScanFromTop();
    NextLine();
    const std::int32_t top = scan_.pos;
    ScanFromBottom();
    NextLine();
    state_.topPos = top;
    ++state_.topLine;
    state_.bottomPos = scan_.pos;
    ScrollInterior(1);
    // The scan already stands on the new bottom row, so no repositioning is needed.
    DrawLine(Interior().y2);
  } else if (state_.lineCount == 0) {
    // The top can go no further, so its number is the line count.
    state_.lineCount = state_.topLine;
  }
}

void TextPager::PageDown() {
  if (state_.topPos >= state_.lastPos) return;
  const kit::Rect in = Interior();
  const bool hex = (options_ & PagerHex) != 0;
  ScanFromTop();
  std::int32_t line = state_.topLine;
  // One step less than the rows shown, so the old last row becomes the new top.
  for (int i = 0; i < in.y2 - in.y1; ++i) {
    if (scan_.pos < state_.lastPos) {
      NextLine();
      ++line;
    } else if (state_.lineCount == 0) {
      // In hexadecimal display the last step leaves the last row for the
      // position after the file, and the running number counts that step
      // too: the count is the last row's number, one below it.
      state_.lineCount = hex ? RowOf(state_.lastPos) : line;
    }
  }
  // With 16 bytes a row and last position 25 hex, a step from 20 lands on 30, past the file; the
  // top goes back to row 3 at 20.
  if (hex && scan_.pos > state_.lastPos) {
    state_.topLine = RowOf(state_.lastPos);
    state_.topPos = RowStart(state_.lastPos);
  } else {
    state_.topPos = scan_.pos;
    state_.topLine = line;
  }
  DrawContents();
}

void TextPager::PageUp() {
  if (state_.topPos <= 0) return;
  PageUpFrom(state_.topPos, state_.topLine);
}

// Takes its start as arguments because GotoEnd pages up from the end of the file, not from the
// current top. The line number drops only with steps really made, so it stays right when the start
// of the file cuts the page short.
void TextPager::PageUpFrom(std::int32_t pos, std::int32_t line) {
  const kit::Rect in = Interior();
  ScanAt((options_ & PagerHex) ? RowStart(pos) : pos);
  for (int i = 0; i < in.y2 - in.y1 && scan_.pos > 0; ++i) {
    PrevLine();
    --line;
  }
  state_.topPos = scan_.pos;
  state_.topLine = line;
  DrawContents();
}

void TextPager::GotoTop() {
  if (state_.topPos > 0) SetTop(0, 1);
}

// One line back and one forward puts the scan on a line start instead of inside the last line. The
// line count must be known; callers see to that.
PagerMark TextPager::EndLine() {
  ScanAt(state_.lastPos);
  PrevLine();
  NextLine();
  return {scan_.pos, state_.lineCount};
}

void TextPager::GotoEnd(bool exact) {
  if (state_.topPos >= state_.lastPos) return;
  CountLines();
  const bool hex = (options_ & PagerHex) != 0;
  // From (last position, line count): the last page, or the line numbered
  // line count (in hexadecimal display the last row is both).
  if (!exact) {
    PageUpFrom(hex ? RowStart(state_.lastPos) : state_.lastPos, state_.lineCount);
    return;
  }
  // This branch does not draw; the caller does.
  const PagerMark end = hex ? PagerMark{RowStart(state_.lastPos), state_.lineCount} : EndLine();
  state_.topPos = end.pos;
  state_.topLine = end.line;
  ScanFromTop();
}

void TextPager::ScrollLeft(int n) {
  if (state_.hOffset <= 0) return;
  state_.hOffset = static_cast<std::int16_t>(std::max(0, state_.hOffset - n));
  DrawContents();
}

void TextPager::ScrollRight(int n) {
  if (state_.hOffset >= maxOffset_) return;
  state_.hOffset = static_cast<std::int16_t>(
      std::min<std::int64_t>(maxOffset_, std::int64_t{state_.hOffset} + n));
  DrawContents();
}

void TextPager::ScrollHome() { ScrollLeft(PagerMaxOffset); }

void TextPager::ScrollEnd() {
  if (state_.topPos >= state_.lastPos) return;
  const kit::Rect in = Interior();
  ScanFromTop();
  std::int32_t largest = 0;
  for (int row = in.y1; row <= in.y2 && scan_.pos < state_.lastPos; ++row) {
    largest = std::max(largest, LineLength());
    NextLine();
  }
  // With a longest visible line of 120, offset 10 and width 80 the shift is 30: the offset becomes
  // 40 and the line ends in the last column.
  const std::int64_t shift = std::int64_t{largest} - state_.hOffset - textWidth_;
  if (shift > 0) ScrollRight(static_cast<int>(shift));
}

}  // namespace browser
