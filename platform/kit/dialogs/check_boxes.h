// A cluster of check boxes: a title (with a hot letter) and items, each
// drawn "[X] text" or "[ ] text" on its own row of the box and bound to a
// flag. The cluster is one field; inside it the focus is on one item.
// Toggle (Space), a click, '+' (tick) and '-' (untick) change the item;
// Up and Down move between items and past the first or last to the
// previous or next field.
#pragma once

#include <string_view>
#include <vector>

#include "kit/dialogs/dialog_control.h"
#include "kit/dialogs/hot_letter.h"

namespace kit {

struct CheckBoxItem {
  std::string_view text;
  int row;  // row inside the box, from 1
  bool* flag;
};

class CheckBoxes : public DialogControl {
 public:
  CheckBoxes(std::string_view prompt, int promptRow, int promptCol, int boxRow, int boxCol,
             int width, int height, std::span<const CheckBoxItem> items);

  void Draw(const DialogCanvas& canvas, bool focused) override;
  ControlResult Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) override;
  bool Contains(int row, int col, const DialogCanvas& canvas) const override;
  ControlResult Click(int row, int col, const DialogCanvas& canvas) override;
  std::uint8_t HotLetter() const override { return title_.hotChar(); }
  void FocusGained(bool forward) override;
  bool RefreshFromData() override;

  std::size_t CurrentItem() const { return current_; }

 private:
  struct Item {
    base::String255 text;
    int row;
    bool* flag;
    bool shown;  // the flag as last drawn
  };
  void Set(std::size_t i, bool value, const DialogCanvas& canvas);
  void DrawItem(const DialogCanvas& canvas, std::size_t i, bool focused);

  HotText title_;
  int promptRow_, promptCol_, boxRow_, boxCol_, width_, height_;
  std::vector<Item> items_;
  std::size_t current_ = 0;
  bool focused_ = false;
};

}  // namespace kit
