/*
 * Holds the default key bindings of four shared key sets and hands out the sets by reference. Each
 * set is a static object, built from its table at a fixed capacity on the first call. Later calls
 * return the same object, so a binding changed by one caller is seen by all the others.
 * ResetSharedKeySets loads the tables into these same objects, so references taken earlier stay
 * valid.
 */
#include "kit/shared_key_sets.h"

#include "kit/command_numbers.h"

namespace kit {
namespace {

// Key words of the default bindings.
constexpr std::uint16_t kEsc = 0x011B, kEnter = 0x1C0D, kTab = 0x0F09, kShiftTab = 0x0F00,
                        kBackspace = 0x0E08, kCtrlY = 0x1519, kSpace = 0x3920, kPlus = 0x0D2B,
                        kMinus = 0x0C2D;
// The low byte is zero because these keys yield no character; the high byte alone tells them
// apart, 0x48 for Up and 0x50 for Down. Enter, 0x1C0D, carries its character 0x0D in the low byte.
constexpr std::uint16_t kUp = 0x4800, kDown = 0x5000, kLeft = 0x4B00, kRight = 0x4D00,
                        kCtrlLeft = 0x7300, kCtrlRight = 0x7400, kHome = 0x4700, kEnd = 0x4F00,
                        kPgUp = 0x4900, kPgDn = 0x5100, kCtrlPgUp = 0x8400, kCtrlPgDn = 0x7600,
                        kIns = 0x5200, kDel = 0x5300, kF1 = 0x3B00;
// Mouse actions have key words of their own, so the tables bind them to commands just like keys.
constexpr std::uint16_t kMouseLeft = 0xEF00, kMousePressed = 0xE800, kMouseMoved = 0xE700;

// Narrows a command to one byte: a number above 255 would lose its high part without an error, 256
// becoming 0.
constexpr std::uint8_t C(Command c) { return static_cast<std::uint8_t>(c); }

const KeyBinding kDialogDefaults[] = {
    SingleKey(kEsc, C(CmdEscape)),
    SingleKey(kEnter, C(CmdEnter)),
    SingleKey(kTab, C(CmdNextField)),
    SingleKey(kShiftTab, C(CmdPrevField)),
    SingleKey(kUp, C(CmdUp)),
    SingleKey(kDown, C(CmdDown)),
    SingleKey(kLeft, C(CmdLeft)),
    SingleKey(kRight, C(CmdRight)),
    SingleKey(kCtrlLeft, C(CmdWordLeft)),
    SingleKey(kCtrlRight, C(CmdWordRight)),
    SingleKey(kHome, C(CmdHome)),
    SingleKey(kEnd, C(CmdEnd)),
    SingleKey(kPgUp, C(CmdPageUp)),
    SingleKey(kPgDn, C(CmdPageDown)),
    SingleKey(kCtrlPgUp, C(CmdTop)),
    SingleKey(kCtrlPgDn, C(CmdBottom)),
    SingleKey(kBackspace, C(CmdBackspace)),
    SingleKey(kDel, C(CmdDeleteChar)),
    SingleKey(kIns, C(CmdInsertToggle)),
    SingleKey(kCtrlY, C(CmdDeleteLine)),
    SingleKey(kF1, C(CmdHelp)),
    SingleKey(kMouseLeft, C(CmdMouseClick)),
    SingleKey(kMousePressed, C(CmdMousePressed)),
    SingleKey(kMouseMoved, C(CmdMouseMoved)),
};

// Plus, minus and space are bound in this table only. The editing keys Backspace, Del, Ins and
// Ctrl-Y have no binding here.
const KeyBinding kPickDefaults[] = {
    SingleKey(kUp, C(CmdUp)),
    SingleKey(kDown, C(CmdDown)),
    SingleKey(kLeft, C(CmdLeft)),
    SingleKey(kRight, C(CmdRight)),
    SingleKey(kCtrlLeft, C(CmdWordLeft)),
    SingleKey(kCtrlRight, C(CmdWordRight)),
    SingleKey(kHome, C(CmdHome)),
    SingleKey(kEnd, C(CmdEnd)),
    SingleKey(kPgUp, C(CmdPageUp)),
    SingleKey(kPgDn, C(CmdPageDown)),
    SingleKey(kCtrlPgUp, C(CmdTop)),
    SingleKey(kCtrlPgDn, C(CmdBottom)),
    SingleKey(kEnter, C(CmdEnter)),
    SingleKey(kEsc, C(CmdEscape)),
    SingleKey(kTab, C(CmdNextField)),
    SingleKey(kShiftTab, C(CmdPrevField)),
    SingleKey(kF1, C(CmdHelp)),
    SingleKey(kPlus, C(CmdSelect)),
    SingleKey(kMinus, C(CmdDeselect)),
    SingleKey(kSpace, C(CmdToggle)),
    SingleKey(kMouseLeft, C(CmdMouseClick)),
    SingleKey(kMousePressed, C(CmdMousePressed)),
    SingleKey(kMouseMoved, C(CmdMouseMoved)),
};

// Binds keys for a single line only: no Up, Down, paging or Tab, and no mouse words, so none of
// these yields a command from the defaults.
const KeyBinding kLineEditorDefaults[] = {
    SingleKey(kEnter, C(CmdEnter)),
    SingleKey(kEsc, C(CmdEscape)),
    SingleKey(kLeft, C(CmdLeft)),
    SingleKey(kRight, C(CmdRight)),
    SingleKey(kHome, C(CmdHome)),
    SingleKey(kEnd, C(CmdEnd)),
    SingleKey(kBackspace, C(CmdBackspace)),
    SingleKey(kDel, C(CmdDeleteChar)),
    SingleKey(kIns, C(CmdInsertToggle)),
    SingleKey(kCtrlY, C(CmdDeleteLine)),
};

// Has the vertical moves and paging that the line editor's table lacks, but binds neither the
// editing keys nor the word moves with Ctrl.
const KeyBinding kMemoDefaults[] = {
    SingleKey(kUp, C(CmdUp)),
    SingleKey(kDown, C(CmdDown)),
    SingleKey(kLeft, C(CmdLeft)),
    SingleKey(kRight, C(CmdRight)),
    SingleKey(kHome, C(CmdHome)),
    SingleKey(kEnd, C(CmdEnd)),
    SingleKey(kPgUp, C(CmdPageUp)),
    SingleKey(kPgDn, C(CmdPageDown)),
    SingleKey(kCtrlPgUp, C(CmdTop)),
    SingleKey(kCtrlPgDn, C(CmdBottom)),
    SingleKey(kEnter, C(CmdEnter)),
    SingleKey(kEsc, C(CmdEscape)),
    SingleKey(kTab, C(CmdNextField)),
    SingleKey(kShiftTab, C(CmdPrevField)),
    SingleKey(kF1, C(CmdHelp)),
    SingleKey(kMouseLeft, C(CmdMouseClick)),
    SingleKey(kMousePressed, C(CmdMousePressed)),
    SingleKey(kMouseMoved, C(CmdMouseMoved)),
};

}  // namespace

// The capacity is given only here, when the set is built; a later reset loads bindings without
// passing one.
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

// Each line must name the table that the set's own function starts from, or a set would differ
// between first use and reset. A set not used before is built here first.
void ResetSharedKeySets() {
  DialogKeys().Load(KeySetImage(kDialogDefaults));
  PickKeys().Load(KeySetImage(kPickDefaults));
  LineEditorKeys().Load(KeySetImage(kLineEditorDefaults));
  MemoKeys().Load(KeySetImage(kMemoDefaults));
}

}  // namespace kit
