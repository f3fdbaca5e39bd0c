/*
 * Runs a small modal dialog whose wording comes from TextDialogTexts and whose controls come from
 * the caller's build function. After opening, it turns each command that Process returns into a
 * message, another round or the end of the loop. It never sees the entered text itself: isEmpty is
 * the caller's view of the field. The status line set at the start is restored on the failure path
 * as well as at the normal end.
 */
#include "archive_window/text_dialog.h"

#include <optional>

#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/windows/frame.h"
#include "support/box_kind.h"
#include "support/colour_sets.h"
#include "support/frame_marks.h"
#include "support/message_box.h"
#include "support/status_line.h"
#include "support/window_openers.h"

namespace browser {
namespace {

constexpr std::string_view kNoMemory = "M\x94glichste Ursache: Zu wenig Speicher...";

void BindDialogKeys(kit::CommandProcessor& commands, bool space) {
  commands.AddKey(kit::KeyTab, kit::CmdNextField);
  commands.AddKey(kit::KeyShiftTab, kit::CmdPrevField);
  // Space becomes a toggle command only when the caller asks for it through bindSpace.
  if (space) commands.AddKey(0x0020, kit::CmdToggle);
  commands.AddKey(kit::KeyEsc, kit::CmdEscape);
  commands.AddKey(kit::KeyBackspace, kit::CmdBackspace);
  commands.AddKey(kit::KeyHome, kit::CmdHome);
  commands.AddKey(kit::KeyEnd, kit::CmdEnd);
  commands.AddKey(kit::KeyDel, kit::CmdDeleteChar);
  commands.AddKey(kit::KeyCtrlY, kit::CmdDeleteLine);
  commands.AddKey(kit::KeyF1, kit::CmdButton3);
}

}  // namespace

bool RunTextDialog(const TextDialogTexts& texts, const std::function<void(kit::Dialog&)>& build,
                   const std::function<bool()>& isEmpty) {
  support::WindowColourSet colours;
  support::DialogColourSet dlgColours;
  support::LoadBoxColours(colours, dlgColours, support::BoxGrey);
  support::ShowStatusLine(
      " \x01"
      "F1\x01 Hilfe   \x01TAB\x01 weiter   \x01"
      "ESC\x01 Abbruch");
  kit::Dialog dialog;
  // Filled by OpenCommandDialog, so it may be dereferenced only after that call has succeeded.
  std::optional<kit::CommandProcessor> commands;
  if (!support::OpenCommandDialog(23, 10, 56, texts.bottom, texts.header, dialog, commands, colours,
                                  dlgColours)) {
    support::ShowMessage(texts.initFailure, " ", kNoMemory, "", support::BoxRed);
    support::RestoreStatusLine();
    return false;
  }
  build(dialog);
  support::SetMouseCursorColours(*commands, colours);
  bool confirmed = false;
  for (bool done = false; !done;) {
    BindDialogKeys(*commands, texts.bindSpace);
    // The pointer is visible only while Process waits; the message boxes below are opened with it
    // hidden.
    kit::ShowMouse();
    const kit::Command command = dialog.Process();
    kit::HideMouse();
    // Stands before the switch so that this break leaves the loop itself, with confirmed still
    // false.
    if (support::CloseMarkClicked(command, dialog, {.dropEvents = true})) break;  // cancelled
    switch (command) {
      case kit::CmdButton1:
        // The only place where confirmed becomes true. A refused field leaves done false, so after
        // the message the same dialog runs again.
        if (!isEmpty()) {
          confirmed = done = true;
        } else {
          support::ShowMessage(texts.empty, " ", "Bitte Neueingabe oder Abbruch!", "",
                               support::BoxRed);
        }
        break;
      case kit::CmdButton2:
      case kit::CmdEscape: done = true; break;
      case kit::CmdButton3:
        support::ShowMessage(texts.help[0], texts.help[1], texts.help[2], texts.help[3],
                             support::BoxGreen);
        break;
      case kit::CmdError:
        support::ShowMessage(texts.error[0], texts.error[1], "", "", support::BoxRed);
        // The loop ends with confirmed still false, so a kit error looks like a cancel to the
        // caller.
        done = true;
        break;
      default: break;
    }
  }
  support::RestoreStatusLine();
  dialog.Done();
  return confirmed;
}

}  // namespace browser
