// The archive window module's globals: the entry lists and their cursors,
// the extraction's name list, the window and its list, the colour sets and
// the texts kept from one use to the next. All live for the whole run.
#pragma once

#include <cstdint>

#include "archive/lzh/lzh_entry_list.h"
#include "archive/member_patterns.h"
#include "archive/zip/zip_directory.h"
#include "archive_window/archive_state.h"
#include "base/byte_string.h"
#include "kit/dialogs/dialog.h"
#include "kit/lists/pick_list.h"
#include "kit/screen/colour_set.h"
#include "support/busy_walk.h"

namespace browser {

// Entries of the open ZIP archive in central-directory order, and of the
// open LZH archive in archive order.
extern archive::ZipEntryList ZipListing;
extern archive::LzhEntryList LzhListing;
// The entry that the last walk reached. Kept as the window's shared walking
// variables, although no routine reads them back.
extern archive::ZipEntry* ZipListCursor;
extern archive::LzhEntry* LzhListCursor;
// Names to extract; empty selects every entry.
extern archive::FileSpecList ExtractSpecList;
// Output name of the entry being extracted; emptied when an archive opens.
extern base::PathString CurrentOutputName;

// The window and its list while RunArchiveWindow runs, else null.
extern kit::Dialog* ArchiveWindow;
extern kit::PickList* ArchivePickList;
extern kit::WindowColourSet ArchiveWindowColours;
extern kit::DialogColourSet ArchiveDialogColours;
extern kit::WindowColourSet ArchiveListColours;
extern base::Str<70> ArchiveColumnHeader;
// The top-left header of list's frame, which the long walks over the
// entries take over; ArchiveColumnHeader in the list's header colours.
support::ListHeader ArchiveListHeader(kit::PickList& list);

// Search text of the go-to dialog and of F6; emptied when the window opens.
extern base::Str<40> GotoText;
// Kept for the rest of the run once the user typed them.
extern base::PathString ExtractTarget;
extern base::Str<40> MarkPattern;

}  // namespace browser
