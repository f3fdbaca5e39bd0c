#include "pager/text_pager.h"

namespace browser {

void TextPager::ToggleHex() {
  if (options_ & PagerHex)
    ClearOptions(PagerHex);
  else
    SetOptions(PagerHex);
  const std::int32_t old = state_.topPos;
  if (state_.lineCount != 0 && state_.lastPos / 2 < old) {
    // From the end: in text display the start of the last line, so that the
    // walk back counts from a line start.
    const PagerMark end =
        (options_ & PagerHex) ? PagerMark{state_.lastPos, state_.lineCount} : EndLine();
    state_.topPos = end.pos;
    state_.topLine = end.line;
  } else {
    state_.topPos = 0;
    state_.topLine = 1;
  }
  if (MoveToPos(old)) DrawContents();
}

void TextPager::ToggleSevenBit() {
  options_ ^= PagerSevenBit;
  // Line ends change with the mask: the text line count is forgotten, and
  // in text display the marks made under the old mask too.
  if (options_ & PagerHex) {
    state_.otherLineCount = 0;
  } else {
    state_.lineCount = 0;
    ResetMarks();
  }
  UpdateMask();
  SetTop(0, 1);
}

void TextPager::ToggleOption(std::uint16_t bits) {
  if (options_ & bits)
    options_ &= static_cast<std::uint16_t>(~bits);
  else
    options_ |= bits;
  UpdateMask();
  DrawContents();
}

}  // namespace browser
