// The handlers that the archive engine calls during an extraction or a
// member view: the select handler first for every member, the confirm
// handler before each selected one, the entry-start handler when one
// begins and the progress handler after each output block. The engine asks
// about the members of its own directory read, which keeps the listing's
// order, so the n-th member it asks about is compared with entry n and
// selected only when that entry is chosen; a member not chosen is passed
// over before the engine looks at its name.
#pragma once

#include <cstdint>

#include "archive/lzh/lzh_header.h"
#include "archive/zip/zip_records.h"
#include "archive_window/archive_state.h"
#include "archive_window/extract_choice.h"
#include "base/byte_string.h"
#include "kit/lists/pick_list.h"

namespace browser {

// Registers the handlers for the archive's kind, lets the engine extract
// from the open archive below ArchiveTargetDir and returns when it is done.
// A view (choice of scope One) never asks before overwriting: it writes
// only a file that does not exist yet.
void RunExtraction(ArchiveState& state, const ExtractChoice& choice, const kit::PickList* marks);

// Whether the last run's entry-start handler was called.
bool RunStartedMember();

// The handlers, with the engine's contracts.
bool ZipSelectMember(const archive::ZipCentralHeader& header, const base::PathString& name);
bool LzhSelectMember(const archive::LzhHeader& header);
bool ZipOverwriteQuery(const archive::ZipCentralHeader& header, const base::PathString& outName);
bool LzhOverwriteQuery(archive::LzhHeader& header, const base::PathString& outName);
bool ExtractProgress(std::int32_t done, std::int32_t total);
void ZipFileStarted(std::uint8_t method, const base::PathString& outName);
void LzhFileStarted(char method, const base::PathString& outName);

}  // namespace browser
