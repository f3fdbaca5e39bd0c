#include "archive_window/overwrite_question.h"

#include <string>

#include "base/byte_string.h"
#include "base/upper_case.h"
#include "kit/input/keyboard.h"
#include "support/box_kind.h"
#include "support/dialtext.h"
#include "support/file_helpers.h"
#include "support/mouse_glyph.h"
#include "support/number_format.h"
#include "support/path_helpers.h"
#include "support/status_line.h"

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
  support::MouseCursorNormal();
  OverwriteAnswer answer = AnswerAbort;
  support::ShowStatusLine(
      " \x01"
      "Buchstabe\x01 Wahl");

  support::Dialtext box;
  support::DialtextInit(0, 0, 0, "", support::ButtonsBelow, box);
  support::DialtextSetBoxKind(support::BoxRed, box);
  support::DialtextAddButton("  &Ja  ", true, kYes, box);
  support::DialtextAddButton(" &Nein ", false, kNo, box);
  support::DialtextAddButton(" &Immer ", false, kAlways, box);
  support::DialtextAddButton(" &Abbruch ", false, kAbort, box);
  base::UpCaseInPlace(path);
  support::DialtextAddLine(" ", box);
  support::DialtextAddCentredLine(
      "Datei \xAF" + std::string(OwnName(path.view())) + "\xAE existiert!", box);
  support::DialtextAddLine(" - Name  : " + support::ShortenPath(path, 40).str(), box);
  support::DialtextAddLine(
      " - Gr\x94\xE1"
      "e : " +
          support::FormatNumber64(support::FileSizeOf64(path), true, 0).str() + " Bytes",
      box);
  support::DialtextAddLine(" ", box);
  support::DialtextAddCentredLine(
      "Datei \x81"
      "berschreiben oder \x81"
      "bergehen, immer",
      box);
  support::DialtextAddCentredLine(
      "\x81"
      "berschreiben bzw. Entpacken abbrechen?",
      box);

  for (bool settled = false; !settled;) {
    settled = true;
    switch (support::DialtextRun(box)) {
      case kYes: answer = AnswerYes; break;
      case kNo: answer = AnswerNo; break;
      case kAlways: answer = AnswerAlways; break;
      case kAbort:
      case 5: answer = AnswerAbort; break;
      default: settled = false; break;
    }
  }
  support::DialtextDone(box);
  support::RestoreStatusLine();
  kit::FlushKeyboard();
  support::MouseCursorBusy();
  return answer;
}

}  // namespace browser
