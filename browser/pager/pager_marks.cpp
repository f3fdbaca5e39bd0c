// The ten place markers and the block: marking its ends, showing it and
// going to them.
#include "pager/text_pager.h"

namespace browser {

void TextPager::SetMarker(int n) {
  if (n < 0 || n >= PagerMarkers) return;
  PagerMark& m = state_.markers[static_cast<std::size_t>(n)];
  if (m.pos == state_.topPos)
    m.pos = -1;  // set again on the same top: cleared
  else if (state_.topPos < state_.lastPos)
    m = {state_.topPos, state_.topLine};
  DrawContents();
}

void TextPager::GotoMarker(int n) {
  if (n < 0 || n >= PagerMarkers) return;
  const PagerMark m = state_.markers[static_cast<std::size_t>(n)];
  if (m.pos != -1) SetTop(m.pos, m.line);
}

void TextPager::MarkBlock(bool nextLine, PagerMark& mark) {
  if (nextLine) {
    // The end lies after the top line, so the top line is the block's last.
    ScanFromTop();
    NextLine();
    mark = {scan_.pos, state_.topLine + 1};
  } else {
    mark = {state_.topPos, state_.topLine};
  }
  state_.blockShown = true;
  DrawContents();
}

void TextPager::MarkBlockToBottom(PagerMark& mark) {
  if (state_.topPos < state_.lastPos) {
    // The line after the last one shown.
    ScanFromTop();
    const int rows = Interior().y2 - Interior().y1 + 1;
    std::int32_t steps = 0;
    for (int r = 0; r < rows && scan_.pos < state_.lastPos; ++r) {
      NextLine();
      ++steps;
    }
    mark = {scan_.pos, state_.topLine + steps};
  } else {
    mark = {state_.topPos, state_.topLine};
  }
  state_.blockShown = true;
  DrawContents();
}

void TextPager::GotoBlockMark(const PagerMark& mark) {
  if (mark.line != 0) SetTop(mark.pos, mark.line);
}

void TextPager::ToggleBlock() {
  state_.blockShown = !state_.blockShown;
  DrawContents();
}

}  // namespace browser
