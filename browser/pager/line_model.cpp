/*
 * Moves the scan cursor from line to line and derives line numbers, lengths and columns from it.
 * In hex mode a line is a row of fixed size and most answers are plain arithmetic; in text mode a
 * line ends with CR, and an LF right after it belongs to the same end. NextLine and PrevLine
 * search the cached page first and go to the longer line-end searches when it holds none. The
 * position reached is left in scan_, while the top line lives in state_ and changes only through
 * MoveToPos and SetTop here.
 */
#include <algorithm>
#include <limits>

#include "pager/line_end_scan.h"
#include "pager/text_pager.h"

namespace browser {
namespace {

constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;
constexpr std::uint8_t kTab = 0x09;
// A forward line scan at least this long is remembered for the next redraw.
constexpr std::int32_t kMemoSpan = 64 * 1024;

}  // namespace

bool TextPager::NarrowHex() const { return textWidth_ <= 50 && state_.lastPos < 0x7FFF8; }

// Row numbers start at 1, so with rows of 16 bytes position 16 is in row 2.
std::int32_t TextPager::RowOf(std::int32_t pos) const { return pos / RowBytes() + 1; }

// The mask needs RowBytes() to be a power of two; with 16, position 37 gives 32.
std::int32_t TextPager::RowStart(std::int32_t pos) const { return pos & ~(RowBytes() - 1); }

// From every position of [from, to] the next line starts at next.
void TextPager::Remember(std::int32_t from, std::int32_t to, std::int32_t next) {
  // Shorter spans leave the stored one in place. The mask is kept with it because 0x8D ends a line
  // only under the 7-bit mask.
  if (to - from >= kMemoSpan) memo_ = LineMemo{true, byteMask_, from, to, next};
}

void TextPager::NextLine() {
  scan_.backward = false;
  if (options_ & PagerHex) {
    // Computed in 64 bits, so a row step near the top of the 32-bit range cannot overflow before
    // it is cut to the end of the file.
    const std::int64_t next = std::min<std::int64_t>(
        static_cast<std::int64_t>(scan_.pos) + RowBytes(), std::int64_t{state_.lastPos} + 1);
    scan_.offset += static_cast<std::int32_t>(next - scan_.pos);
    scan_.pos = static_cast<std::int32_t>(next);
    FetchByte();
    return;
  }
  const bool sevenBit = byteMask_ != 0xFF;
  // Any start inside the remembered span leads to the same next line, so a very long line is not
  // searched again.
  if (memo_.valid && memo_.mask == byteMask_ && scan_.pos >= memo_.from && scan_.pos <= memo_.to) {
    ScanAt(memo_.next);
    return;
  }
  const std::int32_t start = scan_.pos;
  for (;;) {
    if (scan_.pos > state_.lastPos) return;
    if (!scan_.InBuffer()) {
      FetchByte();
      // A failed read parks a forward cursor at lastPos + 1, which ends the walk here.
      if (scan_.pos > state_.lastPos) return;
      if (!scan_.InBuffer()) {  // before the file: a byte 0
        StepForward();
        continue;
      }
    }
    const std::uint8_t* buf = slots_[scan_.slot].buffer;
    const std::size_t left = static_cast<std::size_t>(scan_.count - scan_.offset);
    const std::size_t hit = FindCr(buf + scan_.offset, left, sevenBit);
    if (hit == left) {
      // No line end in this page: look further along without the cache.
      const std::int32_t from = scan_.pos + static_cast<std::int32_t>(left);
      const std::int32_t cr = from > state_.lastPos ? -1 : FindLineEnd(from, state_.lastPos + 1);
      if (cr < 0) {
        ScanAt(state_.lastPos + 1);
        // The last line has no line end, so each position up to lastPos leads to the position just
        // past the file.
        Remember(start, state_.lastPos, state_.lastPos + 1);
        return;
      }
      ScanAt(cr);
      FetchByte();
    } else {
      scan_.pos += static_cast<std::int32_t>(hit);
      scan_.offset += static_cast<std::int32_t>(hit);
      scan_.byte = kCr;
    }
    const std::int32_t cr = scan_.pos;
    StepForward();
    LoadByte();
    // With CR at 10 and LF at 11 the next line starts at 12; with CR alone it starts at 11.
    if (scan_.byte == kLf) StepForward();
    Remember(start, cr, scan_.pos);
    return;
  }
}

// From a line start this goes to the line before; from inside a line it goes to that line's own
// start. In "ab", CR, LF, "cd", position 4 leads to 0 and position 5 to 4.
void TextPager::PrevLine() {
  if (options_ & PagerHex) {
    scan_.backward = true;
    const std::int32_t step = scan_.pos < RowBytes() ? scan_.pos : RowBytes();
    scan_.pos -= step;
    scan_.offset -= step;
    FetchByte();
    return;
  }
  if (scan_.pos <= 0) return;
  scan_.backward = true;
  const bool sevenBit = byteMask_ != 0xFF;
  StepBack();
  LoadByte();
  if (scan_.byte == kLf) {
    StepBack();
    LoadByte();
  }
  if (scan_.pos <= 0) {
    ScanAt(0);
    scan_.backward = false;
    return;
  }
  // This CR ends the line being looked for. Left under the cursor, it would be found by the search
  // below and lead back to the starting line.
  if (scan_.byte == kCr) {
    StepBack();
    LoadByte();
  }
  // Back to the line end before, or to the start of the file.
  bool onCr = false;
  while (scan_.pos > -1) {
    if (!scan_.InBuffer()) {
      FetchByte();
      if (scan_.pos <= -1) break;
      if (!scan_.InBuffer()) break;  // the read failed
    }
    const std::uint8_t* buf = slots_[scan_.slot].buffer;
    // One more than the offset, so the byte under the cursor is searched as well.
    const std::size_t n = static_cast<std::size_t>(scan_.offset) + 1;
    const std::size_t hit = FindCrBack(buf, n, sevenBit);
    if (hit != n) {
      scan_.pos -= scan_.offset - static_cast<std::int32_t>(hit);
      scan_.offset = static_cast<std::int32_t>(hit);
      onCr = true;
      break;
    }
    const std::int32_t below = scan_.pos - scan_.offset;  // first position of this page
    const std::int32_t cr = below > 0 ? FindLineEndBack(0, below) : -1;
    if (cr < 0) break;
    ScanAt(cr);
    FetchByte();
    // Tested again because a failed fetch leaves byte 0; the walk then falls back to position 0.
    onCr = scan_.byte == kCr;
    break;
  }
  scan_.backward = false;
  if (!onCr) {
    ScanAt(0);
    return;
  }
  StepForward();
  LoadByte();
  if (scan_.byte == kLf) StepForward();
}

std::int32_t TextPager::LineLength() {
  if (options_ & PagerHex) return NarrowHex() ? 40 : 75;
  const bool tabs = (options_ & PagerTabs) != 0;
  // Counting stops near the farthest column that can be shown, so a huge line is not read to its
  // end. A tab in the last step may carry n past the cap.
  const std::int32_t cap = maxOffset_ + textWidth_ + 1;
  std::int32_t n = 0;
  scan_.backward = false;
  while (scan_.pos <= state_.lastPos && n < cap) {
    LoadByte();
    if (scan_.pos > state_.lastPos) break;
    if (scan_.byte == kCr) break;
    // A tab goes to the next multiple of 8: from column 3 to 8, from 8 to 16.
    n = (scan_.byte == kTab && tabs) ? ((n + 8) & ~7) : n + 1;
    StepForward();
  }
  return n;
}

// Turns a count of n bytes from the top position into a screen column: for "a", tab and n = 2 the
// result is 8. The cursor is put back at the top afterwards.
std::int32_t TextPager::DisplayColumn(std::int32_t n) {
  if ((options_ & PagerHex) || !(options_ & PagerTabs)) return n;
  ScanFromTop();
  scan_.backward = false;
  // Tabs can make the column up to eight times n, so it is summed in 64 bits and capped on return.
  std::int64_t col = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    LoadByte();
    col = scan_.byte == kTab ? ((col + 8) & ~std::int64_t{7}) : col + 1;
    StepForward();
  }
  ScanFromTop();
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(col, std::numeric_limits<std::int32_t>::max()));
}

void TextPager::CountLines() {
  // A count of 0 means not counted yet; later calls return at once.
  if (state_.lineCount != 0) return;
  if (options_ & PagerHex) {
    state_.lineCount = RowOf(state_.lastPos);
    return;
  }
  SetBusy(true);
  const Walk w = SkipLinesForward(0, std::numeric_limits<std::int64_t>::max(), state_.lastPos);
  state_.lineCount = static_cast<std::int32_t>(1 + w.steps);
}

bool TextPager::MoveToPos(std::int32_t pos) {
  bool moved = true;
  {
    RecoveryGuard guard(*this);
    try {
      ScanFromTop();
      // The inner max keeps the upper bound from falling below 0 when the file is empty, as
      // std::clamp requires.
      pos = std::clamp(pos, 0, std::max(state_.lastPos, 0));
      if (options_ & PagerHex) {
        state_.topPos = RowStart(pos);
        state_.topLine = RowOf(state_.topPos);
      } else {
        SetBusy(true);
        std::int32_t at = state_.topPos;
        std::int64_t line = state_.topLine;
        if (at < pos) {
          const Walk w = SkipLinesForward(at, std::numeric_limits<std::int64_t>::max(), pos);
          at = w.pos;
          line += w.steps;
        }
        if (at > pos) {
          const Walk w = SkipLinesBack(at, std::numeric_limits<std::int64_t>::max(), pos);
          at = w.pos;
          line -= w.steps;
        }
        // Assigned after both walks, so a read failure thrown by either skips the change.
        state_.topPos = at;
        state_.topLine = static_cast<std::int32_t>(line);
      }
      ScanFromTop();
    } catch (const PageReadFailed&) {
      moved = false;
    }
  }
  // Reached after a failure too, so the busy state does not stay on.
  state_.busy = 0;
  NotifyBusy();
  return moved;
}

// The line number is taken as given, so the caller must pass the one that belongs to pos.
void TextPager::SetTop(std::int32_t pos, std::int32_t line) {
  state_.topPos = pos;
  state_.topLine = line;
  ScanFromTop();
  if (IsCurrent()) DrawContents();
}

}  // namespace browser
