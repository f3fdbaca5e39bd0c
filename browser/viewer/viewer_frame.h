// The look of the viewer's window: its frame with shadow, close mark, drag
// edge, optional resize corner, header and scroll bars, its move limits,
// and the status line it shows.
#pragma once

#include <string_view>

#include "base/byte_string.h"
#include "kit/lists/command_window.h"
#include "support/colour_sets.h"

namespace browser {

// " NAME.EXT │ F1 Hilfe   S Suchen   W weitersuchen  Ctrl P drucken  ESC Ende"
// with the keys highlighted.
base::String255 ViewerStatusText(std::string_view fileName);

// The frame's top-centre header: " Datei: " and the name, with " <F1> Hilfe
// " in front when there is no status line to name the key.
base::String255 ViewerHeader(std::string_view fileName, bool statusLine);

// Dresses a created, not yet drawn window. With zoomMarker a "≥" on the
// bottom-right corner resizes the window when dragged. With statusLine the
// window stays above the bottom row, which keeps the status line (shown
// here); without, it may move down to the bottom row.
void DressViewerWindow(kit::CommandWindow& window, bool zoomMarker, bool statusLine,
                       std::string_view fileName, const support::WindowColourSet& colours);

}  // namespace browser
