// The program's questions: a Dialtext box of a few lines and a row of
// buttons, shown again until one of the commands that answer it; and the
// two yes/no questions built on it, that of the directory list's search
// and that of the archive window's long operations.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kit/input/keyboard.h"
#include "support/box_kind.h"

namespace support {

struct QuestionLine {
  std::string_view text;
  bool centred = false;
};

struct Question {
  std::uint8_t boxKind = BoxRed;
  // DialtextSetColours over the box kind's; 0xFF keeps its attribute.
  std::uint8_t colourAttr = 0xFF, monoAttr = 0xFF;
  // "&" before the hot letter; they give the commands 201, 202, ... in this
  // order, and the first is the default.
  std::span<const std::string_view> buttons;
  std::span<const QuestionLine> lines;
  // The commands that answer besides 5 (the box could not be shown), which
  // always does; any other command (Esc, the close mark) shows the box
  // again. Empty: whatever the first run gives answers.
  std::span<const std::uint8_t> answers;
  // While it asks: " Buchstabe Wahl" on the status line and the normal mouse
  // cursor; afterwards the status line back and the busy cursor.
  bool hint = true;
  // The keyboard is emptied afterwards.
  bool flushKeys = true;
};

// Asks q; the command that answered.
std::uint8_t AskQuestion(const Question& q);

// The search's question: " " and question in a red box with "   &Ja   "
// and "  &Nein  ", run once. True for "Ja" (or Enter), false for "Nein",
// Esc, the close mark and a box that could not be shown.
bool AskYesNoBox(std::string_view question);

// The archive window's question: the same box with the question (cut to
// 50) centred, the hint and the busy cursor afterwards, and the keyboard
// emptied. True for "Ja" and when the box cannot be shown, so that a long
// operation asking whether to stop does stop; false for "Nein"; Esc and the
// close mark ask again.
bool AskYesNo(std::string_view question);

// While a key or a mouse button waits (by waiting: kit::KeyOrButtonWaiting
// in a loop that asks on every step): ask(question), then the keyboard is
// emptied. Otherwise false at once, and nothing is read.
bool AskOnKeyPress(std::string_view question, bool (*ask)(std::string_view) = AskYesNoBox,
                   bool (*waiting)() = kit::KeyOrButtonPressed);

}  // namespace support
