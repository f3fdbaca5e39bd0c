/*
 * Defines the storage that the archive window's routines share, with the cursors and window
 * pointers starting at null.
 */
#include "archive_window/archive_globals.h"

namespace browser {

archive::ZipEntryList ZipListing;
archive::LzhEntryList LzhListing;
archive::ZipEntry* ZipListCursor = nullptr;
archive::LzhEntry* LzhListCursor = nullptr;
archive::FileSpecList ExtractSpecList;
base::PathString CurrentOutputName;

kit::Dialog* ArchiveWindow = nullptr;
kit::PickList* ArchivePickList = nullptr;
kit::WindowColourSet ArchiveWindowColours{};
kit::DialogColourSet ArchiveDialogColours{};
kit::WindowColourSet ArchiveListColours{};
base::Str<70> ArchiveColumnHeader;

base::Str<40> GotoText;
base::PathString ExtractTarget;
base::Str<40> MarkPattern;

// The result holds the address of the list's frame, so it must not be used after the list is gone.
support::ListHeader ArchiveListHeader(kit::PickList& list) {
  return {&list.GetFrame(), &ArchiveListColours, ArchiveColumnHeader};
}

}  // namespace browser
