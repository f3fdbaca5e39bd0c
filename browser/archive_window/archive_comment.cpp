#include "archive_window/archive_comment.h"

#include "archive/archive_options.h"
#include "archive_window/temp_dir.h"
#include "dos/file.h"
#include "dos/system.h"
#include "kit/input/command_numbers.h"
#include "kit/screen/screen.h"
#include "support/box_kind.h"
#include "support/dialtext.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/mouse_glyph.h"
#include "support/path_helpers.h"
#include "support/status_line.h"
#include "viewer/viewer.h"

namespace browser {
bool WriteCommentFile(std::string_view name, const std::uint8_t* comment, std::uint16_t length) {
  dos::File file(name);
  if (file.CreateNew() != dos::kOk) return false;
  const bool written = file.WriteExact(comment, length) == dos::kOk;
  const bool closed = file.Close() == dos::kOk;
  if (written && closed) return true;
  support::DeleteFileForced(name);
  return false;
}

bool AskShowComment() {
  support::MouseCursorNormal();
  support::ShowStatusLine(
      " \x01"
      "Buchstabe\x01 Wahl");
  support::Dialtext box;
  support::DialtextInit(0, 0, 0, "", support::ButtonsBelow, box);
  support::DialtextSetBoxKind(support::BoxGrey, box);
  support::DialtextSetColours(0x70, 0x0F, box);
  support::DialtextAddButton("   &Ja   ", true, kit::CmdButton1, box);
  support::DialtextAddButton("  &Nein  ", false, kit::CmdButton2, box);
  support::DialtextAddLine(" ", box);
  support::DialtextAddCentredLine("Das Archiv beinhaltet einen Kommentar!", box);
  support::DialtextAddLine(" ", box);
  support::DialtextAddCentredLine("Wollen Sie diesen ansehen?", box);
  support::DialtextAddLine(" ", box);
  std::uint8_t answer;
  do {
    answer = support::DialtextRun(box);
  } while (answer != kit::CmdButton1 && answer != kit::CmdButton2 && answer != kit::CmdError &&
           answer != kit::CmdEscape);
  support::DialtextDone(box);
  support::RestoreStatusLine();
  support::MouseCursorBusy();
  return answer == kit::CmdButton1;
}

void ShowArchiveComment(const base::PathString&, const std::uint8_t* comment,
                        std::uint16_t length) {
  if (comment && AskShowComment()) {
    base::PathString dir = GetTempDir();
    const base::PathString file =
        base::Concat<79>(support::AddTrailingBackslash(dir), CommentFileName);
    if (WriteCommentFile(file, comment, length)) {
      (void)dos::Sys().RemoveAtEnd(file);  // removed also if the run ends meanwhile
      ViewFile(3, 2, 78, static_cast<std::uint8_t>(kit::ScreenRows() - 2), true, true, file);
      support::DeleteFileForced(file);
    } else {
      support::ShowMessage("Fehler beim Laden der Kommentar-Datei!",
                           "Text kann nicht dargestellt werden!", "", "", support::BoxRed);
    }
  }
  archive::ArchiveOptionsClear(archive::ArcOptPassComment);
}

}  // namespace browser
