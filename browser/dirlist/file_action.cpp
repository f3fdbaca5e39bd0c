/*
 * Acts on one list entry. FileAction brings CurrentDir into a form with a trailing backslash and
 * branches on the entry: directories change CurrentDir and reread the list through ShowDirectory,
 * while files are sorted out by extension in ActOnFile. Because CurrentDir is touched before the
 * new path is checked, each refusal for length puts the saved value back.
 */
#include "dirlist/file_action.h"

#include <string>

#include "archive_window/archive_open.h"
#include "archive_window/archive_state.h"
#include "archive_window/archive_window.h"
#include "base/upper_case.h"
#include "dirlist/browser_controls.h"
#include "dirlist/browser_state.h"
#include "dirlist/dir_list.h"
#include "kit/screen/screen.h"
#include "support/box_kind.h"
#include "support/message_box.h"
#include "support/path_helpers.h"
#include "support/text_helpers.h"
#include "viewer/viewer.h"

namespace browser {

namespace {

// The state of the archive shown in the archive window, for the whole run.
ArchiveState g_archive;

// ReadDirectory refills the table but does not tell the list, so the new count is set before the
// bar is placed.
void ShowDirectory(std::uint32_t current) {
  ReadDirectory(CurrentDir);
  DirPickList->SetItemCount(DirCount);
  DirPickList->SetCurrent(current);
}

// From "C:\TOOLS\PACK\" the trim leaves "C:\TOOLS\PACK", which splits into left = PACK and
// CurrentDir = "C:\TOOLS".
void GoUp() {
  support::TrimChar(CurrentDir, '\\', support::TrimBoth);
  // Without a drive the trim also took the leading backslash; it is put back so that "\TOOLS"
  // still has one to split at.
  if (CurrentDir.size() < 2 || CurrentDir[1] != ':')
    CurrentDir = base::Concat<79>("\\", CurrentDir);
  base::FileName left;
  const std::size_t p = CurrentDir.view().rfind('\\');
  if (p != std::string_view::npos) {
    left = CurrentDir.view().substr(p + 1);
    CurrentDir = CurrentDir.view().substr(0, p);
  }
  support::AddTrailingBackslash(CurrentDir);
  ShowDirectory(1);
  if (left.empty()) return;
  // Looks for the directory just left; if it is not listed, the bar stays on entry 1.
  for (std::uint32_t j = 1; j <= DirCount; ++j) {
    if (DirAt(j).Kind != EntryFile && DirAt(j).Name == left) {
      DirPickList->SetCurrent(j);
      return;
    }
  }
}

// False when the path would pass 79 characters: a cut path would open
// another file.
bool ActOnFile(const DirEntry& e) {
  const std::string path = EntryPath(e);
  if (path.size() > base::PathString::capacity) {
    ShowPathTooLong(path);
    return false;
  }
  // Holds the dot and three characters, in upper case, so that "pack.zip" matches. A name without
  // a dot keeps it empty and goes to the viewer.
  base::Str<4> ext;
  const std::size_t dot = e.Name.view().find('.');
  if (dot != std::string_view::npos) ext = e.Name.view().substr(dot);
  base::UpCaseInPlace(ext);
  if (ext == ".ZIP") {
    // Closing follows a failed opening too, as g_archive is used again for the next archive.
    if (OpenZipArchive(path, g_archive)) RunArchiveWindow(1, g_archive);
    CloseZipArchive(g_archive);
  } else if (ext == ".LZH") {
    if (OpenLzhArchive(path, g_archive)) RunArchiveWindow(1, g_archive);
    CloseLzhArchive(g_archive);
  } else if (ext == ".EXE" || ext == ".BAT" || ext == ".COM") {
    support::ShowMessage("File-Action COM/EXE/BAT nicht verf\x81gbar!", "", "", "",
                         support::BoxBlue);
  } else {
    ViewFile(1, 1, 80, static_cast<std::uint8_t>(kit::ScreenRows() - 1), false, true, path);
  }
  // True says only that the path was short enough, not that an archive could be opened.
  return true;
}

}  // namespace

void ShowPathTooLong(std::string_view path) {
  support::ShowMessage(
      "Der Pfad ist zu lang (mehr als 79 Zeichen):", support::QuotedShortPath(path, 40),
      "Bearbeitung nicht m\x94glich!", "", support::BoxRed);
}

void FileAction(bool toParent) {
  // An empty list has no entry to act on.
  if (DirCount == 0 || !DirPickList) return;
  const std::uint32_t i = toParent ? 1 : DirPickList->Current();
  if (i == 0 || i > DirCount) return;
  const base::PathString before = CurrentDir;
  support::AddTrailingBackslash(CurrentDir);
  if (CurrentDir.empty()) CurrentDir = "\\";
  // A copy, since rereading the directory overwrites the table.
  const DirEntry e = DirAt(i);
  if (IsParentEntry(e)) {
    GoUp();
  } else if (e.Kind == EntryDirectory) {
    // A path cut to 79 characters would list another directory; the shown
    // one stays as it was.
    const std::string path = EntryPath(e);
    if (path.size() > base::PathString::capacity) {
      CurrentDir = before;
      return ShowPathTooLong(path);
    }
    CurrentDir = path;
    ShowDirectory(1);
  } else if (!ActOnFile(e)) {
    CurrentDir = before;
  }
  if (BrowserDialog && BrowserDialog->Created()) BrowserDialog->RedrawField(FieldDirectory);
}

}  // namespace browser
