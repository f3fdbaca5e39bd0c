#include <algorithm>
#include <limits>
#include <string>

#include "base/upper_case.h"
#include "dos/file.h"
#include "dos/system.h"
#include "pager/text_pager.h"

namespace browser {

void TextPager::CloseFile() {
  if (file_ && file_->IsOpen()) file_->Close();
}

void TextPager::OpenFile(std::string_view fileName) {
  CloseFile();
  state_ = FileState{};
  state_.lastPos = -1;  // nothing is read before the open succeeded
  state_.topLine = 0;
  readFailed_ = false;
  memo_ = LineMemo{};
  drawnRowBytes_ = 0;
  ResetMarks();
  if (!file_) return;
  std::string name(base::Str<79>(fileName).view());
  base::UpCaseInPlace(name);
  const std::uint8_t mode = dos::Sys().Version().major >= 3
                                ? std::uint8_t{dos::kOpenRead | dos::kDenyWrite}
                                : dos::kOpenRead;
  if (const dos::Code code = file_->Open(name, mode); code != 0) {
    ReportError(code, PagerTextCannotOpen);
    return;
  }
  state_.lastPos = file_->Size() - 1;
  if (state_.lastPos == -1) {
    ReportError(PagerEmptyFile, PagerTextEmpty);
    return;
  }
  state_.topLine = 1;
  EmptySlots();
  SetScrollRanges();
}

std::string_view TextPager::FileName() const {
  return file_ ? std::string_view(file_->Name()) : std::string_view();
}

void TextPager::MoveToLine(std::int32_t line) {
  if (state_.lineCount != 0 && line > state_.lineCount) line = state_.lineCount;
  if (options_ & PagerHex) {
    const std::int64_t wanted = (std::int64_t{line} - 1) * RowBytes();
    const std::int32_t p = RowStart(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(wanted, 0, std::max(state_.lastPos, 0))));
    SetTop(p, RowOf(p));
    return;
  }
  SetBusy(true);
  PagerMark from{state_.topPos, state_.topLine};
  if (state_.topLine / 2 > line)
    from = {0, 1};
  else if (line > state_.topLine && state_.lineCount != 0 && state_.lineCount - line < line)
    // From the end the walk starts at the start of the line numbered line
    // count, not at the last position inside it: going to the last line
    // then shows it from its start, as the line Ctrl-PgDn's page ends with.
    from = EndLine();
  std::int64_t at = from.line;
  std::int32_t pos = from.pos;
  if (at < line) {
    const Walk w = SkipLinesForward(pos, line - at, state_.lastPos);
    pos = w.pos;
    at += w.steps;
  } else if (at > line) {
    const Walk w = SkipLinesBack(pos, at - line, 0);
    pos = w.pos;
    at -= w.steps;
  }
  SetTop(pos, static_cast<std::int32_t>(at));
}

}  // namespace browser
