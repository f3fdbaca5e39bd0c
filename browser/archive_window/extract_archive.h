// The archive window's extraction command.
#pragma once

#include "archive_window/archive_state.h"

namespace browser {

// Command 201 (" &Entpacken ", and once for all members when the window
// opens): collects the marked members (or all), asks for the target and
// extracts them there.
void ExtractArchive(ArchiveState& state);

}  // namespace browser
