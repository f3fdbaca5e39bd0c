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

constexpr kit::KeyBinding kTextDialogKeys[] = {
    kit::SingleKey(kit::KeyTab, kit::CmdNextField),
    kit::SingleKey(kit::KeyShiftTab, kit::CmdPrevField),
    kit::SingleKey(kit::KeyEsc, kit::CmdEscape),
    kit::SingleKey(kit::KeyBackspace, kit::CmdBackspace),
    kit::SingleKey(kit::KeyHome, kit::CmdHome),
    kit::SingleKey(kit::KeyEnd, kit::CmdEnd),
    kit::SingleKey(kit::KeyDel, kit::CmdDeleteChar),
    kit::SingleKey(kit::KeyCtrlY, kit::CmdDeleteLine),
};

void BindDialogKeys(kit::CommandProcessor& commands, bool space, bool help) {
  commands.AddKeys(kTextDialogKeys);
  if (space) commands.AddKey(kTextDialogSpaceKey.key, kTextDialogSpaceKey.command);
  if (help) commands.AddKey(kTextDialogHelpKey.key, kTextDialogHelpKey.command);
}

bool HasHelp(const TextDialogTexts& texts) { return !texts.help[0].empty(); }

}  // namespace

std::span<const kit::KeyBinding> TextDialogKeys() { return kTextDialogKeys; }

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
