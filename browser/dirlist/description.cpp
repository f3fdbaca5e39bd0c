#include "dirlist/description.h"

#include <iterator>
#include <string>

#include "base/byte_string.h"
#include "base/upper_case.h"
#include "dirlist/browser_controls.h"
#include "dirlist/browser_state.h"
#include "dirlist/dir_list.h"
#include "dirlist/files_bbs.h"
#include "dos/file.h"
#include "support/file_helpers.h"
#include "support/name_column.h"
#include "support/number_format.h"

namespace browser {

std::array<std::uint8_t, kDescriptionBufferSize> DescriptionBuffer;

namespace {

constexpr std::string_view kNoDescription = "\xAF\xAF Keine Beschreibung vorhanden! \xAE\xAE";

void ClearDescription() { DescriptionBuffer.fill(0x1A); }

void RedrawMemo() {
  if (!DescriptionMemo) return;
  DescriptionMemo->Reread();
  DescriptionMemo->SetPosition(1, 1);
  DescriptionMemo->Redraw();
}

// The field holds 10 characters: from 100,000,000 bytes on the dotted form
// would be cut, so the digits stand alone; from 10,000,000,000 bytes (files
// on the host) the size is given in whole KB, MB, GB or TB, whichever unit
// first fits.
base::Str<20> SizeFieldText(std::int64_t size) {
  constexpr std::string_view kUnits[] = {"", " KB", " MB", " GB", " TB"};
  base::Str<20> text;
  for (std::size_t unit = 0; unit < std::size(kUnits); ++unit) {
    const std::int64_t n = size >> (10 * unit);
    for (bool dots : {true, false}) {
      text = base::Concat<20>(support::FormatNumber64(n, dots, 0), kUnits[unit]);
      if (text.size() <= kSizeFieldWidth) return text;
    }
  }
  return text;
}

// Reads the description of e into the buffer; false on any I/O error.
bool ReadDescription(const FilesBbsEntry& e) {
  dos::File file(FilesBbsPath);
  if (file.Open(dos::kOpenRead) != dos::kOk) return false;
  const bool ok = file.Seek(static_cast<std::uint32_t>(e.Offset)) == dos::kOk &&
                  file.ReadExact(DescriptionBuffer.data(), e.Length) == dos::kOk;
  return file.Close() == dos::kOk && ok;
}

}  // namespace

void DirListLine(std::uint32_t item, base::String255& text) {
  const DirEntry& e = DirAt(item);
  if (IsParentEntry(e))
    text = base::Concat<255>("\x03", ParentEntryName, "\x03");
  else if (e.Kind == EntryDirectory)  // short enough to stay off the heap
    text = base::Joined('\x01', support::FormatNameColumn(e.Name, 1), '\x01');
  else
    text = support::FormatNameColumn(e.Name, 0);
}

void ShowDescriptionText(std::string_view text) {
  std::copy(text.begin(), text.end(), DescriptionBuffer.begin());
  RedrawMemo();
}

void ShowDescription(kit::PickList& list) {
  if (FilesBbsPath.empty()) return ShowDescriptionText(kNoDescription);
  // The key is the name as the list shows it, in upper case.
  base::String255 line;
  DirListLine(list.Current(), line);
  base::FileName key;
  for (char c : line.view())
    if (static_cast<std::uint8_t>(c) > 0x03 && c != ' ') key += c;
  base::UpCaseInPlace(key);
  for (std::size_t i = 1; i <= FilesBbsCount; ++i) {
    const FilesBbsEntry& e = FilesBbsAt(i);
    if (e.Name != key) continue;
    if (!ReadDescription(e)) {
      ClearDescription();
      return ShowDescriptionText(kNoDescription);
    }
    if (DescriptionMemo) {
      DescriptionMemo->Reread();
      DescriptionMemo->Reformat();
      DescriptionMemo->SetPosition(1, 1);
      DescriptionMemo->Redraw();
    }
    return;
  }
  ShowDescriptionText(kNoDescription);
}

void DirListMoved(kit::PickList& list) {
  SizeText = "---";
  ClearDescription();
  const std::uint32_t i = list.Current();
  if (i == 0 || i > DirCount) {
    // An empty list has no entry to describe.
    RedrawMemo();
  } else if (IsParentEntry(DirAt(i))) {
    ShowDescriptionText("Wechselt mit <Return> in das vorige Verzeichnis");
  } else {
    ShowDescription(list);
    if (DirAt(i).Kind == EntryFile) {
      // A path that would pass 79 characters would name another file when
      // cut; its size stays unknown.
      const std::string path = EntryPath(DirAt(i));
      if (path.size() <= base::PathString::capacity)
        SizeText = SizeFieldText(support::FileSizeOf64(path));
    }
  }
  EntryText =
      base::Concat<40>(support::FormatNumber(static_cast<std::int32_t>(i), true, 0), " von ",
                       support::FormatNumber(static_cast<std::int32_t>(list.ItemCount()), true, 0));
  if (BrowserDialog && BrowserDialog->Created()) {
    BrowserDialog->RedrawField(FieldEntry);
    BrowserDialog->RedrawField(FieldSize);
  }
}

}  // namespace browser
