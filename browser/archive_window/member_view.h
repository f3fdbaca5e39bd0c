// The archive window's view command.
#pragma once

#include "archive_window/archive_state.h"

namespace browser {

// Command 210 (" &Zeigen ", F3): extracts the member under the bar to the
// temporary directory, shows it and deletes it again.
void ViewArchiveEntry(ArchiveState& state);

}  // namespace browser
