#include <algorithm>

#include "pager/text_pager.h"

namespace browser {

void TextPager::ScrollUp() {
  if (state_.topPos <= 0) return;
  ScanFromTop();
  PrevLine();
  state_.topPos = scan_.pos;
  --state_.topLine;
  const kit::Rect in = Interior();
  ScrollInterior(-1);
  DrawLine(in.y1);
  if (state_.bottomPos >= state_.lastPos) {
    ScanFromTop();
    for (int i = 0; i < in.y2 - in.y1; ++i) NextLine();
  } else {
    ScanFromBottom();
    PrevLine();
  }
  state_.bottomPos = scan_.pos;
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
    DrawLine(Interior().y2);
  } else if (state_.lineCount == 0) {
    state_.lineCount = state_.topLine;
  }
}

void TextPager::PageDown() {
  if (state_.topPos >= state_.lastPos) return;
  const kit::Rect in = Interior();
  const bool hex = (options_ & PagerHex) != 0;
  ScanFromTop();
  std::int32_t line = state_.topLine;
  for (int i = 0; i < in.y2 - in.y1; ++i) {
    if (scan_.pos < state_.lastPos) {
      NextLine();
      ++line;
    } else if (state_.lineCount == 0) {
      state_.lineCount = hex ? RowOf(state_.lastPos) : line;
    }
  }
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
  const kit::Rect in = Interior();
  ScanFromTop();
  std::int32_t line = state_.topLine;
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

PagerMark TextPager::EndLine() {
  ScanAt(state_.lastPos);
  PrevLine();
  NextLine();
  return {scan_.pos, state_.lineCount};
}

void TextPager::GotoEnd(bool exact) {
  if (state_.topPos >= state_.lastPos) return;
  CountLines();
  if (options_ & PagerHex) {
    state_.topPos = RowStart(state_.lastPos);
    state_.topLine = state_.lineCount;
    ScanFromTop();
    if (!exact) PageUp();
    return;
  }
  if (exact) {
    const PagerMark end = EndLine();
    state_.topPos = end.pos;
    state_.topLine = end.line;
    ScanFromTop();
    return;
  }
  state_.topPos = state_.lastPos;
  state_.topLine = state_.lineCount;
  ScanFromTop();
  PageUp();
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
  const std::int64_t shift = std::int64_t{largest} - state_.hOffset - textWidth_;
  if (shift > 0) ScrollRight(static_cast<int>(shift));
}

}  // namespace browser
