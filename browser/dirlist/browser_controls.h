// The browser window and its controls while the browser runs, shared by the
// modules that fill and read them (list, description, search, File-Action).
#pragma once

#include <cstddef>
#include <optional>

#include "kit/dialogs/dialog.h"
#include "kit/lists/memo.h"
#include "kit/lists/pick_list.h"
#include "support/busy_walk.h"
#include "support/colour_sets.h"

namespace browser {

// The field numbers of the browser's controls.
inline constexpr int FieldList = 0;
inline constexpr int FieldDirectory = 1;
inline constexpr int FieldEntry = 2;
inline constexpr int FieldSize = 3;
inline constexpr int FieldMemo = 4;
inline constexpr int FieldAction = 5;
inline constexpr int FieldEnd = 6;

// The characters the size field shows.
inline constexpr std::size_t kSizeFieldWidth = 10;

// The window and its controls, while the browser runs.
extern std::optional<kit::Dialog> BrowserDialog;
extern kit::PickList* DirPickList;
extern kit::Memo* DescriptionMemo;

extern support::WindowColourSet BrowserColours;
extern support::DialogColourSet BrowserDialogColours;
// The colours of the list and the memo.
extern support::WindowColourSet ListColours;

// The top-left header of the list's frame, where reading and searching tell
// what they do; its own text is empty.
support::ListHeader DirListHeader();

}  // namespace browser
