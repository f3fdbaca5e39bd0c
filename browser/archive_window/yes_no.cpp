/*
 * Asks a two-button question in the middle of a long operation and reduces the answer to a bool.
 * The normal mouse cursor is shown for the box, and the busy one is set afterwards whatever it was
 * before.
 */
#include "archive_window/yes_no.h"

#include "base/byte_string.h"
#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "support/box_kind.h"
#include "support/dialtext.h"
#include "support/mouse_glyph.h"
#include "support/status_line.h"

namespace browser {

bool AskYesNo(std::string_view question) {
  const base::Str<50> text = question;
  support::ShowStatusLine(
      " \x01"
      "Buchstabe\x01 Wahl");
  support::MouseCursorNormal();
  support::Dialtext box;
  support::DialtextInit(0, 0, 0, "", support::ButtonsBelow, box);
  support::DialtextSetBoxKind(support::BoxRed, box);
  support::DialtextAddButton("   &Ja   ", true, kit::CmdButton1, box);
  support::DialtextAddButton("  &Nein  ", false, kit::CmdButton2, box);
  support::DialtextAddLine(" ", box);
  support::DialtextAddCentredLine(text, box);
  std::uint8_t answer;
  do {
    answer = support::DialtextRun(box);
  } while (answer != kit::CmdButton1 && answer != kit::CmdButton2 && answer != kit::CmdError);
  support::DialtextDone(box);
  support::RestoreStatusLine();
  // Drops waiting keys, so that none typed at the box reaches the operation that goes on.
  kit::FlushKeyboard();
  support::MouseCursorBusy();
  // Comparing with "Nein" alone makes CmdError count as yes.
  return answer != kit::CmdButton2;
}

}  // namespace browser
