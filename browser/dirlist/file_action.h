// The File-Action: what the browser does with the chosen list entry. It
// enters a directory, goes up to the parent directory with the bar back on
// the directory left, opens ZIP and LZH archives in the archive window,
// refuses program files and shows every other file in the viewer.
#pragma once

#include <string_view>

namespace browser {

// With toParent on list entry 1 (the caller made sure it is the parent
// entry), else on the list's current entry.
void FileAction(bool toParent);

// The message for a path that would pass 79 characters.
void ShowPathTooLong(std::string_view path);

}  // namespace browser
