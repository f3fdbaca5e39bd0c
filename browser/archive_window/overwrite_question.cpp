#include "archive_window/overwrite_question.h"

#include <string>

#include "base/byte_string.h"
#include "base/upper_case.h"
#include "support/file_helpers.h"
#include "support/number_format.h"
#include "support/path_helpers.h"
#include "support/question_box.h"
#include "support/text_helpers.h"

namespace browser {

namespace {

constexpr std::uint8_t kYes = 201, kNo = 202, kAlways = 203, kAbort = 204;

// The file's own name: what follows the last '\' or ':' of the path. Long
// names are shown whole, so the question never names another file.
std::string_view OwnName(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

}  // namespace

OverwriteAnswer AskOverwrite(std::string_view name) {
  base::PathString path = name;
  base::UpCaseInPlace(path);
  static constexpr std::string_view kButtons[] = {"  &Ja  ", " &Nein ", " &Immer ", " &Abbruch "};
  // Only the buttons answer: Esc and the close mark leave the question open.
  static constexpr std::uint8_t kAnswers[] = {kYes, kNo, kAlways, kAbort};
  const std::string exists =
      base::Joined("Datei ", support::InGuillemets(OwnName(path.view())), " existiert!");
  const std::string shownName = " - Name  : " + support::ShortenPath(path, 40).str();
  const std::string size =
      " - Gr\x94\xE1"
      "e : " +
      support::FormatNumber64(support::FileSizeOf64(path), true, 0).str() + " Bytes";
  const support::QuestionLine lines[] = {
      {" "},
      {exists, true},
      {shownName},
      {size},
      {" "},
      {"Datei \x81"
       "berschreiben oder \x81"
       "bergehen, immer",
       true},
      {"\x81"
       "berschreiben bzw. Entpacken abbrechen?",
       true},
  };
  switch (support::AskQuestion({.buttons = kButtons, .lines = lines, .answers = kAnswers})) {
    case kYes: return AnswerYes;
    case kNo: return AnswerNo;
    case kAlways: return AnswerAlways;
    default: return AnswerAbort;  // " &Abbruch ", or the box could not be shown
  }
}

}  // namespace browser
