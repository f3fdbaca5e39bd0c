/*
 * Shows a borrowed byte buffer as wrapped lines. Reread finds the text's length, Reformat cuts it
 * into spans of buffer offsets, and DrawContents paints the lines from top_ onwards. Commands and
 * bar clicks both end in ScrollTo, which limits the top line and redraws. Since the spans are only
 * offsets, the program must call Reread and Reformat after changing the buffer, or the old line
 * breaks are applied to the new bytes.
 */
#include "kit/lists/memo.h"

#include <algorithm>

#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "kit/windows/scroll_bar.h"

namespace kit {
namespace {

constexpr std::uint8_t kEndOfText = 0x1A;
constexpr std::uint8_t kTab = 0x09, kLf = 0x0A, kCr = 0x0D, kBlank = 0x20;

}  // namespace

// The buffer and the margin must be set before the text is measured and wrapped. A right margin
// set before Init is replaced by the interior's width.
bool Memo::Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
                std::uint32_t options, std::span<const std::uint8_t> buffer) {
  if (!Window::Init(x1, y1, x2, y2, colours, options)) return false;
  buffer_ = buffer;
  rightMargin_ = lineLength_ = Interior().Width();
  top_ = cursorLine_ = cursorCol_ = 1;
  Reread();
  Reformat();
  return true;
}

void Memo::Reread() {
  const auto end = std::find(buffer_.begin(), buffer_.end(), kEndOfText);
  length_ = static_cast<std::size_t>(end - buffer_.begin());
  if (memoOptions_ & MemoOptReformatOnReread) {
    Reformat();
    return;
  }
  // Lines kept from before never reach past the new end.
  for (Span& s : lines_) {
    // When the length falls from 100 to 40, a span 30..60 becomes 30..40 and 70..90 becomes the
    // empty 40..40. The number of lines stays the same until Reformat.
    s.start = std::min(s.start, length_);
    s.end = std::min(s.end, length_);
  }
}

// With word wrap and a margin of 10, "hello big world" overflows at the w, so the line ends before
// the last blank as "hello big" and the next starts at "world". Without a usable blank the line is
// cut at the byte that didn't fit.
void Memo::Reformat() {
  lines_.clear();
  const bool wordWrap = (memoOptions_ & MemoOptWordWrap) != 0;
  std::size_t pos = 0;
  while (pos < length_) {
    const std::size_t start = pos;
    std::size_t blank = start;  // a blank after which the line may wrap; start = none
    int col = 0;
    Span line{start, length_};
    std::size_t next = length_;
    while (pos < length_) {
      const std::uint8_t b = buffer_[pos];
      // A CR without a LF after it is treated as an ordinary byte one column wide.
      if (b == kLf || (b == kCr && pos + 1 < length_ && buffer_[pos + 1] == kLf)) {
        line.end = pos;
        next = pos + (b == kCr ? 2 : 1);
        break;
      }
      const int w = b == kTab ? 8 - col % 8 : 1;
      // Requiring col > 0 lets each line take at least one byte, even a TAB wider than the margin;
      // otherwise pos would never advance.
      if (col > 0 && col + w > rightMargin_) {
        if (wordWrap && blank > start) {
          line.end = blank - 1;  // the blank itself is dropped
          next = blank;
        } else {
          line.end = pos;
          next = pos;
        }
        break;
      }
      col += w;
      ++pos;
      if (b == kBlank || b == kTab) blank = pos;
    }
    lines_.push_back(line);
    pos = next;
  }
  // Empty text still has one empty line, so LineCount is at least 1 after wrapping.
  if (lines_.empty()) lines_.push_back(Span{0, 0});
  top_ = std::clamp(top_, 1, MaxTop());
}

// A number out of range gives an empty span, which lets drawing run past the last line and leave
// blank rows.
std::span<const std::uint8_t> Memo::Line(int line) const {
  if (line < 1 || line > LineCount()) return {};
  const Span& s = lines_[static_cast<std::size_t>(line - 1)];
  return buffer_.subspan(s.start, s.end - s.start);
}

void Memo::SetPosition(int line, int col) {
  cursorLine_ = std::max(1, line);
  cursorCol_ = std::max(1, col);
  top_ = std::clamp(line, 1, MaxTop());
}

int Memo::MaxTop() const { return std::max(1, LineCount() - Interior().Height() + 1); }

void Memo::Redraw() {
  if (IsCurrent()) DrawContents();
}

void Memo::DrawContents() {
  const Rect in = Interior();
  const std::uint8_t attr = PairAttribute(PairText);
  ScopedHideMouse hide;
  for (int row = 0; row < in.Height(); ++row) {
    // The whole row is filled first because TABs only skip cells and short lines leave the rest
    // untouched.
    FastFill(in.Width(), ' ', in.y1 + row, in.x1, attr);
    int col = 0;
    for (std::uint8_t b : Line(top_ + row)) {
      if (col >= in.Width()) break;
      if (b == kTab) {
        col += 8 - col % 8;
        continue;
      }
      Screen().Put(in.y1 + row, in.x1 + col, b, attr);
      ++col;
    }
  }
  UpdateBar();
}

void Memo::UpdateBar() {
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) {
    ScrollBar* bar = GetFrame().Bar(i);
    if (!bar->Vertical()) continue;
    std::int64_t v = bar->Min();
    const std::int64_t n = MaxTop() - 1;
    if (n > 0) {
      const std::int64_t span = static_cast<std::int64_t>(bar->Max()) - bar->Min();
      v += (static_cast<std::int64_t>(top_ - 1) * span * 2 + n) / (2 * n);
    }
    bar->SetValue(static_cast<std::int32_t>(v));
  }
}

void Memo::ScrollTo(int top) {
  top = std::clamp(top, 1, MaxTop());
  if (top == top_) return;
  top_ = top;
  Redraw();
}

void Memo::Draw(const DialogCanvas&, bool focused) {
  GetFrame().UseAltChars(!focused);
  if (!IsCurrent())
    Window::Draw();
  else
    DrawContents();
}

// Scrolling past either end is limited in ScrollTo and still counts as consumed.
ControlResult Memo::Handle(Command command, std::uint8_t, const DialogCanvas&) {
  const int page = std::max(1, Interior().Height());
  switch (command) {
    case CmdUp: ScrollTo(top_ - 1); break;
    case CmdDown: ScrollTo(top_ + 1); break;
    case CmdPageUp: ScrollTo(top_ - page); break;
    case CmdPageDown: ScrollTo(top_ + page); break;
    case CmdTop: ScrollTo(1); break;
    case CmdBottom: ScrollTo(MaxTop()); break;
    case CmdMouseMoved: return BarAt(MouseRow(), MouseCol());
    default: return ControlResult::NotMine();
  }
  return ControlResult::Consumed();
}

ControlResult Memo::BarAt(int row, int col) {
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) {
    const ScrollBar* bar = GetFrame().Bar(i);
    if (!bar->Vertical()) continue;
    switch (bar->PartAt(row, col)) {
      // This continue moves on to the next bar, whereas the breaks leave the switch and then the
      // loop.
      case BarPart::None: continue;
      case BarPart::FirstArrow: ScrollTo(top_ - 1); break;
      case BarPart::LastArrow: ScrollTo(top_ + 1); break;
      default: {
        const int t = bar->TrackCells();
        const int cell = std::clamp(row - bar->Area().y1 - 1, 0, std::max(0, t - 1));
        const std::int64_t n = MaxTop() - 1;
        ScrollTo(t > 1 ? 1 + static_cast<int>((cell * n * 2 + (t - 1)) / (2 * (t - 1))) : 1);
        break;
      }
    }
    break;
  }
  return ControlResult::Consumed();
}

// Bars are tested separately because they lie outside the interior. Horizontal ones count too,
// although BarAt consumes a click there without scrolling.
bool Memo::Contains(int row, int col, const DialogCanvas&) const {
  if (Interior().Contains(row, col)) return true;
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i)
    if (GetFrame().Bar(i)->PartAt(row, col) != BarPart::None) return true;
  return false;
}

ControlResult Memo::Click(int row, int col, const DialogCanvas&) { return BarAt(row, col); }

}  // namespace kit
