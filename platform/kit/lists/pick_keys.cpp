// A pick list's keys and mouse clicks.
#include <algorithm>

#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/lists/pick_list.h"
#include "kit/windows/scroll_bar.h"

namespace kit {

void PickList::MarkMove(int dir) {
  if (current_ == 0) return;
  marks_.Select(current_);
  // The item the bar goes to is marked before the bar moves, so the move
  // hook counts both marks and the new bar is drawn marked.
  const auto next =
      static_cast<std::uint32_t>(std::clamp<std::int64_t>(std::int64_t{current_} + dir, 1, count_));
  const std::uint32_t to = NearestSelectable(next, dir);
  if (to != 0 && to != current_) marks_.Select(to);
  const std::uint32_t before = current_;
  MoveBar(next, dir);
  if (current_ == before && IsCurrent()) DrawRowOf(current_);
}

ControlResult PickList::Handle(Command command, std::uint8_t ch, const DialogCanvas&) {
  const bool multiple = choice_ == PickChoice::Multiple;
  lastCommand_ = command;
  // A single-choice list has no marks: its marking keys do nothing, and
  // they are not typed characters either (Space, '+' and '-' reach no
  // character hook).
  if (!multiple && (command == CmdToggle || command == CmdSelect || command == CmdDeselect))
    return ControlResult::Consumed();
  const auto rows = static_cast<std::int64_t>(std::max(1, Rows()));
  switch (command) {
    case CmdUp: MoveBy(-1); return ControlResult::Consumed();
    case CmdDown: MoveBy(1); return ControlResult::Consumed();
    case CmdPageUp:
    case CmdPageDown: {
      if (count_ == 0) return ControlResult::Consumed();
      const std::int64_t delta = command == CmdPageUp ? -rows : rows;
      const std::int64_t first = std::clamp<std::int64_t>(static_cast<std::int64_t>(first_) + delta,
                                                          1, static_cast<std::int64_t>(MaxFirst()));
      const std::uint32_t oldFirst = first_;
      first_ = static_cast<std::uint32_t>(first);
      MoveByFrom(delta, oldFirst);
      return ControlResult::Consumed();
    }
    case CmdHome:
    case CmdTop:
      if (count_) MoveBar(1, 1);
      return ControlResult::Consumed();
    case CmdEnd:
    case CmdBottom:
      if (count_) MoveBar(count_, -1);
      return ControlResult::Consumed();
    case CmdChar: {
      if (!charHook_) return ControlResult::NotMine();
      (void)ch;
      const std::uint32_t before = current_;
      charHook_(*this);
      if (current_ != before || movePending_) NotifyMove();
      return ControlResult::Consumed();
    }
    case CmdToggle:
    case CmdSelect:
    case CmdDeselect:
      if (current_ == 0) return ControlResult::Consumed();
      if (command == CmdToggle)
        marks_.Toggle(current_);
      else if (command == CmdSelect)
        marks_.Select(current_);
      else
        marks_.Deselect(current_);
      if (IsCurrent()) DrawRowOf(current_);
      if (command == CmdToggle) MoveBy(1);
      return ControlResult::Consumed();
    case CmdMarkUp:
    case CmdMarkDown:
      if (multiple)
        MarkMove(command == CmdMarkUp ? -1 : 1);
      else
        MoveBy(command == CmdMarkUp ? -1 : 1);
      return ControlResult::Consumed();
    case CmdMouseMoved: return Held();
    default: return ControlResult::NotMine();
  }
}

bool PickList::OnBar(int row, int col, int* partOut, int* cellOut) const {
  for (int i = 0; i < GetFrame().ScrollBarCount(); ++i) {
    const ScrollBar* bar = GetFrame().Bar(i);
    if (!bar->Vertical()) continue;
    const BarPart part = bar->PartAt(row, col);
    if (part == BarPart::None) continue;
    *partOut = static_cast<int>(part);
    *cellOut = row - bar->Area().y1 - 1;  // track cell, from 0
    return true;
  }
  return false;
}

bool PickList::Contains(int row, int col, const DialogCanvas&) const {
  int part = 0, cell = 0;
  return Interior().Contains(row, col) || OnBar(row, col, &part, &cell);
}

ControlResult PickList::BarClick(int part, int cell) {
  switch (static_cast<BarPart>(part)) {
    case BarPart::FirstArrow: MoveBy(-1); break;
    case BarPart::LastArrow: MoveBy(1); break;
    default: {
      if (count_ == 0) break;
      // The track cell as an item: cells 0..t-1 spread over 1..count.
      int t = 0;
      for (int i = 0; i < GetFrame().ScrollBarCount(); ++i)
        if (GetFrame().Bar(i)->Vertical()) t = GetFrame().Bar(i)->TrackCells();
      std::int64_t item = 1;
      if (t > 1) {
        const std::int64_t n = static_cast<std::int64_t>(count_) - 1;
        item += (static_cast<std::int64_t>(std::clamp(cell, 0, t - 1)) * n * 2 + (t - 1)) /
                (2 * (t - 1));
      }
      MoveBar(static_cast<std::uint32_t>(item), item >= current_ ? 1 : -1);
      break;
    }
  }
  return ControlResult::Consumed();
}

ControlResult PickList::Click(int row, int col, const DialogCanvas&) {
  const bool hadFocus = hadFocus_;
  int part = 0, cell = 0;
  if (OnBar(row, col, &part, &cell)) return BarClick(part, cell);
  const Rect in = Interior();
  if (!in.Contains(row, col)) return ControlResult::Consumed();
  const std::uint32_t item = first_ + static_cast<std::uint32_t>(row - in.y1);
  if (item > count_ || !Selectable(item)) return ControlResult::Consumed();
  if (item == current_) {
    if (hadFocus && choice_ == PickChoice::Multiple) {
      marks_.Toggle(item);
      if (IsCurrent()) DrawRowOf(item);
    }
    return ControlResult::Consumed();
  }
  MoveBar(item, item > current_ ? 1 : -1);
  return ControlResult::Consumed();
}

ControlResult PickList::Held() {
  const int row = MouseRow(), col = MouseCol();
  int part = 0, cell = 0;
  if (OnBar(row, col, &part, &cell)) return BarClick(part, cell);
  const Rect in = Interior();
  if (col < in.x1 || col > in.x2) return ControlResult::Consumed();
  if (row < in.y1) {
    MoveBy(-1);
  } else if (row > in.y2) {
    MoveBy(1);
  } else {
    const std::uint32_t item = first_ + static_cast<std::uint32_t>(row - in.y1);
    if (item <= count_ && item != current_) MoveBar(item, item > current_ ? 1 : -1);
  }
  return ControlResult::Consumed();
}

}  // namespace kit
