// A framed window shown inside a dialog as one of its controls (a pick
// list, a memo). The dialog places it: its frame's top-left corner goes to
// the dialog's (row, col), and its interior keeps the size of its own
// window rectangle. The dialog does not own it: the program destroys the
// control before the dialog, and the dialog never touches it afterwards.
#pragma once

#include "kit/dialogs/dialog_control.h"
#include "kit/dialogs/hot_letter.h"
#include "kit/screen/screen.h"
#include "kit/windows/window.h"

namespace kit {

class WindowControl : public DialogControl {
 public:
  // The control's own window.
  virtual Window& ControlWindow() = 0;
};

// The interior a window control of that size gets with its frame's
// top-left corner at the dialog's (row, col).
Rect WindowControlInterior(const DialogCanvas& canvas, int row, int col, const Rect& own);

// A window control as a field of a dialog: its prompt, and everything else
// handed to the control.
class WindowControlField : public DialogControl {
 public:
  WindowControlField(std::string_view prompt, int promptRow, int promptCol, WindowControl& control);

  bool Focusable() const override { return control_->Focusable(); }
  bool TakesCharacters() const override { return control_->TakesCharacters(); }
  bool TypesPrintableKeys() const override { return control_->TypesPrintableKeys(); }
  void Draw(const DialogCanvas& canvas, bool focused) override;
  void NoteKey(std::uint16_t key) override { control_->NoteKey(key); }
  ControlResult Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) override {
    return control_->Handle(command, ch, canvas);
  }
  bool Contains(int row, int col, const DialogCanvas& canvas) const override {
    return control_->Contains(row, col, canvas);
  }
  ControlResult Click(int row, int col, const DialogCanvas& canvas) override {
    return control_->Click(row, col, canvas);
  }
  std::uint8_t HotLetter() const override { return prompt_.hotChar(); }
  void FocusGained(bool forward) override { control_->FocusGained(forward); }
  void FocusLost() override { control_->FocusLost(); }
  bool RefreshFromData() override { return control_->RefreshFromData(); }
  void WriteBack() override { control_->WriteBack(); }
  std::optional<std::pair<int, int>> CursorCell(const DialogCanvas& canvas) const override {
    return control_->CursorCell(canvas);
  }
  std::uint16_t HelpIndex() const override { return control_->HelpIndex(); }
  std::uint16_t ControlError() const override { return control_->ControlError(); }

  WindowControl& Control() const { return *control_; }

 private:
  HotText prompt_;
  int promptRow_, promptCol_;
  WindowControl* control_;
};

}  // namespace kit
