/*
 * Runs a two-button dialog and reduces its answer code to a bool, with a variant that asks only
 * when input is already waiting.
 */
#include "dirlist/yes_no.h"

#include "kit/input/command_numbers.h"
#include "kit/input/keyboard.h"
#include "support/box_kind.h"
#include "support/dialtext.h"

namespace browser {

bool AskYesNoBox(std::string_view question) {
  support::Dialtext d;
  support::DialtextInit(0, 0, 0, "", support::ButtonsBelow, d);
  support::DialtextSetBoxKind(support::BoxRed, d);
  support::DialtextAddButton("   &Ja   ", true, kit::CmdButton1, d);
  support::DialtextAddButton("  &Nein  ", false, kit::CmdButton2, d);
  support::DialtextAddLine(" ", d);
  support::DialtextAddLine(question, d);
  const std::uint8_t answer = support::DialtextRun(d);
  support::DialtextDone(d);
  // Every other code, not just the second button's, counts as No.
  return answer == kit::CmdButton1 || answer == kit::CmdEnter;
}

bool AskOnKeyPress(std::string_view question) {
  if (!kit::KeyOrButtonPressed()) return false;
  const bool yes = AskYesNoBox(question);
  // A key left waiting would make the next call ask again.
  kit::FlushKeyboard();
  return yes;
}

}  // namespace browser
