// Opening and closing ZIP and LZH archives for the archive window.
#pragma once

#include <cstdint>
#include <string_view>

#include "archive_window/archive_kinds.h"
#include "archive_window/archive_state.h"

namespace browser {

// True when the archive is open and its listing holds its members; every
// failure has been shown to the user.
bool OpenZipArchive(std::string_view path, ArchiveState& state);
bool OpenLzhArchive(std::string_view path, ArchiveState& state);

// Opens an archive of kind (ArchiveKindZip or ArchiveKindLzh); the two
// routines above are this one for their kind.
bool OpenArchive(std::string_view path, std::uint8_t kind, ArchiveState& state);

// Builds the member records of the listing, counts them into EntryCount
// and CountText, and sets HasNonFiles and TotalSize on the way. False when
// the records get no memory.
bool CountEntries(ArchiveState& state, const ArchiveKindCalls& kind);
bool CountZipEntries(ArchiveState& state);
bool CountLzhEntries(ArchiveState& state);

// Frees the listing, closes the archive when one is open and clears the
// state; harmless when nothing is open.
void CloseArchive(ArchiveState& state, const ArchiveKindCalls& kind);
void CloseZipArchive(ArchiveState& state);
void CloseLzhArchive(ArchiveState& state);

}  // namespace browser
