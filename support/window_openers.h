// The openers that give every window of the program its look: dialog
// windows with the opening animation, a header, a shadow, the close mark
// and a drag spot; plain double-framed windows for boxes without controls,
// with a report over the screen when the kit cannot build them; and the
// mouse pointer cells of a command processor.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kit/dialogs/dialog.h"
#include "kit/input/command_processor.h"
#include "kit/windows/window.h"
#include "support/colour_sets.h"

namespace support {

// Milliseconds of each step of the opening and closing animation, handed to
// every window the program opens.
extern std::uint8_t ExplodeDelay;

// The capacity that the processors on the shared dialog key set bring.
inline constexpr std::size_t kDialogProcessorCapacity = 330;

// Builds a dialog window on the interior (x1, y1)-(x2, y2): animation,
// header at the top centre (none when empty), shadow, close mark (code 10),
// drag spot (7) over the top side, move limits below the top screen row.
// False, with nothing reported, when the kit cannot build it. The window is
// not drawn yet.
bool OpenDialogWindow(int x1, int y1, int x2, int y2, std::string_view header, kit::Dialog& dialog,
                      const WindowColourSet& colours, const DialogColourSet& dlgColours);

// OpenDialogWindow, then a processor over the shared dialog key set is
// built into commands and attached. When the window fails, commands stays
// unbuilt.
bool OpenCommandDialog(int x1, int y1, int x2, int y2, std::string_view header, kit::Dialog& dialog,
                       std::optional<kit::CommandProcessor>& commands,
                       const WindowColourSet& colours, const DialogColourSet& dlgColours);

// With a mouse present: the processor's pointer cells become ♦, ↕ and ± in
// the attribute of colour pair 30, the first is shown at once, and the
// processor uses its own cells.
void SetMouseCursorColours(kit::CommandProcessor& commands, const WindowColourSet& colours);

// Opens and draws a plain window whose frame is (x1, y1)-(x2, y2): double
// frame, header at the top centre (also when empty; cut to 80 characters),
// shadow. When the kit cannot build it, a report is written over the screen
// and a key is waited for; the window stays uncreated, so that writing near
// it and destroying it later are harmless.
void OP_RawW(kit::Window& window, int x1, int y1, int x2, int y2, std::string_view header,
             const WindowColourSet& colours);

// Start-up of the module; nothing to do.
void InitWindowOpenerUnit();

}  // namespace support
