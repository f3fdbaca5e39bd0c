// The controls of a dialog: what every push button, check-box cluster,
// entry field and window control does for the dialog that holds it.
#pragma once

#include <cstdint>
#include <optional>

#include "kit/dialogs/dialog_canvas.h"
#include "kit/input/command_numbers.h"

namespace kit {

// What a control made of a command or a click.
struct ControlResult {
  enum class Kind : std::uint8_t {
    NotMine,    // the control does not use it
    Consumed,   // used; processing goes on
    End,        // the dialog ends with command
    FocusNext,  // the focus moves to the next field
    FocusPrev,  // ... to the previous one
  };
  Kind kind = Kind::NotMine;
  Command command = CmdNone;

  static ControlResult NotMine() { return {}; }
  static ControlResult Consumed() { return {Kind::Consumed, CmdNone}; }
  static ControlResult End(Command c) { return {Kind::End, c}; }
  static ControlResult FocusNext() { return {Kind::FocusNext, CmdNone}; }
  static ControlResult FocusPrev() { return {Kind::FocusPrev, CmdNone}; }
};

class DialogControl {
 public:
  virtual ~DialogControl() = default;

  // Display-only controls are skipped by every focus move.
  virtual bool Focusable() const { return true; }
  // Takes plain typed characters itself (then they are not hot letters).
  virtual bool TakesCharacters() const { return false; }
  // Printable keys are typed into it even when the key set binds them.
  virtual bool TypesPrintableKeys() const { return false; }

  virtual void Draw(const DialogCanvas& canvas, bool focused) = 0;
  // The full key word of the last key read, told to the focused control
  // before each command it may get (a list tells keys apart by scan code).
  virtual void NoteKey(std::uint16_t key) { (void)key; }
  // A command while the control has the focus; ch is the character of the
  // key for command 1.
  virtual ControlResult Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) {
    (void)command, (void)ch, (void)canvas;
    return ControlResult::NotMine();
  }
  // Whether the screen cell (row, col) belongs to the control.
  virtual bool Contains(int row, int col, const DialogCanvas& canvas) const = 0;
  // A click on the control (screen coordinates); it has the focus already.
  virtual ControlResult Click(int row, int col, const DialogCanvas& canvas) {
    (void)row, (void)col, (void)canvas;
    return ControlResult::Consumed();
  }
  // Its hot character, 0 for none.
  virtual std::uint8_t HotLetter() const { return 0; }
  // The hot letter chose it (it has the focus already): a button is pressed.
  virtual ControlResult HotLetterChosen() { return ControlResult::Consumed(); }

  // The focus arrives (forward: by a move to the next field) or leaves.
  virtual void FocusGained(bool forward) { (void)forward; }
  virtual void FocusLost() {}

  // Takes its data again when the program changed it since it was shown;
  // true when it must be redrawn.
  virtual bool RefreshFromData() { return false; }
  // Writes what the user edited to the bound data.
  virtual void WriteBack() {}
  // Where the normal cursor stands while it has the focus (screen row,
  // column), or none (the cursor is hidden).
  virtual std::optional<std::pair<int, int>> CursorCell(const DialogCanvas& canvas) const {
    (void)canvas;
    return std::nullopt;
  }

  // The control's own error (its item storage failed), 0 for none: the
  // dialog's processing then ends with 5.
  virtual std::uint16_t ControlError() const { return 0; }

  // The topic handed to the help request while it has the focus.
  virtual std::uint16_t HelpIndex() const { return 0; }

  // The command a push button ends the dialog with, none for other controls.
  virtual std::optional<Command> ButtonCommand() const { return std::nullopt; }
  virtual bool IsDefaultButton() const { return false; }
};

}  // namespace kit
