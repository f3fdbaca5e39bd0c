/*
 * Builds the directory list in two steps: ReadDirectory gathers names from the DOS search into
 * separate directory and file arrays, sorts each, then copies them behind an optional parent entry
 * into DirList. After that it looks for the directory's FILES.BBS and has it indexed. CurrentDir
 * is not changed here, yet EntryPath builds on it, so a caller must keep it equal to the directory
 * it had read.
 */
#include "dirlist/dir_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/heap.h"
#include "base/upper_case.h"
#include "dirlist/browser_controls.h"
#include "dirlist/browser_state.h"
#include "dirlist/files_bbs.h"
#include "dos/find.h"
#include "dos/system.h"
#include "support/box_kind.h"
#include "support/busy_walk.h"
#include "support/file_helpers.h"
#include "support/message_box.h"
#include "support/number_format.h"

namespace browser {

// May be null. ReadDirectory then leaves DirCount at 0, which keeps loops up to DirCount away from
// DirAt, as that does not test the pointer.
DirTable* DirList = nullptr;
std::uint16_t DirCount = 0;

namespace {

// The heap charge of one of the two name arrays: 1501 names of 13 bytes.
constexpr std::size_t kNameArrayBytes = kMaxDirEntries * 13;

using NameArray = std::vector<base::FileName>;

}  // namespace

void ShowTooManyEntries() {
  support::ShowMessage(
      "Verzeichnis enth\x84lt mehr Eintr\x84ge, als das",
      "Programm verarbeiten kann (max: " +
          support::FormatNumber(static_cast<std::int32_t>(kMaxDirEntries), true, 0).str() + ")!",
      "Unterbreche das Einlesen!", "Nur ein Teil der Dateien/Pfade wird dargestellt!",
      support::BoxRed);
}

// The empty test must come first, since back() needs a character. "C:\TOOLS" with A.TXT gives
// "C:\TOOLS\A.TXT".
std::string EntryPath(const DirEntry& e) {
  std::string path(CurrentDir.view());
  if (path.empty() || path.back() != '\\') path += '\\';
  return path + std::string(e.Name.view());
}

void ReadDirectory(std::string_view dirArg) {
  const support::ListHeader header = DirListHeader();
  support::ShowBusyHeader(header, " Lese ");
  DirCount = 0;
  if (DirList) DirList->fill(DirEntry{});

  // The directory with its trailing backslash, never cut.
  std::string dir(base::PathString(dirArg).view());
  while (!dir.empty() && dir.back() == ' ') dir.pop_back();
  while (!dir.empty() && dir.back() == '\\') dir.pop_back();
  // "C:\TOOLS" and "C:\TOOLS\" both end as "C:\TOOLS\". An argument of backslashes alone becomes
  // an empty prefix.
  dir += '\\';
  if (dir == "\\") dir.clear();

  // One charge covers both arrays. If it is refused, only the listing is skipped; the parent entry
  // and FILES.BBS are still handled.
  const bool namesCharged = base::ChargeHeap(2 * kNameArrayBytes, "directory names");
  NameArray dirs, files;
  bool limitShown = false;
  if (namesCharged && DirList) {
    dirs.reserve(kMaxDirEntries);
    files.reserve(kMaxDirEntries);
    dos::FindRec rec;
    dos::Code code = dos::Sys().FindFirst(dir + "*.*", dos::kAttrAny, rec);
    while (code == dos::kOk) {
      support::SetBusyHeaderText(
          header,
          " Lese " +
              support::FormatNumber(static_cast<std::int32_t>(dirs.size() + files.size()), false, 0)
                  .str() +
              " ");
      switch (support::EntryKindOfAttr(rec.attr)) {
        case support::AttrFile:
          if ((HideFilesBbs != 1 || rec.name != "FILES.BBS") && files.size() < kMaxDirEntries)
            files.push_back(rec.name);
          break;
        case support::AttrDirectory:
          // The DOS entries "." and ".." are dropped because the list has its own parent entry.
          if (rec.name != "." && rec.name != ".." && dirs.size() < kMaxDirEntries)
            dirs.push_back(rec.name);
          break;
        case support::AttrVolume: break;
      }
      code = dos::Sys().FindNext(rec);
      if (files.size() == kMaxDirEntries || dirs.size() == kMaxDirEntries) {
        ShowTooManyEntries();
        limitShown = true;
        break;
      }
    }
  }

  support::SetBusyHeaderText(header, " Sortiere... ");
  const auto byBytes = [](const base::FileName& a, const base::FileName& b) {
    return a.view() < b.view();
  };
  // Plain byte order: digits come before letters, and codes above 0x7F after them.
  std::sort(files.begin(), files.end(), byBytes);
  std::sort(dirs.begin(), dirs.end(), byBytes);

  if (DirList) {
    // The parent entry whenever the directory lies below the top one, also
    // when it could not be listed, so that the way back stays open.
    if (base::UpCased(dir) > RootDir.view()) DirAt(++DirCount) = {ParentEntryName, EntryDirectory};
    // Each array has its own limit, so together they can exceed the table. With a parent entry,
    // 1000 directories and 1000 files leave 1500 places for 2000 names, and the last 500 files
    // drop out. limitShown prevents a second message.
    bool leftOut = false;
    for (const NameArray* group : {&dirs, &files}) {
      const std::uint8_t kind = group == &dirs ? EntryDirectory : EntryFile;
      for (const base::FileName& name : *group) {
        if (DirCount < kMaxDirEntries)
          DirAt(++DirCount) = {name, kind};
        else
          leftOut = true;
      }
    }
    if (leftOut && !limitShown) ShowTooManyEntries();
  }
  if (namesCharged) base::ReleaseHeap(2 * kNameArrayBytes);

  // A FILES.BBS whose path would pass 79 characters is not looked for: a
  // cut path would name another file.
  const std::string bbs = dir + "FILES.BBS";
  // Cleared first, so that a directory without FILES.BBS does not show the descriptions of the one
  // before.
  FilesBbsPath.clear();
  FilesBbsCount = 0;
  if (bbs.size() <= FilesBbsPath.capacity && support::FileExists(bbs)) {
    FilesBbsPath = bbs;
    ReadFilesBbs(FilesBbsPath);
  }
  support::RestoreListHeader(header);
}

}  // namespace browser
