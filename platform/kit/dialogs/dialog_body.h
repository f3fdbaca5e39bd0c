// The controls of a dialog and the processing of commands over them.
//
// Controls are numbered from 0 in the order added (static texts take no
// number). Processing reads commands through a processor until one ends
// it: any command of 200 and above, a pressed button's command, Enter (the
// focused button's command, else the default button's, else 3), 4, 5, 47,
// 255, and a click that no control takes. Focus moves (32/33), clicks on
// controls, 135 and the help request (31) are handled inside, as are the
// focused control's own commands; anything else is ignored. At the start of
// each processing every control whose data the program changed is redrawn;
// when processing returns, every editable field writes its text back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "kit/dialogs/check_boxes.h"
#include "kit/dialogs/dialog_canvas.h"
#include "kit/dialogs/dialog_control.h"
#include "kit/dialogs/static_text.h"
#include "kit/dialogs/string_field.h"
#include "kit/dialogs/window_control.h"
#include "kit/input/command_processor.h"

namespace kit {

class DialogBody {
 public:
  DialogBody() = default;
  DialogBody(const DialogBody&) = delete;
  DialogBody& operator=(const DialogBody&) = delete;
  ~DialogBody();

  // Where the controls draw; the dialog sets it again when its window moves.
  void SetCanvas(const DialogCanvas& canvas) { canvas_ = canvas; }
  const DialogCanvas& Canvas() const { return canvas_; }

  // The field options applied to the controls added from now on.
  void FieldOptionsOn(std::uint32_t bits) { fieldOptions_ |= bits; }
  void FieldOptionsOff(std::uint32_t bits) { fieldOptions_ &= ~bits; }
  std::uint32_t FieldOptions() const { return fieldOptions_; }

  // Each returns the new control's field number, or -1 when it could not be
  // added (the dialog then holds an error, and processing ends with 5).
  int AddPushButton(std::string_view text, int row, int col, int width, Command command,
                    bool isDefault, int extraNumber = 0);
  int AddCheckBoxes(std::string_view prompt, int promptRow, int promptCol, int boxRow, int boxCol,
                    int width, int height, std::span<const CheckBoxItem> items);
  // The field is cut to the columns the interior has right of fieldCol.
  int AddStringField(std::string_view prompt, int promptRow, int promptCol,
                     std::string_view picture, int fieldRow, int fieldCol, int width, int maxLen,
                     std::uint16_t helpIndex, TextRef data);
  void AddStaticText(std::string_view text, int row, int col);
  void AddCentredStaticText(std::string_view text, int row);
  int AddWindowControl(std::string_view prompt, int promptRow, int promptCol, int row, int col,
                       WindowControl& control);

  int FieldCount() const { return static_cast<int>(controls_.size()); }
  DialogControl* Field(int n) const;
  int CurrentField() const { return focus_; }
  // The field that has the focus when processing resumes; a display-only
  // one passes it on to the next focusable field (wrapping).
  void SetNextField(int n);
  // Redraws control n from its bound data.
  void RedrawField(int n);
  Command LastCommand() const { return lastCommand_; }
  // The full key word of the last key read while processing.
  std::uint16_t LastKey() const { return lastKey_; }
  void SetLastCommand(Command c) { lastCommand_ = c; }

  // The dialog's own error (a control that could not be added) or the first
  // error a control holds; 0 for none.
  std::uint16_t Error() const;
  void SetError(std::uint16_t code) { error_ = code; }

  // Draws the static texts and every control.
  void DrawAll();
  // Processes commands until one ends processing; returns it.
  Command Process(CommandProcessor& processor);

  // Called for a click that no control takes, before processing ends with
  // it (the dialog drags or resizes its window by the frame's hot spots).
  void SetOutsideClickHandler(std::function<void()> handler) { outsideClick_ = std::move(handler); }
  // Whether the controls are on the screen (focus changes redraw only
  // then); without a test they always are.
  void SetOnScreenTest(std::function<bool()> test) { onScreen_ = std::move(test); }

 private:
  bool Charge();
  int Add(std::unique_ptr<DialogControl> control);
  int FindFocusable(int from, int step) const;
  void Focus(int n, bool forward);
  void MoveFocus(int step);
  void DrawField(int n);
  void PlaceCursor() const;
  bool Apply(const ControlResult& r, Command* end);
  bool Dispatch(Command cmd, std::uint16_t key, bool fromKey, Command* end);
  bool Click(Command cmd, Command* end);
  bool ChooseHotLetter(std::uint16_t key, bool plainAllowed, Command* end);

  DialogCanvas canvas_;
  std::vector<std::unique_ptr<DialogControl>> controls_;
  std::vector<StaticText> statics_;
  std::size_t charged_ = 0;
  std::uint32_t fieldOptions_ = 0;
  int focus_ = -1;
  Command lastCommand_ = CmdNone;
  std::uint16_t lastKey_ = 0;
  std::uint16_t error_ = 0;
  std::function<void()> outsideClick_;
  std::function<bool()> onScreen_;
};

}  // namespace kit
