// What the archive window runs for its extraction and view commands.
#pragma once

#include "archive_window/archive_state.h"

namespace browser {

// Command 201 (" &Entpacken ", and once for all members when the window
// opens): collects the marked members (or all), asks for the target and
// extracts them there.
void ExtractArchive(ArchiveState& state);

// Command 210 (" &Zeigen ", F3): extracts the member under the bar to the
// temporary directory, shows it and deletes it again.
void ViewArchiveEntry(ArchiveState& state);

}  // namespace browser
