// The handlers that the archive engine calls during an extraction or a
// member view: the select handler first for every member, the confirm
// handler before each selected one, the entry-start handler when one
// begins and the progress handler after each output block. The engine asks
// about the members of its own directory read, which keeps the listing's
// order, so the n-th member it asks about is compared with entry n and
// selected only when that entry is chosen; a member not chosen is passed
// over before the engine looks at its name.
#pragma once

#include "archive_window/archive_state.h"
#include "archive_window/extract_choice.h"
#include "kit/lists/pick_list.h"

namespace browser {

// Installs the handlers for the archive's kind, with this run's state as
// their context, lets the engine extract from the open archive below
// ArchiveTargetDir and returns when it is done: true when the entry-start
// handler was called. A view (choice of scope One) never asks before
// overwriting: it writes only a file that does not exist yet.
bool RunExtraction(ArchiveState& state, const ExtractChoice& choice, const kit::PickList* marks);

}  // namespace browser
