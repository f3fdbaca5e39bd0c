#include "kit/lists/pick_list.h"

#include <algorithm>

#include "kit/screen/crt.h"
#include "kit/windows/init_status.h"
#include "kit/windows/scroll_bar.h"

namespace kit {
namespace {

constexpr std::uint8_t kUnknownType = 0xFF;

// s cut after n columns of the switch writer (switch bytes kept).
std::string_view CutVisible(std::string_view s, int n) {
  int cols = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    if (b >= 1 && b <= 3) continue;
    if (cols == n) return s.substr(0, i);
    ++cols;
  }
  return s;
}

ItemAttrs Four(std::uint8_t a) { return {a, a, a, a}; }

}  // namespace

PickList::~PickList() { Done(); }

bool PickList::Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
                    std::uint32_t options, int itemWidth, PickChoice choice,
                    std::uint32_t itemCount, PickItemHook itemHook) {
  Done();
  if (!Window::Init(x1, y1, x2, y2, colours, options)) return false;
  choice_ = choice;
  itemWidth_ = std::max(1, itemWidth);
  if (choice_ == PickChoice::Multiple && !marks_.Resize(itemCount)) {
    Window::Done();
    SetInitStatus(InitOutOfMemory);
    return false;
  }
  itemHook_ = std::move(itemHook);
  count_ = itemCount;
  current_ = count_ ? 1 : 0;
  first_ = 1;
  normalizePending_ = true;
  movePending_ = true;
  rowTypes_.assign(static_cast<std::size_t>(Rows()), kUnknownType);
  rowTypesFirst_ = 0;
  return true;
}

void PickList::Done() {
  marks_.Resize(0);
  rowTypes_.clear();
  Window::Done();
}

void PickList::SetPadding(int left, int right) {
  padLeft_ = std::max(0, left);
  padRight_ = std::max(0, right);
}

void PickList::SetChoiceMarks(std::string_view left, std::string_view right) {
  markLeft_ = left;
  markRight_ = right;
}

void PickList::SetItemAttrs(const ItemAttrs& colour, const ItemAttrs& mono) {
  itemColour_ = colour;
  itemMono_ = mono;
  itemAttrsSet_ = true;
}

void PickList::SetBarAttrs(const ItemAttrs& colour, const ItemAttrs& mono) {
  barColour_ = colour;
  barMono_ = mono;
  barAttrsSet_ = true;
}

bool PickList::SetMoreIndicator(std::string_view text, int position, int upPos, int downPos,
                                std::uint8_t upChar, std::uint8_t downChar) {
  if (!GetFrame().AddHeader(text, position)) return false;
  moreHeader_ = GetFrame().HeaderCount() - 1;
  moreText_ = text;
  moreUp_ = upPos;
  moreDown_ = downPos;
  moreUpChar_ = upChar;
  moreDownChar_ = downChar;
  return true;
}

// ---- Items and the bar ----

std::uint8_t PickList::TypeOf(std::uint32_t item) {
  if (item == 0 || item > count_) return PickItemProtected;
  const bool cached = rowTypesFirst_ != 0 && item >= rowTypesFirst_ &&
                      item - rowTypesFirst_ < static_cast<std::uint32_t>(rowTypes_.size());
  if (cached && rowTypes_[item - rowTypesFirst_] != kUnknownType)
    return rowTypes_[item - rowTypesFirst_];
  std::uint8_t type = PickItemNormal;
  if (itemHook_) {
    base::String255 text;
    itemHook_(item, PickModeType, type, text, *this);
  }
  if (cached) rowTypes_[item - rowTypesFirst_] = type;
  return type;
}

std::uint32_t PickList::NearestSelectable(std::uint32_t target, int dir) {
  if (count_ == 0) return 0;
  target = std::clamp<std::uint32_t>(target, 1, count_);
  if (dir >= 0) {
    for (std::uint32_t i = target; i <= count_; ++i)
      if (Selectable(i)) return i;
    for (std::uint32_t i = target; i-- > 1;)
      if (Selectable(i)) return i;
  } else {
    for (std::uint32_t i = target; i >= 1; --i)
      if (Selectable(i)) return i;
    for (std::uint32_t i = target + 1; i <= count_; ++i)
      if (Selectable(i)) return i;
  }
  return 0;
}

std::uint32_t PickList::MaxFirst() const {
  const auto rows = static_cast<std::uint32_t>(std::max(1, Rows()));
  return count_ > rows ? count_ - rows + 1 : 1;
}

void PickList::KeepCurrentVisible() {
  const auto rows = static_cast<std::uint32_t>(std::max(1, Rows()));
  if (current_ != 0) {
    if (current_ < first_) first_ = current_;
    if (current_ >= first_ + rows) first_ = current_ - rows + 1;
  }
  first_ = std::clamp<std::uint32_t>(first_, 1, MaxFirst());
}

bool PickList::SetItemCount(std::uint32_t n) {
  if (choice_ == PickChoice::Multiple && n > marks_.Capacity() && !marks_.Resize(n)) {
    SetRawError(InitOutOfMemory);
    return false;
  }
  if (choice_ == PickChoice::Multiple && n < marks_.Capacity()) marks_.Resize(n);
  count_ = n;
  rowTypesFirst_ = 0;  // the items may all be new
  if (current_ > count_) current_ = count_;
  if (current_ == 0 && count_ > 0) current_ = 1;
  ShowNewBar();
  return true;
}

void PickList::SetCurrent(std::uint32_t n) {
  current_ = count_ == 0 ? 0 : std::clamp<std::uint32_t>(n, 1, count_);
  ShowNewBar();
}

void PickList::ShowNewBar() {
  normalizePending_ = true;
  movePending_ = true;
  KeepCurrentVisible();
  if (IsCurrent())
    DrawContents();
  else
    SettleBar();
}

void PickList::SetFirstVisible(std::uint32_t k) {
  const auto rows = static_cast<std::uint32_t>(std::max(1, Rows()));
  first_ = std::clamp<std::uint32_t>(k, 1, MaxFirst());
  if (current_ != 0) {
    const std::uint32_t low = current_ >= rows ? current_ - rows + 1 : 1;
    first_ = std::clamp(first_, low, current_);
  }
  first_ = std::clamp<std::uint32_t>(first_, 1, MaxFirst());
  Redraw();
}

void PickList::NotifyMove() {
  movePending_ = false;
  if (moveHook_) moveHook_(*this);
}

void PickList::MoveBar(std::uint32_t target, int dir) { MoveBarFrom(target, dir, first_); }

void PickList::MoveBarFrom(std::uint32_t target, int dir, std::uint32_t oldFirst) {
  const std::uint32_t old = current_;
  const std::uint32_t to = NearestSelectable(target, dir);
  if (to == 0) {
    if (first_ != oldFirst && IsCurrent()) DrawContents();
    return;
  }
  current_ = to;
  KeepCurrentVisible();
  if (IsCurrent()) {
    if (first_ != oldFirst) {
      DrawContents();
    } else {
      DrawRowOf(old);
      DrawRowOf(current_);
      UpdateIndicators();
    }
  }
  if (current_ != old || movePending_) NotifyMove();
}

void PickList::MoveBy(std::int64_t delta) { MoveByFrom(delta, first_); }

void PickList::MoveByFrom(std::int64_t delta, std::uint32_t oldFirst) {
  if (count_ == 0) return;
  const std::int64_t from = current_ == 0 ? 1 : current_;
  const std::int64_t to = std::clamp<std::int64_t>(from + delta, 1, count_);
  MoveBarFrom(static_cast<std::uint32_t>(to), delta < 0 ? -1 : 1, oldFirst);
}

// ---- Drawing ----

std::uint8_t PickList::Attr(const ItemAttrs& colour, const ItemAttrs& mono, int k) const {
  return ColorMono(colour[static_cast<std::size_t>(k)], mono[static_cast<std::size_t>(k)]);
}

void PickList::DrawRowOf(std::uint32_t item) {
  if (item < first_ || item == 0) return;
  const std::uint32_t row = item - first_ + 1;
  if (row <= static_cast<std::uint32_t>(Rows())) DrawRow(static_cast<int>(row));
}

void PickList::DrawRow(int row) {
  const Rect in = Interior();
  const int y = in.y1 + row - 1;
  const int width = std::min(itemWidth_, in.Width());
  const std::uint32_t item = first_ + static_cast<std::uint32_t>(row - 1);
  const std::size_t slot = static_cast<std::size_t>(row - 1);
  if (item > count_ || count_ == 0) {
    FastFill(in.Width(), ' ', y, in.x1, PairAttribute(PairListItem));
    if (slot < rowTypes_.size()) rowTypes_[slot] = PickItemProtected;
    return;
  }
  base::String255 text;
  std::uint8_t type = PickItemNormal;
  if (itemHook_) itemHook_(item, PickModeDraw, type, text, *this);
  if (rowTypesFirst_ == first_ && slot < rowTypes_.size()) rowTypes_[slot] = type;

  const bool single = choice_ == PickChoice::Single;
  const bool marksForCurrent = single && (pickOptions_ & PickOptMarkCurrentUnfocused) && !focused_;
  const bool onBar = item == current_ && !marksForCurrent;
  ItemAttrs attrs;
  if (type == PickItemProtected) {
    attrs = Four(PairAttribute(PairListProtected));
  } else if (onBar) {
    attrs = barAttrsSet_ ? ItemAttrs{Attr(barColour_, barMono_, 0), Attr(barColour_, barMono_, 1),
                                     Attr(barColour_, barMono_, 2), Attr(barColour_, barMono_, 3)}
                         : Four(PairAttribute(PairListBar));
  } else {
    attrs = itemAttrsSet_
                ? ItemAttrs{Attr(itemColour_, itemMono_, 0), Attr(itemColour_, itemMono_, 1),
                            Attr(itemColour_, itemMono_, 2), Attr(itemColour_, itemMono_, 3)}
                : Four(PairAttribute(PairListItem));
  }
  const bool marked = single ? (marksForCurrent && item == current_) : marks_.IsSelected(item);

  FastFill(in.Width(), ' ', y, in.x1, PairAttribute(PairListItem));
  FastFill(width, ' ', y, in.x1, attrs[0]);
  const int lw = SwitchVisibleLength(markLeft_);
  const int rw = SwitchVisibleLength(markRight_);
  int x = in.x1 + padLeft_;
  const int end = in.x1 + width - padRight_;  // first column after the item's text and marks
  if (marked && x + lw <= end) FastWriteSwitch(markLeft_, y, x, attrs);
  x += lw;
  const int textCols = std::max(0, end - rw - x);
  FastWriteSwitch(CutVisible(text, textCols), y, x, attrs);
  if (marked && end - rw >= x) FastWriteSwitch(markRight_, y, end - rw, attrs);
}

void PickList::UpdateIndicators() {
  if (!IsCurrent()) return;
  const auto rows = static_cast<std::uint32_t>(std::max(1, Rows()));
  if (moreHeader_ >= 0) {
    base::String255 text = moreText_;
    if (first_ > 1 && moreUp_ >= 1 && moreUp_ <= static_cast<int>(text.size()))
      text[static_cast<std::size_t>(moreUp_ - 1)] = static_cast<char>(moreUpChar_);
    if (first_ + rows - 1 < count_ && moreDown_ >= 1 && moreDown_ <= static_cast<int>(text.size()))
      text[static_cast<std::size_t>(moreDown_ - 1)] = static_cast<char>(moreDownChar_);
    if (std::string_view(text) != std::string_view(GetFrame().Header(moreHeader_).text))
      GetFrame().SetHeaderText(moreHeader_, text);
  }
  // The list drives its vertical bars: the current item within the count,
  // mapped onto the bar's range.
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) {
    ScrollBar* bar = GetFrame().Bar(i);
    if (!bar->Vertical()) continue;
    std::int64_t v = bar->Min();
    if (count_ > 1 && current_ > 1) {
      const std::int64_t span = static_cast<std::int64_t>(bar->Max()) - bar->Min();
      const std::int64_t n = static_cast<std::int64_t>(count_) - 1;
      v += (static_cast<std::int64_t>(current_ - 1) * span * 2 + n) / (2 * n);
    }
    if (v != bar->Value()) bar->SetValue(static_cast<std::int32_t>(v));
  }
}

void PickList::SettleBar() {
  normalizePending_ = false;
  current_ = count_ == 0 ? 0 : NearestSelectable(current_ == 0 ? 1 : current_, 1);
  KeepCurrentVisible();
}

void PickList::DrawContents() {
  rowTypes_.assign(static_cast<std::size_t>(std::max(0, Rows())), kUnknownType);
  rowTypesFirst_ = first_;
  for (int row = 1; row <= Rows(); ++row) DrawRow(row);
  if (normalizePending_) {
    // The rows just drawn told the types: the bar moves off a protected item.
    const std::uint32_t old = current_, oldFirst = first_;
    SettleBar();
    if (first_ != oldFirst) {
      DrawContents();
      return;
    }
    if (current_ != old) {
      DrawRowOf(old);
      DrawRowOf(current_);
    }
  }
  UpdateIndicators();
}

void PickList::Redraw() {
  if (IsCurrent()) DrawContents();
}

void PickList::Draw(const DialogCanvas&, bool focused) {
  focused_ = focused;
  if (!IsCurrent()) {
    GetFrame().UseAltChars(!focused);
    Window::Draw();
    return;
  }
  GetFrame().UseAltChars(!focused);
  DrawContents();
}

void PickList::FocusGained(bool) {
  focused_ = true;
  hadFocus_ = false;
}

bool PickList::RefreshFromData() {
  if (!movePending_) return false;
  if (normalizePending_) SettleBar();
  NotifyMove();
  return true;
}

}  // namespace kit
