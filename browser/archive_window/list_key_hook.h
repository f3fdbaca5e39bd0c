// What a typed character does in the archive list: the grey '+' and '-'
// mark and unmark by pattern, any other character opens the go-to dialog
// with it.
#pragma once

#include "archive_window/archive_state.h"
#include "kit/lists/pick_list.h"

namespace browser {

// The list's character hook; also opens the go-to dialog (empty) for F6
// before anything was searched. The character has no further effect.
bool ArchiveListKeyHook(ArchiveState& state, kit::PickList& list);

}  // namespace browser
