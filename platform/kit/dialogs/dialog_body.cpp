/*
 * Owns a dialog's controls and runs the loop that turns commands into focus moves, edits and an
 * ending command. The Add methods charge the heap first and then append, so a field number is an
 * index into controls_. Process picks a focused control, then repeatedly places the cursor, reads
 * a command and passes it to Dispatch, which settles it here or hands it to the focused control.
 * Apply turns a control's answer into a focus move or the end of the loop. The canvas must be set
 * before string fields or centred texts are added, because both are measured against its width.
 */
#include "kit/dialogs/dialog_body.h"

#include <algorithm>

#include "base/heap.h"
#include "kit/dialogs/push_button.h"
#include "kit/input/help_request.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/screen/crt.h"
#include "kit/windows/init_status.h"

namespace kit {
namespace {

// What each control charges the heap.
constexpr std::size_t kControlCharge = 64;

}  // namespace

DialogBody::~DialogBody() {
  if (charged_) base::ReleaseHeap(charged_);
}

// The dialog's own error hides those of the controls; among controls the lowest field number wins.
std::uint16_t DialogBody::Error() const {
  if (error_) return error_;
  for (const auto& c : controls_) {
    if (std::uint16_t e = c->ControlError()) return e;
  }
  return 0;
}

// Runs before the control is built, so a refused charge leaves controls_ unchanged. charged_ grows
// only on success, which lets the destructor give back exactly what was taken.
bool DialogBody::Charge() {
  if (!base::ChargeHeap(kControlCharge, "dialog control")) {
    error_ = InitOutOfMemory;
    return false;
  }
  charged_ += kControlCharge;
  return true;
}

int DialogBody::Add(std::unique_ptr<DialogControl> control) {
  controls_.push_back(std::move(control));
  return FieldCount() - 1;
}

int DialogBody::AddPushButton(std::string_view text, int row, int col, int width, Command command,
                              bool isDefault, int) {
  if (!Charge()) return -1;
  return Add(std::make_unique<PushButton>(text, row, col, width, command, isDefault));
}

int DialogBody::AddCheckBoxes(std::string_view prompt, int promptRow, int promptCol, int boxRow,
                              int boxCol, int width, int height,
                              std::span<const CheckBoxItem> items) {
  if (!Charge()) return -1;
  return Add(std::make_unique<CheckBoxes>(prompt, promptRow, promptCol, boxRow, boxCol, width,
                                          height, items));
}

int DialogBody::AddStringField(std::string_view prompt, int promptRow, int promptCol,
                               std::string_view picture, int fieldRow, int fieldCol, int width,
                               int maxLen, std::uint16_t helpIndex, TextRef data) {
  if (!Charge()) return -1;
  StringFieldSpec spec;
  spec.prompt = prompt;
  spec.promptRow = promptRow;
  spec.promptCol = promptCol;
  spec.picture = picture;
  spec.fieldRow = fieldRow;
  spec.fieldCol = fieldCol;
  // With an interior 40 columns wide and fieldCol 31, a width of 20 becomes 40 - 31 + 1 = 10. The
  // lower bound keeps one column even when fieldCol lies past the right edge.
  spec.width = std::max(1, std::min(width, canvas_.Width() - fieldCol + 1));
  spec.maxLen = maxLen;
  spec.helpIndex = helpIndex;
  spec.options = fieldOptions_;
  return Add(std::make_unique<StringField>(spec, data));
}

void DialogBody::AddStaticText(std::string_view text, int row, int col) {
  statics_.emplace_back(text, row, col);
}

void DialogBody::AddCentredStaticText(std::string_view text, int row) {
  const int len = static_cast<int>(std::min<std::size_t>(text.size(), 255));
  AddStaticText(text, row, StaticText::CentredColumn(canvas_.Width(), len));
}

int DialogBody::AddWindowControl(std::string_view prompt, int promptRow, int promptCol, int row,
                                 int col, WindowControl& control) {
  // Charging before the move means a refused control leaves its window where it was.
  if (!Charge()) return -1;
  // The frame's top-left corner goes to the dialog's (row, col).
  control.ControlWindow().MoveTo(canvas_.ScreenCol(col), canvas_.ScreenRow(row));
  return Add(std::make_unique<WindowControlField>(prompt, promptRow, promptCol, control));
}

// Out-of-range numbers give null, including the -1 that focus_ holds while nothing has the focus;
// callers rely on this instead of checking first.
DialogControl* DialogBody::Field(int n) const {
  if (n < 0 || n >= FieldCount()) return nullptr;
  return controls_[static_cast<std::size_t>(n)].get();
}

// Tests from itself first, then goes on by step with wrapping, for at most one round. Returns -1
// when no control is focusable.
int DialogBody::FindFocusable(int from, int step) const {
  const int count = FieldCount();
  if (count == 0) return -1;
  // The double modulo brings negative starts into range: with 5 fields, -1 becomes (-1 + 5) % 5 =
  // 4, the last field.
  int n = ((from % count) + count) % count;
  for (int i = 0; i < count; ++i, n = ((n + step) % count + count) % count) {
    if (controls_[static_cast<std::size_t>(n)]->Focusable()) return n;
  }
  return -1;
}

void DialogBody::DrawField(int n) {
  if (onScreen_ && !onScreen_()) return;
  if (DialogControl* c = Field(n)) c->Draw(canvas_, n == focus_);
}

// n must be below FieldCount, as Field(n) is used unchecked; a negative n, meaning no focusable
// field was found, is ignored. focus_ has to change before the two draws, since DrawField compares
// against it to decide which control looks focused.
void DialogBody::Focus(int n, bool forward) {
  if (n == focus_ || n < 0) return;
  const int old = focus_;
  if (DialogControl* c = Field(old)) c->FocusLost();
  focus_ = n;
  Field(n)->FocusGained(forward);
  DrawField(old);
  DrawField(n);
}

void DialogBody::MoveFocus(int step) {
  // Without a focus, a forward move starts at field 0 and a backward one at -1, which wraps to the
  // last field.
  const int from = focus_ < 0 ? (step > 0 ? 0 : -1) : focus_ + step;
  Focus(FindFocusable(from, step), step > 0);
}

void DialogBody::SetNextField(int n) { Focus(FindFocusable(std::max(n, 0), 1), true); }

// Draws even when RefreshFromData reports no change.
void DialogBody::RedrawField(int n) {
  if (DialogControl* c = Field(n)) {
    c->RefreshFromData();
    DrawField(n);
  }
}

void DialogBody::DrawAll() {
  if (onScreen_ && !onScreen_()) return;
  for (const StaticText& s : statics_) s.Draw(canvas_);
  for (int n = 0; n < FieldCount(); ++n) DrawField(n);
}

void DialogBody::PlaceCursor() const {
  const DialogControl* c = Field(focus_);
  if (auto cell = c ? c->CursorCell(canvas_) : std::nullopt) {
    SetCursorPos(cell->first, cell->second);
    NormalCursor();
  } else {
    HiddenCursor();
  }
}

Command DialogBody::Process(CommandProcessor& processor) {
  // An error present at the start ends processing before any command is read or any text is
  // written back.
  if (Error()) {
    lastCommand_ = CmdError;
    return lastCommand_;
  }
  for (int n = 0; n < FieldCount(); ++n) {
    if (controls_[static_cast<std::size_t>(n)]->RefreshFromData()) DrawField(n);
  }
  if (!Field(focus_) || !Field(focus_)->Focusable()) {
    const int n = FindFocusable(std::max(focus_, 0), 1);
    if (n >= 0) {
      // Clearing focus_ first means the control being passed over gets no FocusLost call and no
      // redraw.
      focus_ = -1;
      Focus(n, true);
    }
  }
  Command end = CmdNone;
  for (;;) {
    PlaceCursor();
    const Command cmd = processor.GetCommandOrKey();
    lastKey_ = processor.LastKey();
    if (Dispatch(cmd, processor.LastKey(), processor.LastCameFromKey(), &end)) break;
    // Handling a command can leave a control with an error, so this is tested again after each
    // command that did not end the loop.
    if (Error()) {
      end = CmdError;
      break;
    }
  }
  // Runs for every end reached through the loop, CmdEscape and CmdError included, so cancelling
  // does not keep edits out of the bound data.
  for (auto& c : controls_) c->WriteBack();
  HiddenCursor();
  lastCommand_ = end;
  return end;
}

// Returns true when processing must end, and sets *end only then. NotMine and Consumed both let
// the loop go on.
bool DialogBody::Apply(const ControlResult& r, Command* end) {
  switch (r.kind) {
    case ControlResult::Kind::End: *end = r.command; return true;
    case ControlResult::Kind::FocusNext: MoveFocus(1); break;
    case ControlResult::Kind::FocusPrev: MoveFocus(-1); break;
    default: break;
  }
  return false;
}

// Returns true to end processing, with the ending command in *end. The order of the tests decides
// who sees a command: program commands, Enter, Escape and field moves are settled before the
// focused control's Handle could get them.
bool DialogBody::Dispatch(Command cmd, std::uint16_t key, bool fromKey, Command* end) {
  DialogControl* focused = Field(focus_);
  const std::uint8_t ch = KeyChar(key);
  if (focused) focused->NoteKey(key);
  // Printable keys are typed into a focused editable field whatever the set
  // binds them to (a blank must be typeable in a search text).
  if (fromKey && ch >= 0x20 && focused && focused->TypesPrintableKeys()) cmd = CmdChar;

  if (cmd == CmdNone) {  // a key the set does not bind: Alt and a hot letter
    if (fromKey && ch == 0) return ChooseHotLetter(key, false, end);
    return false;
  }
  if (cmd >= CmdFirstProgramCommand) {
    *end = cmd;
    return true;
  }
  switch (cmd) {
    case CmdEnter: {
      *end = CmdEnter;
      if (focused && focused->ButtonCommand()) {
        *end = *focused->ButtonCommand();
      } else {
        for (auto& c : controls_) {
          if (c->IsDefaultButton() && c->ButtonCommand()) {
            *end = *c->ButtonCommand();
            break;
          }
        }
      }
      return true;
    }
    case CmdEscape:
    case CmdError:
    case CmdDialogEnd47:
    case CmdDialogEnd255: *end = cmd; return true;
    case CmdNextField: MoveFocus(1); return false;
    case CmdPrevField: MoveFocus(-1); return false;
    case CmdMouseClick:
    case CmdMousePressed: return Click(cmd, end);
    case CmdMouseMoved:
      // Mouse movement goes to the focused control wherever the pointer is; the control gets the
      // canvas to work out positions.
      if (focused) return Apply(focused->Handle(cmd, 0, canvas_), end);
      return false;
    case CmdHelp: RequestHelp(focused ? focused->HelpIndex() : 0); return false;
    default: break;
  }
  if (focused) {
    ControlResult r = focused->Handle(cmd, cmd == CmdChar ? ch : 0, canvas_);
    if (r.kind != ControlResult::Kind::NotMine) return Apply(r, end);
  }
  // A plain character gets here when the focused control, if there is one, answered NotMine, so
  // typing in a field that uses characters cannot jump to another control.
  if (cmd == CmdChar && fromKey && !(focused && focused->TakesCharacters())) {
    return ChooseHotLetter(key, true, end);
  }
  return false;
}

// The first focusable match in field order wins, so a second control with the same letter is not
// reached this way. The focus moves before HotLetterChosen, which expects the control to have it.
bool DialogBody::ChooseHotLetter(std::uint16_t key, bool plainAllowed, Command* end) {
  for (int n = 0; n < FieldCount(); ++n) {
    DialogControl* c = controls_[static_cast<std::size_t>(n)].get();
    if (!c->Focusable() || !HotKeyMatches(c->HotLetter(), key, plainAllowed)) continue;
    Focus(n, true);
    return Apply(c->HotLetterChosen(), end);
  }
  return false;
}

// Where controls overlap, the one with the lowest field number takes the click. The outside
// handler finishes before the click is returned as the ending command.
bool DialogBody::Click(Command cmd, Command* end) {
  const int row = MouseRow(), col = MouseCol();
  for (int n = 0; n < FieldCount(); ++n) {
    DialogControl* c = controls_[static_cast<std::size_t>(n)].get();
    if (!c->Contains(row, col, canvas_)) continue;
    if (!c->Focusable()) return false;  // a display-only field takes no clicks
    Focus(n, true);
    return Apply(c->Click(row, col, canvas_), end);
  }
  if (outsideClick_) outsideClick_();
  *end = cmd;
  return true;
}

}  // namespace kit
