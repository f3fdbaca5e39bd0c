// Searching the file for the search string, forwards or backwards, with or
// without case, from the window or over the whole file.
#include <algorithm>
#include <climits>

#include "base/upper_case.h"
#include "pager/pager_messages.h"
#include "pager/text_pager.h"
#include "pager/text_search.h"

namespace browser {
namespace {

constexpr std::uint8_t kCR = 0x0D;
constexpr std::uint8_t kLF = 0x0A;
constexpr std::uint8_t kStaticZero[1] = {0};

}  // namespace

std::span<const std::uint8_t> TextPager::RunAt(std::int32_t pos, bool backward) {
  const std::int32_t p = backward ? pos - 1 : pos;
  ScanAt(p);
  scan_.backward = backward;
  FetchByte();
  if (!scan_.InBuffer()) return kStaticZero;  // an unarmed read failure: nothing more is read
  // The longest stretch the read-ahead window holds from the page just read
  // on, else the page itself.
  const std::int64_t room = backward ? p + 1 : static_cast<std::int64_t>(state_.lastPos) - p + 1;
  std::size_t lo = 0, hi = static_cast<std::size_t>(std::min<std::int64_t>(
                          room, static_cast<std::int64_t>(file_->ReadAheadSize())));
  auto held = [&](std::size_t n) {
    return file_->WindowBytes(backward ? pos - static_cast<std::int64_t>(n) : pos, n) != nullptr;
  };
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;
    if (held(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  const std::uint8_t* page = slots_[scan_.slot].buffer;
  if (backward) {
    const auto inPage = static_cast<std::size_t>(scan_.offset) + 1;
    if (lo > inPage) return {file_->WindowBytes(pos - static_cast<std::int64_t>(lo), lo), lo};
    return {page, inPage};
  }
  const auto inPage = static_cast<std::size_t>(scan_.count - scan_.offset);
  if (lo > inPage) return {file_->WindowBytes(pos, lo), lo};
  return {page + scan_.offset, inPage};
}

std::int32_t TextPager::LineNumberAfterEnd() {
  // The number of the line that the position after the file would start:
  // one more than the line ends in the file. The line count names the first
  // line that starts at or after the last position.
  const std::int32_t last = state_.lastPos;
  auto byteAt = [this](std::int32_t p) {
    ScanAt(p);
    FetchByte();
    return scan_.byte;
  };
  auto lineStartsAt = [&](std::int32_t p) {
    if (p == 0) return true;
    const std::uint8_t before = byteAt(p - 1);
    return before == kCR || (before == kLF && p >= 2 && byteAt(p - 2) == kCR);
  };
  const std::uint8_t b = byteAt(last);
  const std::int32_t count = state_.lineCount;
  if (b == kCR) return lineStartsAt(last) ? count + 1 : count;
  if (b == kLF && last >= 1 && byteAt(last - 1) == kCR) return count;
  return lineStartsAt(last) ? count : count - 1;
}

void TextPager::Search(bool ask) {
  base::Str<255> answer;
  if (ask) {
    answer = searchString_;
    if (!AskString(PagerPromptSearch, PagerPromptSearchText, 0, 0, PagerPromptSearchMax, answer))
      return;
    searchString_ = answer;
  }
  if (searchString_.empty()) return;
  if (ask) {
    answer = searchOptions_;
    if (!AskString(PagerPromptOptions, PagerPromptOptionsText, 0, 0, PagerPromptOptionsMax, answer))
      return;
    searchOptions_ = answer;
  }
  bool ignoreCase = false, backward = false, whole = false;
  for (char c : searchOptions_) {
    switch (base::UpCase(c)) {
      case 'U': ignoreCase = true; break;
      case 'B': backward = true; break;
      case 'G': whole = ask; break;
      default: break;
    }
  }
  base::Str<30> pattern = searchString_;
  if (ignoreCase) base::UpCaseInPlace(pattern);

  SetBusy(true);
  state_.foundPos = -1;
  const std::int32_t savedTop = state_.topPos, savedLine = state_.topLine;
  const bool hex = options_ & PagerHex;
  SearchFrom from{state_.topPos, state_.topLine};
  if (whole && backward) {
    // From the end: the scan starts after the last byte, numbered as the
    // line that position would start.
    CountLines();
    state_.topPos = savedTop;
    state_.topLine = savedLine;
    from = {state_.lastPos + 1, hex ? RowOf(state_.lastPos + 1) : LineNumberAfterEnd()};
  } else if (whole) {
    state_.topPos = 0;
    state_.topLine = 1;
    from = {0, 1};
  } else if (!backward) {
    // Searching again passes the line just found: the scan starts at the
    // window's second line.
    ScanFromTop();
    NextLine();
    from = {scan_.pos, state_.topLine + 1};
  }

  SearchQuery query;
  query.mask = byteMask_;
  query.table = MakeCompareTable(ignoreCase, byteMask_);
  query.pattern = {reinterpret_cast<const std::uint8_t*>(pattern.data()), pattern.size()};
  query.backward = backward;
  query.rowBytes = hex ? RowBytes() : 0;
  query.last = state_.lastPos;
  const std::optional<SearchHit> hit =
      SearchFile([this](std::int32_t pos, bool back) { return RunAt(pos, back); }, query, from);
  if (!hit) {
    state_.topPos = savedTop;
    state_.topLine = savedLine;
    ScanFromTop();
    DrawContents();
    ReportError(PagerNotFound, PagerTextNotFound);
    return;
  }
  state_.foundPos = state_.topPos = hit->lineStart;
  state_.topLine = hit->line;
  ScanFromTop();
  ShowMatch(hit->match, static_cast<std::int32_t>(pattern.size()));
  DrawContents();
}

void TextPager::ShowMatch(std::int32_t match, std::int32_t length) {
  const std::int32_t width = textWidth_;
  std::int32_t offset = state_.hOffset;
  if (options_ & PagerHex) {
    const std::int32_t rowLength = NarrowHex() ? 40 : 75;
    if (width < rowLength)
      offset = rowLength - width;
    else if (offset + rowLength > width)
      offset = 0;
  } else {
    // The display column of the match's last byte. Beyond 999 + width +
    // length every column gives the same offset, so the count stops there.
    const std::int64_t bytes = static_cast<std::int64_t>(match) + length - state_.topPos;
    const std::int64_t enough = static_cast<std::int64_t>(maxOffset_) + width + length + 1;
    const std::int64_t col = DisplayColumn(static_cast<std::int32_t>(std::min(bytes, enough)));
    if (col - length < offset)
      offset = static_cast<std::int32_t>(col - length);
    else if (col > offset + width)
      offset = static_cast<std::int32_t>(std::min<std::int64_t>(col - width, INT32_MAX));
  }
  state_.hOffset = static_cast<std::int16_t>(std::clamp<std::int32_t>(offset, 0, maxOffset_));
}

}  // namespace browser
