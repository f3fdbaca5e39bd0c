/*
 * Runs the modal window over an open archive, from building its list and dialog to taking both
 * down again. RunArchiveWindow owns the window and the list as locals, and CreateArchiveList
 * publishes them through ArchiveWindow and ArchivePickList, which the commands and hooks use. The
 * order is fixed: colours first, then the list, then BuildArchiveDialog, which puts the finished
 * list into the window. After that a loop passes each command to ActOn until it returns false.
 */
#include "archive_window/archive_window.h"

#include <algorithm>

#include "archive_window/archive_commands.h"
#include "archive_window/archive_globals.h"
#include "archive_window/entry_info.h"
#include "archive_window/extract_archive.h"
#include "archive_window/goto_search.h"
#include "archive_window/list_key_hook.h"
#include "archive_window/list_lines.h"
#include "archive_window/mark_pattern.h"
#include "archive_window/member_view.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "kit/windows/frame.h"
#include "kit/windows/window.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/frame_marks.h"
#include "support/message_box.h"
#include "support/path_helpers.h"
#include "support/status_line.h"
#include "support/text_helpers.h"
#include "support/window_openers.h"

namespace browser {
namespace {

// The literal is split after \x01 wherever F1, F3 or F6 follows: a hex escape takes in every hex
// digit behind it, so joined text would read as \x01F1.
constexpr std::string_view kHint =
    " \x01"
    "F1\x01 Hilfe  \x01"
    "F3\x01 Zeigen  \x01Zeichen\x01 Gehe zu  \x01"
    "F6\x01 Gehe zu Wh.  "
    "\x01NumPad \xF1\x01 (de)markieren";
// Item attributes: normal, and after the switch bytes 1 to 3.
constexpr kit::ItemAttrs kItemColour = {0x30, 0x30, 0x31, 0x3E};
constexpr kit::ItemAttrs kItemMono = {0x0F, 0x0F, 0x0F, 0x0F};
constexpr kit::ItemAttrs kBarColour = {0xE0, 0x20, 0xE1, 0xE5};
// The field option under which the list is added.
constexpr std::uint32_t kListFieldOption = 0x04000000;

void BuildColourSets() {
  support::LoadBoxColours(ArchiveWindowColours, ArchiveDialogColours, support::BoxGrey);
  // The info fields: white on blue.
  kit::ColourByte(ArchiveWindowColours, kit::PairProtectedField) = 0x1F;
  kit::MonoByte(ArchiveWindowColours, kit::PairProtectedField) =
      kit::MonoByte(ArchiveWindowColours, kit::PairText);
  // The copy replaces the whole set, so the changes to single pairs below have to come after it.
  ArchiveListColours = support::DefaultWindowColours;
  kit::ColourByte(ArchiveListColours, kit::PairHeader) =
      kit::ColourByte(ArchiveListColours, kit::PairFrame);
  kit::MonoByte(ArchiveListColours, kit::PairListProtected) = 0x07;
}

// What the window does on a command; false leaves it.
bool ActOn(kit::Command command, ArchiveState& state, kit::Dialog& window) {
  // Tested before the switch, so that a click on the close mark leaves the window whatever the
  // command would otherwise do.
  if (support::CloseMarkClicked(command, window, {.waitRelease = true, .dropEvents = true}))
    return false;
  switch (command) {
    case CmdExtract:
      ExtractArchive(state);
      // Puts the focus back on the list, since the command may have come from a button.
      window.SetNextField(ArchiveListField);
      return true;
    case CmdViewEntry:
      ViewArchiveEntry(state);
      window.SetNextField(ArchiveListField);
      return true;
    case CmdMark:
    case CmdUnmark: {
      const std::uint8_t mode = command == CmdMark ? MarkModeMark : MarkModeUnmark;
      // When the pattern dialog is given up, the marks stay as they are and the window goes on.
      if (AskMarkPattern(mode)) RunMarkByPattern(state, *ArchivePickList, mode);
      return true;
    }
    case CmdSearchAgain:
      // Without a search text there is nothing to repeat, so the key is handled like one typed in
      // the list. Otherwise the search goes on behind the current hit.
      if (GotoText.empty())
        ArchiveListKeyHook(state, *ArchivePickList);
      else
        SearchArchiveList(state, *ArchivePickList, GotoText, SearchFromNext);
      return true;
    case kit::CmdEnter:
    case kit::CmdEscape:
    case CmdLeave: return false;
    case kit::CmdError:
      support::ShowMessage("Fehler bei Aufbau der Auswahlliste!",
                           "M\x94glichste Ursache: Zu wenig Speicher!", " ", "Beende Prozess!",
                           support::BoxRed);
      return false;
    // A command without a case of its own is ignored and the loop continues.
    default: return true;
  }
}

}  // namespace

// On failure nothing stays open: a window whose list could not be built is closed here, and the
// two module pointers are set only when both exist. The hooks hold state by reference, so it must
// outlive the list.
bool CreateArchiveList(ArchiveState& state, kit::Dialog& window, kit::PickList& list) {
  const support::LongPath shortened = support::ShortenPath(state.Path, 50);
  const base::Str<80> title = base::Concat<80>(
      " Archiv ", support::InGuillemets(support::TrimmedView(shortened, ' ', support::TrimBoth)),
      " ");
  const int rows = kit::ScreenRows();
  if (!support::OpenDialogWindow(4, 3, 77, rows - 3, title, window, ArchiveWindowColours,
                                 ArchiveDialogColours))
    return false;
  // The list covers rows 2 to rows - 12, which is rows - 13 lines. With 25 rows and 3 entries it
  // is therefore built for 12 items, and RunArchiveWindow sets the true count of 3 afterwards.
  const auto initial = static_cast<std::uint32_t>(std::max(rows - 13, state.EntryCount));
  if (!list.Init(
          2, 2, 57, rows - 12, ArchiveListColours, kit::WinOptListControl, 56,
          kit::PickChoice::Multiple, initial,
          [&state](std::uint32_t item, std::uint8_t, std::uint8_t& type, base::String255& text,
                   kit::PickList&) { ArchiveListLine(state, item, type, text); })) {
    window.Done();
    return false;
  }
  // Published before the hooks are installed, because ShowEntryInfo reaches the window through
  // this pointer.
  ArchiveWindow = &window;
  ArchivePickList = &list;
  list.SetPadding(0, 0);
  list.SetChoiceMarks("\x03\x10\x03", "\x03\x11\x03");
  list.PickOptionsOn(kit::PickOptsListOn);
  list.PickOptionsOff(kit::PickOptsListOff | kit::PickOptMarkCurrentUnfocused);
  list.SetItemAttrs(kItemColour, kItemMono);
  list.SetBarAttrs(kBarColour, support::StatusMonoAttrs);

  ArchiveColumnHeader =
      " Dateiname \xCD\xCD\xCD\xCD Dateigr\x94\xE1"
      "e \xCD\xCD Datum \xCD\xCD\xCD Uhrzeit \xCD\xCD Attr ";
  kit::Frame& frame = list.GetFrame();
  frame.AddHeader(ArchiveColumnHeader, kit::HeaderTopLeft);
  list.ExtendFrameBelow(3);
  frame.AddSeparator(rows - 12);
  frame.SetChars(kit::kDoubleFrame);
  frame.SetAltChars(kit::kSingleFrame);
  list.SetMoreIndicator(" || ", kit::HeaderBottomRight, 2, 3, 0x18, 0x19);
  frame.SetArrows(kit::kTriangleArrows);
  frame.AddScrollBar(kit::Side::Right, 1, 4, 1, 2147483647, 0x12, 0xB1);
  list.SetCharHook([&state](kit::PickList& l) { return ArchiveListKeyHook(state, l); });
  list.SetMoveHook([&state](kit::PickList& l) { ShowEntryInfo(state, l); });
  return true;
}

// Needs a successful CreateArchiveList, as both module pointers are used untested. The order of
// the controls matters: ShowEntryInfo redraws everything from PackedField to ViewButton as one
// run, which must stay the packed, ratio and CRC fields followed by the first two buttons.
void BuildArchiveDialog(ArchiveState& state, kit::CommandProcessor& commands) {
  kit::Dialog& w = *ArchiveWindow;
  const int buttons = kit::ScreenRows() - 6;
  // The option is on for the list alone and is taken back before the other controls are added.
  w.FieldOptionsOn(kListFieldOption);
  w.AddWindowControl("", 0, 0, 1, 2, *ArchivePickList);
  w.FieldOptionsOff(kListFieldOption);
  // Protects the five information fields, which only display texts of state; it is switched off
  // again before the buttons.
  w.FieldOptionsOn(kit::FieldProtected);
  constexpr std::string_view kPicture = "XXXXXXXXXXX";
  w.AddStringField(
      "Archivgr\x94\xE1"
      "e",
      2, 62, kPicture, 3, 62, 11, 11, 0, state.ArchiveSizeText);
  w.AddStringField("Eintr\x84ge   ", 5, 62, kPicture, 6, 62, 11, 11, 0, state.CountText);
  w.AddStringField("Byte kompr.", 10, 62, kPicture, 11, 62, 11, 11, 0, state.PackedText);
  w.AddStringField("Pack-Ratio ", 13, 62, kPicture, 14, 62, 11, 11, 0, state.RatioText);
  w.AddStringField("Datei-CRC  ", 16, 62, kPicture, 17, 62, 11, 11, 0, state.CrcText);
  w.FieldOptionsOff(kit::FieldProtected);
  w.AddPushButton(" &Entpacken ", buttons, 2, 11, CmdExtract, true);
  w.AddPushButton(" &Zeigen ", buttons, 16, 8, CmdViewEntry, false);
  w.AddPushButton(" &Markiere ", buttons, 27, 10, CmdMark, false);
  w.AddPushButton(" &Demarkiere ", buttons, 39, 12, CmdUnmark, false);
  w.AddPushButton(" &Abbruch ", buttons, 54, 9, CmdLeave, false);
  w.AddStaticText("\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4", 8, 62);
  w.AttachProcessor(commands);
  support::SetMouseCursorColours(commands, ArchiveListColours);
}

std::span<const kit::KeyBinding> ArchiveDialogKeys() {
  static constexpr kit::KeyBinding kKeys[] = {
      kit::SingleKey(kit::KeyUp, kit::CmdUp),
      kit::SingleKey(kit::KeyDown, kit::CmdDown),
      kit::SingleKey(kit::KeyHome, kit::CmdHome),
      kit::SingleKey(kit::KeyEnd, kit::CmdEnd),
      kit::SingleKey(kit::KeyPgUp, kit::CmdPageUp),
      kit::SingleKey(kit::KeyPgDn, kit::CmdPageDown),
      kit::SingleKey(kit::KeyEsc, kit::CmdEscape),
      kit::SingleKey(kit::KeyTab, kit::CmdNextField),
      kit::SingleKey(kit::KeyShiftTab, kit::CmdPrevField),
      kit::SingleKey(kit::KeyF3, CmdViewEntry),
      kit::SingleKey(kit::KeyF6, CmdSearchAgain),
  };
  // The table is static, so the span stays valid after the return.
  return kKeys;
}

// F3 and F6 stand in both tables so that they work in the list as well as on the buttons. The grey
// keys are bound to CmdChar so that they arrive as characters at the list's key hook.
std::span<const kit::KeyBinding> ArchivePickKeys() {
  static constexpr kit::KeyBinding kKeys[] = {
      kit::SingleKey(kit::KeyTab, kit::CmdNextField),
      kit::SingleKey(kit::KeyShiftTab, kit::CmdPrevField),
      kit::SingleKey(kit::KeyF3, CmdViewEntry),
      kit::SingleKey(kit::KeyF6, CmdSearchAgain),
      kit::SingleKey(kit::KeyGreyMinus, kit::CmdChar),
      kit::SingleKey(kit::KeyGreyPlus, kit::CmdChar),
  };
  return kKeys;
}

// The two processors are temporaries, but they write into the shared key sets, so the bindings
// outlast them.
void BindArchiveKeys() {
  kit::CommandProcessor(kit::DialogKeys(), kit::kDialogKeysCapacity).AddKeys(ArchiveDialogKeys());
  kit::CommandProcessor(kit::PickKeys(), kit::kPickKeysCapacity).AddKeys(ArchivePickKeys());
}

void RunArchiveWindow(std::uint8_t windowMode, ArchiveState& state) {
  // A search text from an earlier archive must not be repeated by F6 in this one.
  GotoText.clear();
  BuildColourSets();
  // The kept sum is recognised by the list's address and mark version. The new local list could
  // have the same address and version as the last one, and the old sum would then be shown for it.
  ResetMarkedSummary();
  kit::Dialog window;
  kit::PickList list;
  // No clean-up is needed on this path, since CreateArchiveList has already closed what it opened.
  if (!CreateArchiveList(state, window, list)) {
    support::ShowMessage("Listen-Dialog kann nicht aufgerufen werden!",
                         "(Initialisierungs-Fehler!)", "Fehlerursache unbekannt;",
                         "M\x94glich: Zu wenig Speicher.", support::BoxRed);
    return;
  }
  kit::CommandProcessor commands(kit::PickKeys(), kit::kPickKeysCapacity);
  BuildArchiveDialog(state, commands);
  // Replaces the padded count used for building the list with the real one; a negative count
  // becomes an empty list.
  list.SetItemCount(static_cast<std::uint32_t>(std::max(state.EntryCount, 0)));
  if (kit::MouseInstalled()) kit::ShowMouse();

  for (bool stay = true; stay;) {
    support::ShowStatusLine(kHint);
    // The key sets are shared, so binding in every round restores this window's commands whatever
    // a dialog run from ActOn left there.
    BindArchiveKeys();
    kit::HiddenCursor();
    kit::Command command;
    // Mode 1 queues the extract command, so Process delivers it without a key press. The window is
    // drawn first so that it already stands behind the target dialog, and the mode drops to 0 so
    // that this happens once.
    if (windowMode == 1) {
      window.Draw();
      commands.StuffCommand(CmdExtract);
      command = window.Process();
      windowMode = 0;
    } else {
      command = window.Process();
    }
    stay = ActOn(command, state, window);
  }

  if (kit::MouseInstalled()) kit::HideMouse();
  window.Erase();
  list.Done();
  window.Done();
  // Both pointers refer to locals of this function; null lets code such as ShowEntryInfo see that
  // no window exists.
  ArchivePickList = nullptr;
  ArchiveWindow = nullptr;
}

void InitArchiveWindowUnit() {
  ExtractTarget = "C:\\ZIPS";
  MarkPattern = "*.*";
}

}  // namespace browser
