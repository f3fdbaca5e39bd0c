/*
 * Runs a modal dialog that edits the caller's search text and turns two check boxes into option
 * letters. AskTextSearch builds the fields, attaches a command processor over the shared dialog
 * keys and loops on the dialog's commands until one ends it. The check boxes work on SearchFlags
 * by address, and SetOptionLetters reads those flags only when Ok is accepted. Once the dialog is
 * open, every way out passes through the same closing steps.
 */
#include "viewer/search_dialog.h"

#include <array>

#include "kit/dialogs/check_boxes.h"
#include "kit/dialogs/dialog.h"
#include "kit/dialogs/string_field.h"
#include "kit/input/command_numbers.h"
#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/windows/frame.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/frame_marks.h"
#include "support/message_box.h"
#include "support/window_openers.h"

namespace browser {

TextSearchFlags SearchFlags;

namespace {

// Typing goes after the shown text (no clearing on the first character).
constexpr std::uint32_t kSearchFieldOptions = kit::FieldOptsEntry | kit::FieldOptViewerSearch;
constexpr kit::Command kOk = kit::CmdButton1;
constexpr kit::Command kCancel = kit::CmdButton2;
constexpr kit::Command kHelp = kit::CmdButton3;

// The dialog's keys in the shared dialog set; they stay for later dialogs.
constexpr kit::KeyBinding kSearchKeys[] = {
    kit::SingleKey(kit::KeyF1, kHelp),           kit::SingleKey(kit::KeyHome, kit::CmdHome),
    kit::SingleKey(kit::KeyEnd, kit::CmdEnd),    kit::SingleKey(kit::KeyUp, kit::CmdUp),
    kit::SingleKey(kit::KeyDown, kit::CmdDown),  kit::SingleKey(0x0020, kit::CmdToggle),  // Space
    kit::SingleKey(kit::KeyEsc, kit::CmdEscape),
};

// Replaces whatever letters were there: both flags set give GUB, the start-up flags give GU.
void SetOptionLetters(base::Str<5>& letters) {
  letters = "G";
  if (SearchFlags.ignoreCase) letters += 'U';
  if (SearchFlags.backwards) letters += 'B';
}

}  // namespace

std::span<const kit::KeyBinding> SearchDialogKeys() { return kSearchKeys; }

void AskTextSearch(base::Str<30>& searchText, base::Str<5>& optionLetters) {
  support::WindowColourSet colours;
  support::DialogColourSet dlgColours;
  support::LoadBoxColours(colours, dlgColours, support::BoxGrey);

  kit::Dialog dialog;
  // Nothing has been added or shown at this point, so a failure returns without the closing steps
  // at the end.
  if (!support::OpenDialogWindow(17, 9, 65, 16, " Textsuche ", dialog, colours, dlgColours)) {
    support::ShowMessage("Suchen/Tauschen-Dialog kann nicht aufgerufen werden!", " ",
                         "Fehlerursache unbekannt.", "", support::BoxRed);
    return;
  }
  dialog.FieldOptionsOn(kSearchFieldOptions);
  // The field length of 30 agrees with the capacity of searchText and has to change with it.
  dialog.AddStringField("&Suche nach", 2, 5, "X", 2, 16, 30, 30, 0, searchText);
  // The second label is split after \x81 because the c that follows is a hexadecimal digit and
  // would be read as part of the escape.
  const std::array<kit::CheckBoxItem, 2> options = {{
      {"schreibweise ignorieren ", 1, &SearchFlags.ignoreCase},
      {"r\x81"
       "ckw\x84rts suchen        ",
       2, &SearchFlags.backwards},
  }};
  dialog.AddCheckBoxes("&Optionen   ", 4, 5, 4, 16, 30, 2, options);
  dialog.AddPushButton("&Ok", 7, 15, 8, kOk, true);
  dialog.AddPushButton("&Abbruch", 7, 26, 9, kCancel, false);

  // Declared after dialog and still alive when dialog.Done() runs, since the dialog works with
  // this processor until then.
  kit::CommandProcessor commands(kit::DialogKeys(), support::kDialogProcessorCapacity);
  dialog.AttachProcessor(commands);
  support::SetMouseCursorColours(commands, colours);
  if (kit::MouseInstalled()) kit::ShowMouse();

  for (bool done = false; !done;) {
    // Drops keys typed ahead, also those left over from a message box shown in the round before.
    kit::FlushKeyboard();
    commands.AddKeys(kSearchKeys);
    const kit::Command command = dialog.Process();
    // Closed: the typed text stays, the letters as they were.
    if (support::CloseMarkClicked(command, dialog, {.waitRelease = true, .dropEvents = true}))
      break;
    // A break in here leaves only the switch, so the cases that end the dialog set done.
    switch (command) {
      case kOk:
        if (searchText.empty()) {
          support::ShowMessage("Feld \xAESuchen nach\xAF darf nicht leer sein!",
                               "Bitte Suchwort eingeben!", "", "", support::BoxRed);
          // The dialog stays open and goes back to the text field; the option letters are not
          // touched.
          dialog.SetNextField(0);
        } else {
          SetOptionLetters(optionLetters);
          done = true;
        }
        break;
      case kit::CmdEscape:
      case kCancel:
        // Ok never returns an empty text, so a caller can tell a cancelled search by it.
        searchText.clear();
        done = true;
        break;
      case kit::CmdError:
        support::ShowMessage("Interner Fehler beim Aufruf des Suchen/Tauschendialogs!",
                             "Ursache unbekannt", "Vorgang wird abgebrochen!", "", support::BoxRed);
        done = true;
        break;
      default: break;
    }
  }

  kit::HideMouse();
  dialog.Done();
  kit::ShowMouse();
  kit::FlushKeyboard();
}

}  // namespace browser
