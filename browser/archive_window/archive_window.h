// The archive window: the member list of the open archive with its
// information panel and buttons.
#pragma once

#include <cstdint>
#include <span>

#include "archive_window/archive_state.h"
#include "kit/dialogs/dialog.h"
#include "kit/input/command_processor.h"
#include "kit/lists/pick_list.h"

namespace browser {

// Runs the window until the user leaves it; the archive stays open. Mode 1
// offers the extraction at once, 0 is plain.
void RunArchiveWindow(std::uint8_t windowMode, ArchiveState& state);

// Opens the window and constructs its list in the given records (made the
// module's ArchiveWindow and ArchivePickList); false when either fails.
bool CreateArchiveList(ArchiveState& state, kit::Dialog& window, kit::PickList& list);
// Adds the list, the fields and the buttons, and attaches commands.
void BuildArchiveDialog(ArchiveState& state, kit::CommandProcessor& commands);
// The window's keys in the shared dialog and pick-list key sets, with
// their commands (the list gives the grey + and - to marking).
std::span<const kit::KeyBinding> ArchiveDialogKeys();
std::span<const kit::KeyBinding> ArchivePickKeys();
// Binds them there.
void BindArchiveKeys();

// Start-up of the module: the default extraction target and pattern.
void InitArchiveWindowUnit();

}  // namespace browser
