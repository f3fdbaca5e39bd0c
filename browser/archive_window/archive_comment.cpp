/*
 * Asks whether the user wants to see an archive's comment and, on a yes, passes it to the viewer
 * through a temporary file. ShowArchiveComment runs the sequence of question, file, viewer and
 * deletion. ZipKindCalls installs it as the handler just before the directory is read, so the
 * question comes up before the members are counted.
 */
#include "archive_window/archive_comment.h"

#include "archive/archive_options.h"
#include "archive_window/temp_dir.h"
#include "dos/file.h"
#include "dos/system.h"
#include "kit/input/command_numbers.h"
#include "kit/screen/screen.h"
#include "support/box_kind.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/path_helpers.h"
#include "support/question_box.h"
#include "viewer/viewer.h"

namespace browser {
bool WriteCommentFile(std::string_view name, const std::uint8_t* comment, std::uint16_t length) {
  dos::File file(name);
  if (file.CreateNew() != dos::kOk) return false;
  const bool written = file.WriteExact(comment, length) == dos::kOk;
  // Close runs even after a failed write, so the file is no longer held open when it is deleted
  // below.
  const bool closed = file.Close() == dos::kOk;
  if (written && closed) return true;
  support::DeleteFileForced(name);
  return false;
}

bool AskShowComment() {
  static constexpr std::string_view kButtons[] = {"   &Ja   ", "  &Nein  "};
  static constexpr support::QuestionLine kLines[] = {
      {" "},
      {"Das Archiv beinhaltet einen Kommentar!", true},
      {" "},
      {"Wollen Sie diesen ansehen?", true},
      {" "}};
  // Esc answers no; the keys typed meanwhile stay.
  static constexpr std::uint8_t kAnswers[] = {kit::CmdButton1, kit::CmdButton2, kit::CmdEscape};
  return support::AskQuestion({.boxKind = support::BoxGrey,
                               .colourAttr = 0x70,
                               .monoAttr = 0x0F,
                               .buttons = kButtons,
                               .lines = kLines,
                               .answers = kAnswers,
                               .flushKeys = false}) == kit::CmdButton1;
}

void ShowArchiveComment(const base::PathString&, const std::uint8_t* comment,
                        std::uint16_t length) {
  if (comment && AskShowComment()) {
    base::PathString dir = GetTempDir();
    const base::PathString file =
        base::Concat<79>(support::AddTrailingBackslash(dir), CommentFileName);
    // A file that already has this name makes the call fail; the error box then appears and that
    // file stays.
    if (WriteCommentFile(file, comment, length)) {
      (void)dos::Sys().RemoveAtEnd(file);  // removed also if the run ends meanwhile
      ViewFile(3, 2, 78, static_cast<std::uint8_t>(kit::ScreenRows() - 2), true, true, file);
      support::DeleteFileForced(file);
    } else {
      support::ShowMessage("Fehler beim Laden der Kommentar-Datei!",
                           "Text kann nicht dargestellt werden!", "", "", support::BoxRed);
    }
  }
  // Stands outside the if, so a null comment, a no and a failed write clear the option too;
  // readListing sets it again for the next ZIP.
  archive::ArchiveOptionsClear(archive::ArcOptPassComment);
}

}  // namespace browser
