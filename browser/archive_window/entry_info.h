// The information on the entry under the bar: the three member fields of
// the archive window and the two panel rows under the list (the full name,
// and the summary of the marked entries).
#pragma once

#include "archive_window/archive_state.h"
#include "kit/lists/pick_list.h"

namespace browser {

// The list's move hook: fills PackedText, RatioText, CrcText and EntryName
// for the bar's entry (empty without one), redraws the member fields and
// the first two buttons, and draws the panel.
void ShowEntryInfo(ArchiveState& state, kit::PickList& list);

// MarkedText := " n Einträge markiert = marked / total Bytes", or empty
// when nothing is marked. The marked sum is kept until the marks change.
void MarkedSummaryText(ArchiveState& state, const kit::PickList& list);

// Forgets the kept marked sum (a new list starts).
void ResetMarkedSummary();

}  // namespace browser
