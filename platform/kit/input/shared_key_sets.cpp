/*
 * Builds four key sets from constant tables and hands them out by reference. Each accessor creates
 * its set on the first call and returns the same object afterwards, so bindings added by one
 * caller are seen by the next. ResetSharedKeySets goes through the same accessors, which means it
 * also creates a set that nobody has asked for yet.
 */
#include "kit/input/shared_key_sets.h"

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"

namespace kit {
namespace {

// Narrows a command to the single byte that a binding takes. The cast drops higher bits silently,
// so a command of 256 would turn into 0; bind only commands up to 255.
constexpr std::uint8_t C(Command c) { return static_cast<std::uint8_t>(c); }

// Mouse events are bound like keys, so a click reaches a processor as a command through the same
// table. This is the only table that binds both the field keys and the editing keys, such as Tab
// with Backspace.
const KeyBinding kDialogDefaults[] = {
    SingleKey(KeyEsc, C(CmdEscape)),
    SingleKey(KeyEnter, C(CmdEnter)),
    SingleKey(KeyTab, C(CmdNextField)),
    SingleKey(KeyShiftTab, C(CmdPrevField)),
    SingleKey(KeyUp, C(CmdUp)),
    SingleKey(KeyDown, C(CmdDown)),
    SingleKey(KeyLeft, C(CmdLeft)),
    SingleKey(KeyRight, C(CmdRight)),
    SingleKey(KeyCtrlLeft, C(CmdWordLeft)),
    SingleKey(KeyCtrlRight, C(CmdWordRight)),
    SingleKey(KeyHome, C(CmdHome)),
    SingleKey(KeyEnd, C(CmdEnd)),
    SingleKey(KeyPgUp, C(CmdPageUp)),
    SingleKey(KeyPgDn, C(CmdPageDown)),
    SingleKey(KeyCtrlPgUp, C(CmdTop)),
    SingleKey(KeyCtrlPgDn, C(CmdBottom)),
    SingleKey(KeyBackspace, C(CmdBackspace)),
    SingleKey(KeyDel, C(CmdDeleteChar)),
    SingleKey(KeyIns, C(CmdInsertToggle)),
    SingleKey(KeyCtrlY, C(CmdDeleteLine)),
    SingleKey(KeyF1, C(CmdHelp)),
    SingleKey(MouseLeft, C(CmdMouseClick)),
    SingleKey(MousePressed, C(CmdMousePressed)),
    SingleKey(MouseHeld, C(CmdMouseMoved)),
};

// Unlike the dialog and line editor tables, Ins gives CmdToggle here, the same as Space.
// Backspace, Del and Ctrl-Y have no binding in this table.
const KeyBinding kPickDefaults[] = {
    SingleKey(KeyUp, C(CmdUp)),
    SingleKey(KeyDown, C(CmdDown)),
    SingleKey(KeyLeft, C(CmdLeft)),
    SingleKey(KeyRight, C(CmdRight)),
    SingleKey(KeyCtrlLeft, C(CmdWordLeft)),
    SingleKey(KeyCtrlRight, C(CmdWordRight)),
    SingleKey(KeyHome, C(CmdHome)),
    SingleKey(KeyEnd, C(CmdEnd)),
    SingleKey(KeyPgUp, C(CmdPageUp)),
    SingleKey(KeyPgDn, C(CmdPageDown)),
    SingleKey(KeyCtrlPgUp, C(CmdTop)),
    SingleKey(KeyCtrlPgDn, C(CmdBottom)),
    SingleKey(KeyEnter, C(CmdEnter)),
    SingleKey(KeyEsc, C(CmdEscape)),
    SingleKey(KeyTab, C(CmdNextField)),
    SingleKey(KeyShiftTab, C(CmdPrevField)),
    SingleKey(KeyF1, C(CmdHelp)),
    SingleKey(KeyPlus, C(CmdSelect)),
    SingleKey(KeyMinus, C(CmdDeselect)),
    SingleKey(KeySpace, C(CmdToggle)),
    SingleKey(KeyIns, C(CmdToggle)),
    SingleKey(KeyShiftUp, C(CmdMarkUp)),
    SingleKey(KeyShiftDown, C(CmdMarkDown)),
    SingleKey(MouseLeft, C(CmdMouseClick)),
    SingleKey(MousePressed, C(CmdMousePressed)),
    SingleKey(MouseHeld, C(CmdMouseMoved)),
};

// Holds no vertical movement, Tab, help or mouse bindings.
const KeyBinding kLineEditorDefaults[] = {
    SingleKey(KeyEnter, C(CmdEnter)),         SingleKey(KeyEsc, C(CmdEscape)),
    SingleKey(KeyLeft, C(CmdLeft)),           SingleKey(KeyRight, C(CmdRight)),
    SingleKey(KeyHome, C(CmdHome)),           SingleKey(KeyEnd, C(CmdEnd)),
    SingleKey(KeyBackspace, C(CmdBackspace)), SingleKey(KeyDel, C(CmdDeleteChar)),
    SingleKey(KeyIns, C(CmdInsertToggle)),    SingleKey(KeyCtrlY, C(CmdDeleteLine)),
};

// Holds movement and mouse bindings but none of the editing keys.
const KeyBinding kMemoDefaults[] = {
    SingleKey(KeyUp, C(CmdUp)),
    SingleKey(KeyDown, C(CmdDown)),
    SingleKey(KeyLeft, C(CmdLeft)),
    SingleKey(KeyRight, C(CmdRight)),
    SingleKey(KeyHome, C(CmdHome)),
    SingleKey(KeyEnd, C(CmdEnd)),
    SingleKey(KeyPgUp, C(CmdPageUp)),
    SingleKey(KeyPgDn, C(CmdPageDown)),
    SingleKey(KeyCtrlPgUp, C(CmdTop)),
    SingleKey(KeyCtrlPgDn, C(CmdBottom)),
    SingleKey(KeyEnter, C(CmdEnter)),
    SingleKey(KeyEsc, C(CmdEscape)),
    SingleKey(KeyTab, C(CmdNextField)),
    SingleKey(KeyShiftTab, C(CmdPrevField)),
    SingleKey(KeyF1, C(CmdHelp)),
    SingleKey(MouseLeft, C(CmdMouseClick)),
    SingleKey(MousePressed, C(CmdMousePressed)),
    SingleKey(MouseHeld, C(CmdMouseMoved)),
};

}  // namespace

// The local static is initialised once and lives until the program ends, so the returned reference
// stays valid.
KeySet& DialogKeys() {
  static KeySet set(kDialogKeysCapacity, KeySetImage(kDialogDefaults));
  return set;
}
KeySet& PickKeys() {
  static KeySet set(kPickKeysCapacity, KeySetImage(kPickDefaults));
  return set;
}
KeySet& LineEditorKeys() {
  static KeySet set(kLineEditorKeysCapacity, KeySetImage(kLineEditorDefaults));
  return set;
}
KeySet& MemoKeys() {
  static KeySet set(kMemoKeysCapacity, KeySetImage(kMemoDefaults));
  return set;
}

// Loads into the existing objects instead of replacing them, so references obtained earlier stay
// valid and see the default bindings again.
void ResetSharedKeySets() {
  DialogKeys().Load(KeySetImage(kDialogDefaults));
  PickKeys().Load(KeySetImage(kPickDefaults));
  LineEditorKeys().Load(KeySetImage(kLineEditorDefaults));
  MemoKeys().Load(KeySetImage(kMemoDefaults));
}

}  // namespace kit
