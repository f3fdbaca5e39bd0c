/*
 * Joins a Window to a DialogBody: the window gives the interior and colours, the body holds the
 * controls and runs the command loop. Canvas is built anew and handed to the body before it adds,
 * draws or processes, so the body works with the present interior. Init comes first, then the
 * controls and a processor, then Process.
 */
#include "kit/dialogs/dialog.h"

#include "kit/input/mouse.h"

namespace kit {

bool Dialog::Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours,
                  const DialogColourSet& dialogColours, std::uint32_t options) {
  // Stored before Canvas() below reads it.
  dialogColours_ = dialogColours;
  const bool ok = Window::Init(x1, y1, x2, y2, colours, options);
  body_.SetCanvas(Canvas());
  // Both handlers capture this, so the dialog must stay at the same address after Init.
  body_.SetOnScreenTest([this] { return IsCurrent(); });
  body_.SetOutsideClickHandler([this] {
    HandleFrameMouse();
    // The frame action may have moved or resized the window, so the body needs the new interior at
    // once.
    body_.SetCanvas(Canvas());
  });
  return ok;
}

DialogCanvas Dialog::Canvas() const { return DialogCanvas{Interior(), Colours(), dialogColours_}; }

bool Dialog::Usable() {
  if (!Created()) return false;
  body_.SetCanvas(Canvas());
  return true;
}

int Dialog::Added(int n) {
  // Keeps the first error: a later failed add does not replace it.
  if (n < 0 && RawError() == 0) SetRawError(body_.Error());
  return n;
}

int Dialog::AddPushButton(std::string_view text, int row, int col, int width, Command command,
                          bool isDefault, int extraNumber) {
  if (!Usable()) return -1;
  return Added(body_.AddPushButton(text, row, col, width, command, isDefault, extraNumber));
}

int Dialog::AddCheckBoxes(std::string_view prompt, int promptRow, int promptCol, int boxRow,
                          int boxCol, int width, int height, std::span<const CheckBoxItem> items) {
  if (!Usable()) return -1;
  return Added(
      body_.AddCheckBoxes(prompt, promptRow, promptCol, boxRow, boxCol, width, height, items));
}

int Dialog::AddStringField(std::string_view prompt, int promptRow, int promptCol,
                           std::string_view picture, int fieldRow, int fieldCol, int width,
                           int maxLen, std::uint16_t helpIndex, TextRef data) {
  if (!Usable()) return -1;
  return Added(body_.AddStringField(prompt, promptRow, promptCol, picture, fieldRow, fieldCol,
                                    width, maxLen, helpIndex, data));
}

void Dialog::AddStaticText(std::string_view text, int row, int col) {
  if (Usable()) body_.AddStaticText(text, row, col);
}

void Dialog::AddCentredStaticText(std::string_view text, int row) {
  if (Usable()) body_.AddCentredStaticText(text, row);
}

int Dialog::AddWindowControl(std::string_view prompt, int promptRow, int promptCol, int row,
                             int col, WindowControl& control) {
  if (!Usable()) return -1;
  const int n = Added(body_.AddWindowControl(prompt, promptRow, promptCol, row, col, control));
  // The control's window becomes a child only once the body has accepted the control.
  if (n >= 0) AddChild(control.ControlWindow());
  return n;
}

void Dialog::RedrawField(int n) {
  body_.SetCanvas(Canvas());
  body_.RedrawField(n);
}

void Dialog::DrawContents() {
  body_.SetCanvas(Canvas());
  body_.DrawAll();
}

Command Dialog::Process() {
  // A control that failed to be added ends processing here too, through the error that Added
  // stored; LastCommand then agrees with the result.
  if (!Created() || RawError() != 0 || !processor_) {
    body_.SetLastCommand(CmdError);
    return CmdError;
  }
  if (!IsCurrent()) Draw();
  body_.SetCanvas(Canvas());
  if (processor_->Options() & kProcessorPointerCells) processor_->ApplyPointerCell(0);
  return body_.Process(*processor_);
}

}  // namespace kit
