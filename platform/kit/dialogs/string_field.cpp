#include "kit/dialogs/string_field.h"

#include <algorithm>

#include "kit/screen/colour_set.h"

namespace kit {

StringField::StringField(const StringFieldSpec& spec, TextRef data)
    : prompt_(ParseHotText(spec.prompt)),
      promptRow_(spec.promptRow),
      promptCol_(spec.promptCol),
      fieldRow_(spec.fieldRow),
      fieldCol_(spec.fieldCol),
      picture_(spec.picture),
      helpIndex_(spec.helpIndex),
      options_(spec.options),
      data_(data),
      synced_(data.Get()),
      edit_(static_cast<std::size_t>(std::max(spec.maxLen, 1)),
            static_cast<std::size_t>(std::max(spec.width, 1))) {
  edit_.SetText(synced_);
}

void StringField::Draw(const DialogCanvas& canvas, bool focused) {
  focused_ = focused;
  const int promptPair = Protected() ? PairProtectedPrompt
                         : focused   ? PairFocusedPrompt
                                     : PairPrompt;
  DrawHotText(canvas, promptRow_, promptCol_, prompt_, canvas.WindowAttr(promptPair),
              canvas.DialogAttr(DlgPairHotLetter));
  const int pair = Protected() ? PairProtectedField : focused ? PairFocusedField : PairField;
  canvas.Write(fieldRow_, fieldCol_, edit_.Visible(), canvas.WindowAttr(pair));
}

ControlResult StringField::Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) {
  if (Protected()) return ControlResult::NotMine();
  if (command == CmdUp) return ControlResult::FocusPrev();
  if (command == CmdDown) return ControlResult::FocusNext();
  if (command == CmdChar && ch < 0x20) return ControlResult::NotMine();
  if (!edit_.Apply(command, ch)) return ControlResult::NotMine();
  Draw(canvas, true);
  return ControlResult::Consumed();
}

bool StringField::Contains(int row, int col, const DialogCanvas& canvas) const {
  return row == canvas.ScreenRow(fieldRow_) && col >= canvas.ScreenCol(fieldCol_) &&
         col < canvas.ScreenCol(fieldCol_) + static_cast<int>(edit_.Width());
}

ControlResult StringField::Click(int, int col, const DialogCanvas& canvas) {
  const auto offset = static_cast<std::size_t>(col - canvas.ScreenCol(fieldCol_));
  edit_.MoveTo(edit_.FirstVisible() + offset);
  edit_.ArmReplaceOnFirstChar(false);
  Draw(canvas, true);
  return ControlResult::Consumed();
}

void StringField::FocusGained(bool) {
  edit_.MoveToEnd();
  edit_.ArmReplaceOnFirstChar((options_ & FieldClearOnFirstChar) != 0);
}

bool StringField::RefreshFromData() {
  if (data_.Get() == synced_.view()) return false;
  synced_ = data_.Get();
  edit_.SetText(synced_);
  return true;
}

void StringField::WriteBack() {
  if (Protected()) return;
  data_.Set(edit_.Text());
  synced_ = data_.Get();
}

std::optional<std::pair<int, int>> StringField::CursorCell(const DialogCanvas& canvas) const {
  if (Protected()) return std::nullopt;
  return std::make_pair(canvas.ScreenRow(fieldRow_),
                        canvas.ScreenCol(fieldCol_) + static_cast<int>(edit_.CursorColumn()));
}

}  // namespace kit
