// A push button: its text centred in its width, a one-cell shadow (a lower
// half block right of it, upper half blocks under it shifted one column),
// drawn in the normal, default or focused colours with the hot letter in
// its own colour. Enter (while it has the focus, or on the default button),
// a click or its hot letter ends the dialog with its command.
#pragma once

#include "kit/dialogs/dialog_control.h"
#include "kit/dialogs/hot_letter.h"

namespace kit {

class PushButton : public DialogControl {
 public:
  PushButton(std::string_view text, int row, int col, int width, Command command, bool isDefault);

  void Draw(const DialogCanvas& canvas, bool focused) override;
  ControlResult Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) override;
  bool Contains(int row, int col, const DialogCanvas& canvas) const override;
  ControlResult Click(int row, int col, const DialogCanvas& canvas) override;
  std::uint8_t HotLetter() const override { return text_.hotChar(); }
  ControlResult HotLetterChosen() override { return ControlResult::End(command_); }
  std::optional<Command> ButtonCommand() const override { return command_; }
  bool IsDefaultButton() const override { return default_; }

  int Row() const { return row_; }
  int Col() const { return col_; }
  int Width() const { return width_; }

 private:
  HotText text_;
  int row_, col_, width_;
  Command command_;
  bool default_;
};

}  // namespace kit
