// The archive window: the member list of the open archive with its
// information panel and buttons.
#pragma once

#include <cstdint>

#include "archive_window/archive_state.h"

namespace browser {

// Runs the window until the user leaves it; the archive stays open. Mode 1
// offers the extraction at once, 0 is plain.
void RunArchiveWindow(std::uint8_t windowMode, ArchiveState& state);

// Start-up of the module.
void InitArchiveWindowUnit();

}  // namespace browser
