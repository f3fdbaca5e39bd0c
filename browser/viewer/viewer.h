// The text viewer: a framed window over the pager, with its status line,
// key help, search dialog, line prompt and printing of the whole file.
#pragma once

#include <cstdint>
#include <string_view>

namespace browser {

// Shows fileName (cut to 79 characters) in a window framed on
// (x1, y1)-(x2, y2) and returns when the user closes it. The window and the
// pager are destroyed before it returns.
void ViewFile(std::uint8_t x1, std::uint8_t y1, std::uint8_t x2, std::uint8_t y2, bool zoomMarker,
              bool statusLine, std::string_view fileName);

// Start-up of the module.
void InitViewerUnit();

}  // namespace browser
