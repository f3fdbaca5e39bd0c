#include "support/question_box.h"

#include <algorithm>
#include <array>

#include "base/byte_string.h"
#include "kit/input/command_numbers.h"
#include "support/dialtext.h"
#include "support/mouse_glyph.h"
#include "support/status_line.h"

namespace support {
namespace {

constexpr std::array<std::string_view, 2> kYesNo = {"   &Ja   ", "  &Nein  "};
constexpr std::array<std::uint8_t, 2> kYesOrNo = {kit::CmdButton1, kit::CmdButton2};

bool Answers(const Question& q, std::uint8_t command) {
  return command == kit::CmdError ||
         std::find(q.answers.begin(), q.answers.end(), command) != q.answers.end();
}

}  // namespace

std::uint8_t AskQuestion(const Question& q) {
  if (q.hint) {
    MouseCursorNormal();
    ShowStatusLine(
        " \x01"
        "Buchstabe\x01 Wahl");
  }
  Dialtext box;
  DialtextInit(0, 0, 0, "", ButtonsBelow, box);
  DialtextSetBoxKind(q.boxKind, box);
  DialtextSetColours(q.colourAttr, q.monoAttr, box);
  for (std::size_t i = 0; i < q.buttons.size(); ++i)
    DialtextAddButton(q.buttons[i], i == 0, static_cast<std::uint8_t>(kit::CmdButton1 + i), box);
  for (const QuestionLine& line : q.lines) {
    if (line.centred)
      DialtextAddCentredLine(line.text, box);
    else
      DialtextAddLine(line.text, box);
  }
  std::uint8_t answer;
  do {
    answer = DialtextRun(box);
  } while (!q.answers.empty() && !Answers(q, answer));
  DialtextDone(box);
  if (q.hint) RestoreStatusLine();
  if (q.flushKeys) kit::FlushKeyboard();
  if (q.hint) MouseCursorBusy();
  return answer;
}

bool AskYesNoBox(std::string_view question) {
  const std::array<QuestionLine, 2> lines = {{{" "}, {question}}};
  const std::uint8_t answer = AskQuestion(
      {.buttons = kYesNo, .lines = lines, .answers = {}, .hint = false, .flushKeys = false});
  return answer == kit::CmdButton1 || answer == kit::CmdEnter;
}

bool AskYesNo(std::string_view question) {
  const base::Str<50> text = question;
  const std::array<QuestionLine, 2> lines = {{{" "}, {text.view(), true}}};
  return AskQuestion({.buttons = kYesNo, .lines = lines, .answers = kYesOrNo}) != kit::CmdButton2;
}

bool AskOnKeyPress(std::string_view question, bool (*ask)(std::string_view), bool (*waiting)()) {
  if (!waiting()) return false;
  const bool yes = ask(question);
  kit::FlushKeyboard();
  return yes;
}

}  // namespace support
