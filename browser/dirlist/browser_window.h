// The browser: the modal window in which the user walks through the tree
// below the top directory, with the directory list, the fields of the
// shown directory and entry, the description memo and two buttons.
#pragma once

#include <optional>

#include "kit/dialogs/dialog.h"
#include "kit/lists/memo.h"
#include "kit/lists/pick_list.h"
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

// The window and its controls, while the browser runs.
extern std::optional<kit::Dialog> BrowserDialog;
extern kit::PickList* DirPickList;
extern kit::Memo* DescriptionMemo;

extern support::WindowColourSet BrowserColours;
extern support::DialogColourSet BrowserDialogColours;
// The colours of the list and the memo.
extern support::WindowColourSet ListColours;

// Runs the browser once, from building the window to freeing the tables.
void RunBrowser();

// Creates the dialog window, the list and the memo; false when one of them
// could not be made.
bool CreateBrowserDialog();
// Adds the controls and buttons and attaches the command processor.
void BuildBrowserDialog();
// Adds the browser's keys to the shared key sets.
void BindBrowserKeys();
// Erases the window and destroys the memo, the list and the dialog, each
// only when it exists.
void DestroyBrowserDialog();

// The directory table and the description index; false when one of them
// could not be had.
bool AllocateBrowserTables();
void FreeBrowserTables();

}  // namespace browser
