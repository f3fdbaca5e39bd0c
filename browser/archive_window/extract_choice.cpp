/*
 * Decides which entries an extraction or a view covers and adds up their number and size.
 * ChooseForExtraction and ChooseForView make the choice; IsChosen later answers for a single entry
 * by the same rules. The choice holds no list of entries, so the marks and the listing must stay
 * unchanged while it is in use.
 */
#include "archive_window/extract_choice.h"

#include "support/file_helpers.h"

namespace browser {

namespace {

// The kind of entry item as the extraction tells them apart: every LZH
// member counts as a file.
support::AttrKind KindOf(const ArchiveState& state, std::uint32_t item) {
  // The record is used untested, so item must lie in 1..LastItem; the callers here see to that.
  return state.Members.At(item)->Kind();
}

std::uint32_t SizeOf(const ArchiveState& state, std::uint32_t item) {
  return state.Members.At(item)->OriginalSize();
}

// A negative count is treated as an empty listing.
std::uint32_t LastItem(const ArchiveState& state) {
  return state.EntryCount > 0 ? static_cast<std::uint32_t>(state.EntryCount) : 0;
}

// Calls visit for every entry in scope, in list order.
template <typename Visit>
void ForEachInScope(const ArchiveState& state, const kit::PickList* marks, Visit visit) {
  const std::uint32_t last = LastItem(state);
  if (marks && marks->SelectedCount() > 0) {
    for (std::uint32_t n = marks->FirstSelected(); n != 0 && n <= last; n = marks->NextSelected(n))
      visit(n);
  } else {
    for (std::uint32_t n = 1; n <= last; ++n) visit(n);
  }
}

}  // namespace

ExtractChoice ChooseForExtraction(const ArchiveState& state, const kit::PickList* marks) {
  ExtractChoice choice;
  choice.scope = marks && marks->SelectedCount() > 0 ? ExtractChoice::Scope::Marked
                                                     : ExtractChoice::Scope::All;
  std::int32_t directories = 0;
  ForEachInScope(state, marks, [&](std::uint32_t n) {
    switch (KindOf(state, n)) {
      case support::AttrFile:
        ++choice.files;
        choice.bytes += SizeOf(state, n);
        break;
      case support::AttrDirectory: ++directories; break;
      case support::AttrVolume: break;
    }
  });
  // With 2 files and 3 directories in scope, members is 2 and the directories are left out. With
  // no file and 3 directories, members is 3 and bytes stays 0.
  choice.directories = choice.files == 0 && directories > 0;
  choice.members = choice.directories ? directories : choice.files;
  return choice;
}

ExtractChoice ChooseForView(const ArchiveState& state, std::uint32_t item) {
  ExtractChoice choice;
  choice.scope = ExtractChoice::Scope::One;
  choice.item = item;
  // An item outside the listing gives a choice with no members and no bytes.
  if (item == 0 || item > LastItem(state)) return choice;
  choice.files = choice.members = 1;
  choice.bytes = SizeOf(state, item);
  return choice;
}

bool IsChosen(const ExtractChoice& choice, const ArchiveState& state, const kit::PickList* marks,
              std::uint32_t item) {
  if (item == 0 || item > LastItem(state)) return false;
  switch (choice.scope) {
    // Decided before the kind is looked at, so a single chosen entry may be of any kind.
    case ExtractChoice::Scope::One: return item == choice.item;
    case ExtractChoice::Scope::Marked:
      if (!marks || !marks->IsSelected(item)) return false;
      break;
    case ExtractChoice::Scope::All: break;
  }
  const support::AttrKind kind = KindOf(state, item);
  // A volume label equals neither kind and is therefore refused in both cases.
  return kind == (choice.directories ? support::AttrDirectory : support::AttrFile);
}

}  // namespace browser
