/*
 * Asks for the path an extraction writes to, together with an overwrite option, and brings a typed
 * path into the form with a drive and a closing backslash. AskExtractTarget opens the dialog, lays
 * its fields over the caller's own variables and hands it to a loop that ends on a confirmed
 * target, a cancel, the close mark or a dialog error. Ok goes through CheckExtractTarget, and a
 * refusal leads back into the loop. Since the fields edit the caller's variables directly, copies
 * taken at the start undo the edits unless the user confirmed.
 */
#include "archive_window/extract_target.h"

#include <array>
#include <optional>
#include <string>

#include "base/upper_case.h"
#include "kit/dialogs/check_boxes.h"
#include "kit/dialogs/dialog.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/frame.h"
#include "kit/windows/init_status.h"
#include "kit/windows/window.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/frame_marks.h"
#include "support/message_box.h"
#include "support/number_format.h"
#include "support/path_helpers.h"
#include "support/status_line.h"
#include "support/text_helpers.h"
#include "support/window_openers.h"

namespace browser {

namespace {

constexpr kit::Command kCmdOk = 201;
constexpr kit::Command kCmdCancel = 202;
// The F1 binding below carries this number as well, so the key and the Hilfe button reach the same
// case of the loop; change both together.
constexpr kit::Command kCmdHelp = 203;

// The kit's field options the dialog switches on and off.
constexpr std::uint32_t kFieldOptionsOn = kit::FieldOptsEntry;
constexpr std::uint32_t kFieldOptionsOff = kit::FieldClearOnFirstChar;

// Some literals are split behind a hex escape because the next letter is itself a hex digit:
// "\xAF" directly followed by "C" would be read as one longer escape. Joining the pieces breaks
// the text.
constexpr std::array<std::string_view, 8> kHelpLines = {
    "Bitte geben Sie  das Ziel der zu entpackenden",
    "Dateien im Eingabefeld ein.                  ",
    "Beispiel: \xAF"
    "C:\\TST\xAE.                          ",
    "Nicht vorhandene Verzeichnisse werden automa-",
    "tisch vom Programm angelegt!                 ",
    "Ist Option EXISTIERENDE DATEIEN \x9A"
    "BERSCHREIBEN",
    "markiert, werden  bereits  vorhandene Dateien",
    "im Zielpfad OHNE R\x9A"
    "CKMELDUNG \x81"
    "berschrieben!  ",
};

// Bound again on every pass; they stay in the shared set for the rest of
// the run.
constexpr kit::KeyBinding kBindings[] = {
    kit::SingleKey(0x0F09, 32),   // Tab
    kit::SingleKey(0x0F00, 33),   // Shift-Tab
    kit::SingleKey(0x0020, 119),  // Space
    kit::SingleKey(0x011B, 4),    // Esc
    kit::SingleKey(0x0E08, 24),   // Backspace
    kit::SingleKey(0x4700, 8),    // Home
    kit::SingleKey(0x4F00, 9),    // End
    kit::SingleKey(0x5300, 25),   // Del
    kit::SingleKey(0x3B00, 203),  // F1
    kit::SingleKey(0x1519, 28),   // Ctrl-Y
};

// The word form follows total, not count: 1 of 12 reads "1 von 12 Einträgen", and only a total of
// one gives "Eintrag".
std::string Prompt(std::int32_t count, std::int32_t total) {
  return support::FormatNumber(count, true, 0).str() + " von " +
         support::FormatNumber(total, true, 0).str() +
         support::SingularPlural(total, " &Eintrag", " &Eintr\x84gen").str() + " entpacken nach";
}

// The box takes eight separate lines, so the array's size and this call have to change together.
void ShowHelp() {
  const auto& h = kHelpLines;
  support::ShowMessage8(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], support::BoxGreen);
}

// Ok: true when the target passed the rules; otherwise the refusal is shown.
bool AcceptTarget(base::PathString& target) {
  // The check edits target even when it refuses it: "TST\" comes back as "TST", and that is what
  // the field holds on the next pass.
  switch (CheckExtractTarget(target)) {
    case TargetVerdict::Accepted: return true;
    case TargetVerdict::Empty:
      support::ShowMessage("Es wurde kein Ziel angegeben...", " ", "Bitte Neueingabe oder Abbruch!",
                           "", support::BoxRed);
      return false;
    case TargetVerdict::NoDrive:
      support::ShowMessage("Das Ziel mu\xE1 einen", "Laufwerksbuchstaben enthalten!         ",
                           "Beispiel: \xAF"
                           "C:\\TST\xAE",
                           "Bitte Neueingabe oder Abbruch!", support::BoxRed);
      return false;
  }
  // Reached only with a value outside the enumerators; it counts as a refusal.
  return false;
}

void BuildTargetDialog(kit::Dialog& dialog, base::PathString& target, std::int32_t count,
                       std::int32_t total, bool& overwrite) {
  dialog.FieldOptionsOn(kFieldOptionsOn);
  // The target offered at the start stays when typing begins, so a long path can be corrected
  // instead of typed anew.
  dialog.FieldOptionsOff(kFieldOptionsOff);
  // Asked for as 69 wide; the kit fits it into the dialog.
  dialog.AddStringField(Prompt(count, total), 2, 3, std::string(40, 'X'), 3, 3, 69, 40, 0, target);
  // The item points at the caller's bool, which therefore has to outlive the dialog.
  const kit::CheckBoxItem item{
      "existierende Dateien \x81"
      "berschreiben ",
      1, &overwrite};
  dialog.AddCheckBoxes("Op&tion", 5, 3, 6, 3, 0, 1, {&item, 1});
  dialog.AddPushButton("   &Ok   ", 8, 5, 8, kCmdOk, true);
  dialog.AddPushButton("&Abbruch", 8, 20, 9, kCmdCancel, false);
  dialog.AddPushButton("&Hilfe", 8, 35, 7, kCmdHelp, false);
}

// Runs the open dialog until it is settled; true when a target was
// confirmed.
bool RunTargetDialog(kit::Dialog& dialog, kit::CommandProcessor& commands,
                     base::PathString& target) {
  for (;;) {
    commands.AddKeys(kBindings);
    // The mouse is visible only while the dialog waits for input; it is hidden again before a
    // message box or a return can follow.
    kit::ShowMouse();
    const kit::Command command = dialog.Process();
    kit::HideMouse();
    // Tested before the switch, so a click on the close mark ends the dialog like a cancel,
    // whatever command came with it.
    if (support::CloseMarkClicked(command, dialog, {.dropEvents = true})) return false;
    switch (command) {
      case kCmdOk:
        if (AcceptTarget(target)) return true;
        // The user types the target again.
        dialog.SetNextField(0);
        break;
      case kCmdCancel:
      case kit::CmdEscape: return false;
      case kCmdHelp:
        // Help leaves both values as they are and puts the user back into the target field.
        ShowHelp();
        dialog.SetNextField(0);
        break;
      case kit::CmdError:
        support::ShowMessage("Fehler beim Aufbau des Dialogs!",
                             "M\x94glichste Fehler: Zu wenig Speicher...", "", "", support::BoxRed);
        return false;
      default: break;
    }
  }
}

}  // namespace

// The order matters. Trailing blanks go first, so a target of blanks alone counts as empty, and
// the size test keeps a single character such as "C" from being read at index 1. The backslash is
// added last, so "C:\TST" and "C:\TST\" both end as "C:\TST\", ready for a file name to be
// appended. A refused target stays without its trailing part.
TargetVerdict CheckExtractTarget(base::PathString& target) {
  support::NoTrailingBackslash(target);
  if (target.empty()) return TargetVerdict::Empty;
  if (target.size() < 2 || target[1] != ':') return TargetVerdict::NoDrive;
  support::AddTrailingBackslash(target);
  return TargetVerdict::Accepted;
}

// The span views a constant of static lifetime, so a caller may keep it.
std::span<const kit::KeyBinding> ExtractTargetKeys() { return kBindings; }

bool AskExtractTarget(base::PathString& target, std::int32_t count, std::int32_t total,
                      bool& overwrite) {
  // Taken before anything can edit the two variables; the dialog has no undo of its own.
  const base::PathString keptTarget = target;
  const bool keptOverwrite = overwrite;
  support::WindowColourSet colours;
  support::DialogColourSet dlgColours;
  support::LoadBoxColours(colours, dlgColours, support::BoxGrey);
  support::ShowStatusLine(
      " \x01TAB\x01 weiter    \x01Space\x01/\x01+\x01 Options-Feld ankreuzen    \x01"
      "ESC\x01 Abbruch");

  // Stays false when the dialog cannot be opened, so that failure takes the same way back as a
  // cancel.
  bool confirmed = false;
  kit::Dialog dialog;
  std::optional<kit::CommandProcessor> commands;
  if (!support::OpenCommandDialog(18, 9, 61, 17, " Entpack-Ziel eingeben ", dialog, commands,
                                  colours, dlgColours)) {
    // The status line keeps the dialog's hint.
    support::ShowMessage("Init-Fehler des Ziel-Dialogs!", " ",
                         "M\x94glichste Ursache: Zu wenig Speicher...", "", support::BoxRed);
  } else {
    BuildTargetDialog(dialog, target, count, total, overwrite);
    support::SetMouseCursorColours(*commands, colours);
    confirmed = RunTargetDialog(dialog, *commands, target);
    support::RestoreStatusLine();
    dialog.Done();
  }
  if (!confirmed) {
    target = keptTarget;
    overwrite = keptOverwrite;
  }
  // Comes after the restore, so a kept target is converted too and the caller sees one spelling on
  // both ways out.
  base::UpCaseInPlace(target);
  return confirmed;
}

}  // namespace browser
