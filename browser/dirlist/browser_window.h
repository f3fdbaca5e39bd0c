// The browser: the modal window in which the user walks through the tree
// below the top directory, with the directory list, the fields of the
// shown directory and entry, the description memo and two buttons.
#pragma once

#include <span>

#include "dirlist/browser_controls.h"
#include "kit/input/key_set.h"

namespace browser {

// Runs the browser once, from building the window to freeing the tables.
void RunBrowser();

// Creates the dialog window, the list and the memo; false when one of them
// could not be made.
bool CreateBrowserDialog();
// Adds the controls and buttons and attaches the command processor.
void BuildBrowserDialog();
// The browser's keys in the shared dialog key set and in the list's (pick)
// set, with their commands.
std::span<const kit::KeyBinding> BrowserDialogKeys();
std::span<const kit::KeyBinding> BrowserPickKeys();
// Adds them to the shared key sets.
void BindBrowserKeys();
// Erases the window and destroys the memo, the list and the dialog, each
// only when it exists.
void DestroyBrowserDialog();

// The directory table and the description index; false when one of them
// could not be had.
bool AllocateBrowserTables();
void FreeBrowserTables();

}  // namespace browser
