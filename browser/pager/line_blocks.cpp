// Long walks over the lines: many NextLine or PrevLine steps at once, by
// counting line ends a page at a time. Each returns exactly what the single
// steps return; the steps near the walk's limit are made one by one.
#include <algorithm>

#include "pager/line_end_scan.h"
#include "pager/text_pager.h"

namespace browser {
namespace {

constexpr std::uint8_t kLf = 0x0A;

}  // namespace

const std::uint8_t* TextPager::PageBytes(std::int32_t page, bool backward, std::int32_t& count) {
  const std::int64_t start = static_cast<std::int64_t>(page) * kPageBytes;
  count = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{state_.lastPos} + 1 - start, 0, kPageBytes));
  if (const std::uint8_t* bytes = file_->WindowBytes(start, static_cast<std::size_t>(count))) {
    SetBusy(false);  // a page read, as far as the busy notification goes
    return bytes;
  }
  ScanAt(static_cast<std::int32_t>(start));
  scan_.backward = backward;
  FetchByte();
  if (!scan_.InBuffer()) return nullptr;
  count = scan_.count;
  return slots_[scan_.slot].buffer;
}

std::uint8_t TextPager::ByteAt(std::int32_t pos) {
  ScanAt(pos);
  FetchByte();
  return scan_.byte;
}

std::int32_t TextPager::FindLineEnd(std::int32_t from, std::int32_t to) {
  const bool sevenBit = byteMask_ != 0xFF;
  to = std::min(to, state_.lastPos + 1);
  while (from < to) {
    std::int32_t count = 0;
    const std::int32_t page = from >> 12;
    const std::uint8_t* bytes = PageBytes(page, false, count);
    if (!bytes) return -1;
    const std::int32_t start = page * kPageBytes;
    const std::int32_t end = std::min(start + count, to);
    if (end <= from) return -1;
    const std::size_t n = static_cast<std::size_t>(end - from);
    const std::size_t hit = FindCr(bytes + (from - start), n, sevenBit);
    if (hit != n) return from + static_cast<std::int32_t>(hit);
    from = end;
  }
  return -1;
}

std::int32_t TextPager::FindLineEndBack(std::int32_t from, std::int32_t to) {
  const bool sevenBit = byteMask_ != 0xFF;
  from = std::max(from, 0);
  to = std::min(to, state_.lastPos + 1);
  while (to > from) {
    std::int32_t count = 0;
    const std::int32_t page = (to - 1) >> 12;
    const std::uint8_t* bytes = PageBytes(page, true, count);
    if (!bytes) return -1;
    const std::int32_t start = page * kPageBytes;
    const std::int32_t low = std::max(start, from);
    const std::int32_t end = std::min(to, start + count);
    if (end <= low) return -1;
    const std::size_t n = static_cast<std::size_t>(end - low);
    const std::size_t hit = FindCrBack(bytes + (low - start), n, sevenBit);
    if (hit != n) return low + static_cast<std::int32_t>(hit);
    to = low;
  }
  return -1;
}

TextPager::Walk TextPager::SkipLinesForward(std::int32_t pos, std::int64_t maxSteps,
                                            std::int32_t limit) {
  limit = std::min(limit, state_.lastPos + 1);
  Walk w{pos, 0};
  if (maxSteps <= 0 || pos >= limit) return w;
  if (options_ & PagerHex) {
    const int rb = RowBytes();
    const std::int64_t need = (std::int64_t{limit} - pos + rb - 1) / rb;
    w.steps = std::min(maxSteps, need);
    w.pos = static_cast<std::int32_t>(
        std::min<std::int64_t>(pos + w.steps * rb, std::int64_t{state_.lastPos} + 1));
    return w;
  }
  const bool sevenBit = byteMask_ != 0xFF;
  // A step from w.pos is due; [w.pos, from) holds no line end.
  std::int32_t from = pos;
  while (from < limit - 2 && from <= state_.lastPos) {
    std::int32_t count = 0;
    const std::int32_t page = from >> 12;
    const std::uint8_t* bytes = PageBytes(page, false, count);
    if (!bytes) return {state_.lastPos + 1, w.steps + 1};
    const std::int32_t start = page * kPageBytes;
    // Line ends below limit - 2 start lines below limit, so the step after
    // each of them is due as well.
    const std::int32_t end = std::min(start + count, limit - 2);
    const std::uint8_t* span = bytes + (from - start);
    const std::size_t n = static_cast<std::size_t>(end - from);
    const std::size_t found = CountCr(span, n, sevenBit);
    if (found == 0) {
      from = end;
      continue;
    }
    const std::int64_t take =
        std::min<std::int64_t>(static_cast<std::int64_t>(found), maxSteps - w.steps);
    std::size_t at = 0;
    if (take == static_cast<std::int64_t>(found)) {
      at = FindCrBack(span, n, sevenBit);
    } else {
      at = FindCr(span, n, sevenBit);
      for (std::int64_t i = 1; i < take; ++i) at += 1 + FindCr(span + at + 1, n - at - 1, sevenBit);
    }
    const std::int32_t cr = from + static_cast<std::int32_t>(at);
    w.steps += take;
    w.pos = cr + 1;
    if (w.pos <= state_.lastPos) {
      const std::int32_t next = w.pos - start;
      const std::uint8_t b = next < count ? (bytes[next] & byteMask_) : ByteAt(w.pos);
      if (b == kLf) ++w.pos;
    }
    if (w.steps >= maxSteps || w.pos >= limit) return w;
    from = w.pos;
  }
  // The last steps one by one; the first goes from `from`, which lies on
  // the same line as w.pos.
  scan_.backward = false;
  ScanAt(from);
  NextLine();
  w.pos = scan_.pos;
  ++w.steps;
  while (w.steps < maxSteps && w.pos < limit) {
    ScanAt(w.pos);
    NextLine();
    w.pos = scan_.pos;
    ++w.steps;
  }
  return w;
}

TextPager::Walk TextPager::SkipLinesBack(std::int32_t pos, std::int64_t maxSteps,
                                         std::int32_t limit) {
  limit = std::max(limit, 0);
  Walk w{pos, 0};
  if (maxSteps <= 0 || pos <= limit) return w;
  if (options_ & PagerHex) {
    const int rb = RowBytes();
    const std::int64_t need = (std::int64_t{pos} - limit + rb - 1) / rb;
    w.steps = std::min(maxSteps, need);
    w.pos = static_cast<std::int32_t>(std::max<std::int64_t>(pos - w.steps * rb, 0));
    return w;
  }
  const bool sevenBit = byteMask_ != 0xFF;
  // The first step may start inside a line; after it w.pos is a line start.
  ScanAt(pos);
  PrevLine();
  w.pos = scan_.pos;
  w.steps = 1;
  if (w.steps >= maxSteps || w.pos <= limit) return w;
  // The line end before w.pos; line ends are looked for below `to`.
  std::int32_t to = w.pos - 1;
  if (ByteAt(to) == kLf) --to;
  while (to > limit) {
    std::int32_t count = 0;
    const std::int32_t page = (to - 1) >> 12;
    const std::uint8_t* bytes = PageBytes(page, true, count);
    if (!bytes) return {0, w.steps + 1};
    const std::int32_t start = page * kPageBytes;
    // Line ends at or above limit start lines above it, so the step after
    // each of them is due as well.
    const std::int32_t low = std::max(start, limit);
    const std::uint8_t* span = bytes + (low - start);
    const std::size_t n = static_cast<std::size_t>(to - low);
    const std::size_t found = CountCr(span, n, sevenBit);
    if (found == 0) {
      to = low;
      continue;
    }
    const std::int64_t take =
        std::min<std::int64_t>(static_cast<std::int64_t>(found), maxSteps - w.steps);
    std::size_t at = 0;
    if (take == static_cast<std::int64_t>(found)) {
      at = FindCr(span, n, sevenBit);
    } else {
      at = FindCrBack(span, n, sevenBit);
      for (std::int64_t i = 1; i < take; ++i) at = FindCrBack(span, at, sevenBit);
    }
    const std::int32_t cr = low + static_cast<std::int32_t>(at);
    w.steps += take;
    w.pos = cr + 1;
    if (w.pos <= state_.lastPos) {
      const std::int32_t next = w.pos - start;
      const std::uint8_t b = next < count ? (bytes[next] & byteMask_) : ByteAt(w.pos);
      if (b == kLf) ++w.pos;
    }
    if (w.steps >= maxSteps) return w;
    to = cr;
  }
  while (w.steps < maxSteps && w.pos > limit) {
    ScanAt(w.pos);
    PrevLine();
    w.pos = scan_.pos;
    ++w.steps;
  }
  return w;
}

}  // namespace browser
