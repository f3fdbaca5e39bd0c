#include "kit/dialogs/push_button.h"

#include <algorithm>

#include "kit/screen/colour_set.h"

namespace kit {

PushButton::PushButton(std::string_view text, int row, int col, int width, Command command,
                       bool isDefault)
    : text_(ParseHotText(text)),
      row_(row),
      col_(col),
      width_(std::max(width, 1)),
      command_(command),
      default_(isDefault) {}

void PushButton::Draw(const DialogCanvas& canvas, bool focused) {
  const int pair = focused ? DlgPairFocusedButton : default_ ? DlgPairDefaultButton : DlgPairButton;
  const std::uint8_t attr = canvas.DialogAttr(pair);
  const std::string_view shown =
      text_.shown.view().substr(0, std::min(text_.shown.size(), static_cast<std::size_t>(width_)));
  const int start = (width_ - static_cast<int>(shown.size())) / 2;
  canvas.Fill(row_, col_, width_, ' ', attr);
  canvas.Write(row_, col_ + start, shown, attr);
  if (text_.hotIndex >= 0 && static_cast<std::size_t>(text_.hotIndex) < shown.size()) {
    canvas.Write(row_, col_ + start + text_.hotIndex,
                 shown.substr(static_cast<std::size_t>(text_.hotIndex), 1),
                 canvas.DialogAttr(DlgPairButtonHotLetter));
  }
  const std::uint8_t shadow = canvas.DialogAttr(DlgPairButtonShadow);
  canvas.Fill(row_, col_ + width_, 1, 0xDC, shadow);
  canvas.Fill(row_ + 1, col_ + 1, width_, 0xDF, shadow);
}

ControlResult PushButton::Handle(Command command, std::uint8_t, const DialogCanvas&) {
  if (command == CmdUp) return ControlResult::FocusPrev();
  if (command == CmdDown) return ControlResult::FocusNext();
  return ControlResult::NotMine();
}

bool PushButton::Contains(int row, int col, const DialogCanvas& canvas) const {
  return row == canvas.ScreenRow(row_) && col >= canvas.ScreenCol(col_) &&
         col < canvas.ScreenCol(col_) + width_;
}

ControlResult PushButton::Click(int, int, const DialogCanvas&) {
  return ControlResult::End(command_);
}

}  // namespace kit
