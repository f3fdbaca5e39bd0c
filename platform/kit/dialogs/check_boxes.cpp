/*
 * Draws a cluster of check boxes and lets keys and clicks change the bound flags directly. Handle
 * and Click go through Set, which writes the flag and redraws the item, while DrawItem records in
 * shown what is on screen. RefreshFromData compares the flags with that record to notice a change
 * made elsewhere. Set redraws with the focus state of the last Draw.
 */
#include "kit/dialogs/check_boxes.h"

#include <algorithm>

#include "kit/screen/colour_set.h"

namespace kit {

CheckBoxes::CheckBoxes(std::string_view prompt, int promptRow, int promptCol, int boxRow,
                       int boxCol, int width, int height, std::span<const CheckBoxItem> items)
    : title_(ParseHotText(prompt)),
      promptRow_(promptRow),
      promptCol_(promptCol),
      boxRow_(boxRow),
      boxCol_(boxCol),
      width_(width),
      height_(std::max(height, 1)) {
  for (const CheckBoxItem& it : items) {
    // A null flag counts as unticked. The pointer is kept, so the bool must outlive the cluster.
    items_.push_back({base::String255(it.text), it.row, it.flag, it.flag && *it.flag});
  }
  // Without a width the box is as wide as its widest item.
  if (width_ <= 0) {
    // The 4 is the length of "[X] ": a text of 9 characters needs 13 columns.
    for (const Item& it : items_) width_ = std::max(width_, 4 + static_cast<int>(it.text.size()));
  }
}

void CheckBoxes::DrawItem(const DialogCanvas& canvas, std::size_t i, bool focused) {
  Item& it = items_[i];
  it.shown = it.flag && *it.flag;
  const std::uint8_t attr =
      canvas.DialogAttr(focused && i == current_ ? DlgPairFocusedCheckItem : DlgPairCheckItem);
  base::String255 line(it.shown ? "[X] " : "[ ] ");
  line.append(it.text);
  line.resize(static_cast<std::size_t>(std::max(width_, 0)));
  // Item rows count from 1, so row 1 lands on boxRow_ itself.
  canvas.Write(boxRow_ + it.row - 1, boxCol_, line, attr);
}

void CheckBoxes::Draw(const DialogCanvas& canvas, bool focused) {
  focused_ = focused;
  DrawHotText(canvas, promptRow_, promptCol_, title_, canvas.DialogAttr(DlgPairClusterTitle),
              canvas.DialogAttr(DlgPairHotLetter));
  for (std::size_t i = 0; i < items_.size(); ++i) DrawItem(canvas, i, focused);
}

void CheckBoxes::Set(std::size_t i, bool value, const DialogCanvas& canvas) {
  // An item without a flag stays as it is, though Handle still consumes the key.
  if (i >= items_.size() || !items_[i].flag) return;
  *items_[i].flag = value;
  DrawItem(canvas, i, focused_);
}

ControlResult CheckBoxes::Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) {
  if (items_.empty()) return ControlResult::NotMine();
  switch (command) {
    case CmdToggle:
      Set(current_, !(items_[current_].flag && *items_[current_].flag), canvas);
      return ControlResult::Consumed();
    case CmdChar:
      if (ch == ' ') {
        Set(current_, !(items_[current_].flag && *items_[current_].flag), canvas);
        return ControlResult::Consumed();
      }
      if (ch == '+' || ch == '-') {
        Set(current_, ch == '+', canvas);
        return ControlResult::Consumed();
      }
      return ControlResult::NotMine();
    case CmdUp:
      if (current_ == 0) return ControlResult::FocusPrev();
      --current_;
      // Draws all items, since the one left must lose the focus colour.
      Draw(canvas, true);
      return ControlResult::Consumed();
    case CmdDown:
      if (current_ + 1 >= items_.size()) return ControlResult::FocusNext();
      ++current_;
      Draw(canvas, true);
      return ControlResult::Consumed();
    default: return ControlResult::NotMine();
  }
}

bool CheckBoxes::Contains(int row, int col, const DialogCanvas& canvas) const {
  return row >= canvas.ScreenRow(boxRow_) && row < canvas.ScreenRow(boxRow_) + height_ &&
         col >= canvas.ScreenCol(boxCol_) && col < canvas.ScreenCol(boxCol_) + width_;
}

ControlResult CheckBoxes::Click(int row, int, const DialogCanvas& canvas) {
  // A box that starts at screen row 10, clicked at row 12, gives item row 12 - 10 + 1 = 3.
  const int itemRow = row - canvas.ScreenRow(boxRow_) + 1;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].row != itemRow) continue;
    current_ = i;
    Set(i, !(items_[i].flag && *items_[i].flag), canvas);
    // Set redrew only item i, with the earlier focus state; this also takes the focus colour off
    // the item left.
    Draw(canvas, true);
    break;
  }
  // A click on a row without an item is consumed too and changes nothing.
  return ControlResult::Consumed();
}

void CheckBoxes::FocusGained(bool forward) {
  // Entering backwards lands on the last item, so Up goes on through the cluster.
  if (!items_.empty()) current_ = forward ? 0 : items_.size() - 1;
}

bool CheckBoxes::RefreshFromData() {
  // Only reports a difference; shown changes at the next DrawItem.
  return std::any_of(items_.begin(), items_.end(),
                     [](const Item& it) { return it.flag && *it.flag != it.shown; });
}

}  // namespace kit
