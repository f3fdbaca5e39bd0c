// Opening and closing ZIP and LZH archives for the archive window.
#pragma once

#include <string_view>

#include "archive_window/archive_state.h"

namespace browser {

// True when the archive is open and its listing holds its members; every
// failure has been shown to the user.
bool OpenZipArchive(std::string_view path, ArchiveState& state);
bool OpenLzhArchive(std::string_view path, ArchiveState& state);

// Counts the listing's entries into EntryCount and CountText, and builds
// the entry index, HasNonFiles and TotalSize on the way. False when the
// index gets no memory.
bool CountZipEntries(ArchiveState& state);
bool CountLzhEntries(ArchiveState& state);

// Frees the listing, closes the archive when one is open and clears the
// state; harmless when nothing is open.
void CloseZipArchive(ArchiveState& state);
void CloseLzhArchive(ArchiveState& state);

}  // namespace browser
