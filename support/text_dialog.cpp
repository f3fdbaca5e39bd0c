#include "support/text_dialog.h"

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

namespace support {
namespace {

constexpr std::string_view kHintWithHelp =
    " \x01"
    "F1\x01 Hilfe   \x01TAB\x01 weiter   \x01"
    "ESC\x01 Abbruch";
constexpr std::string_view kHint =
    " \x01TAB\x01 weiter   \x01"
    "ESC\x01 Abbruch";

void BindDialogKeys(kit::CommandProcessor& commands, bool space, bool help) {
  commands.AddKey(kit::KeyTab, kit::CmdNextField);
  commands.AddKey(kit::KeyShiftTab, kit::CmdPrevField);
  if (space) commands.AddKey(0x0020, kit::CmdToggle);
  commands.AddKey(kit::KeyEsc, kit::CmdEscape);
  commands.AddKey(kit::KeyBackspace, kit::CmdBackspace);
  commands.AddKey(kit::KeyHome, kit::CmdHome);
  commands.AddKey(kit::KeyEnd, kit::CmdEnd);
  commands.AddKey(kit::KeyDel, kit::CmdDeleteChar);
  commands.AddKey(kit::KeyCtrlY, kit::CmdDeleteLine);
  if (help) commands.AddKey(kit::KeyF1, kit::CmdButton3);
}

bool HasHelp(const TextDialogTexts& texts) { return !texts.help[0].empty(); }

}  // namespace

bool RunTextDialog(const TextDialogTexts& texts, const std::function<void(kit::Dialog&)>& build,
                   const std::function<bool()>& isEmpty) {
  WindowColourSet colours;
  DialogColourSet dlgColours;
  LoadBoxColours(colours, dlgColours, BoxGrey);
  ShowStatusLine(HasHelp(texts) ? kHintWithHelp : kHint);
  kit::Dialog dialog;
  std::optional<kit::CommandProcessor> commands;
  if (!OpenCommandDialog(23, texts.top, 56, texts.bottom, texts.header, dialog, commands, colours,
                         dlgColours)) {
    ShowMessage(texts.initFailure, " ", texts.initCause, "", BoxRed);
    RestoreStatusLine();
    return false;
  }
  build(dialog);
  SetMouseCursorColours(*commands, colours);
  bool confirmed = false;
  for (bool done = false; !done;) {
    BindDialogKeys(*commands, texts.bindSpace, HasHelp(texts));
    kit::ShowMouse();
    const kit::Command command = dialog.Process();
    kit::HideMouse();
    if (CloseMarkClicked(command, dialog, {.dropEvents = true})) break;  // cancelled
    switch (command) {
      case kit::CmdButton1:
        if (!isEmpty()) {
          confirmed = done = true;
        } else {
          ShowMessage(texts.empty, " ", "Bitte Neueingabe oder Abbruch!", "", BoxRed);
        }
        break;
      case kit::CmdButton2:
      case kit::CmdEscape: done = true; break;
      case kit::CmdButton3:
        if (HasHelp(texts))
          ShowMessage(texts.help[0], texts.help[1], texts.help[2], texts.help[3], BoxGreen);
        break;
      case kit::CmdError:
        ShowMessage(texts.error[0], texts.error[1], "", "", BoxRed);
        done = true;
        break;
      default: break;
    }
  }
  RestoreStatusLine();
  dialog.Done();
  return confirmed;
}

}  // namespace support
