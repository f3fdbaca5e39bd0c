/*
 * Builds a modal box sized to its lines, runs it until the user acknowledges it, and removes it.
 * Both public calls copy their text into an array of cut lines and share one routine, differing
 * only in the two row offsets. If the window does not open, the routine returns before it touches
 * the keyboard or mouse queues.
 */
#include "support/message_box.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "kit/dialogs/dialog.h"
#include "kit/input/command_numbers.h"
#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/mouse.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/screen.h"
#include "kit/windows/frame.h"
#include "support/box_kind.h"
#include "support/frame_marks.h"
#include "support/message_lines.h"
#include "support/window_openers.h"

namespace support {
namespace {

// The "&Ok" button is 8 columns wide; a box narrower than a 4-character
// line would push it out on the left, so such a box is laid out as one.
constexpr int kMinimumWidth = 4 + 4;

// topOffset: the interior's first row above the middle screen row;
// bottomOffset: its last row relative to the middle, before the lines.
void RunMessageBox(std::span<const MessageLine> lines, std::uint8_t kind, int topOffset,
                   int bottomOffset) {
  WindowColourSet colours;
  DialogColourSet dlgColours;
  LoadBoxColours(colours, dlgColours, kind);
  if (kind != BoxGrey)
    kit::ColourByte(dlgColours, kit::DlgPairButtonShadow) =
        static_cast<std::uint8_t>(kit::ColourByte(colours, kit::PairText) & 0xF0);

  const int n = CountShownLines(lines);
  const int w = std::max(LongestLine(lines) + 4, kMinimumWidth);
  const int middle = kit::ScreenRows() / 2;
  kit::Dialog dialog;
  // On 25 rows middle is 12; two lines with offsets 3 and 0 give interior rows 9 to 14. Of these
  // six, the lines take rows 2 and 3 and the button row n + 3 = 5.
  if (!OpenDialogWindow(40 - w / 2, middle - topOffset, w / 2 + 40, middle + bottomOffset + n, "",
                        dialog, colours, dlgColours))
    return;
  dialog.AddCentredStaticText(lines[0], 2);
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty()) dialog.AddCentredStaticText(lines[i], static_cast<int>(i) + 2);
  dialog.AddPushButton("&Ok", n + 3, w / 2 - 3, 8, kit::CmdButton1, true);

  kit::CommandProcessor commands(kit::DialogKeys(), kDialogProcessorCapacity);
  dialog.AttachProcessor(commands);
  SetMouseCursorColours(commands, colours);

  for (bool done = false; !done;) {
    // Keys typed before this point are dropped, so they cannot acknowledge a box the user has not
    // read.
    kit::FlushKeyboard();
    commands.AddKey(kit::KeyEsc, kit::CmdEscape);
    const kit::Command command = dialog.Process();
    // Tested before the switch, because a mouse click anywhere else must leave the box open.
    if (CloseMarkClicked(command, dialog, {.waitRelease = true, .dropEvents = true})) break;
    switch (command) {
      case kit::CmdButton1:
      case kit::CmdButton2:
      case kit::CmdEscape:
      case kit::CmdDialogEnd47:
      // An error ends the loop as well; otherwise a dialog that keeps failing would be run again
      // and again.
      case kit::CmdError: done = true; break;
      default: break;
    }
  }

  kit::HideMouse();
  dialog.Done();
  kit::ShowMouse();
  // Leftover keys and mouse events are dropped so that they do not act on whatever the caller
  // shows next.
  kit::FlushKeyboard();
  kit::ClearMouseEvents();
}

}  // namespace

void ShowMessage(std::string_view line1, std::string_view line2, std::string_view line3,
                 std::string_view line4, std::uint8_t kind) {
  const std::array<MessageLine, 4> lines = {line1, line2, line3, line4};
  RunMessageBox(lines, kind, 3, 0);
}

void ShowMessage8(std::string_view line1, std::string_view line2, std::string_view line3,
                  std::string_view line4, std::string_view line5, std::string_view line6,
                  std::string_view line7, std::string_view line8, std::uint8_t kind) {
  const std::array<MessageLine, 8> lines = {line1, line2, line3, line4, line5, line6, line7, line8};
  // The offsets 6 and -3 give n + 4 interior rows, just as 3 and 0 do, but start three rows higher
  // to make room for more lines.
  RunMessageBox(lines, kind, 6, -3);
}

void InitMessageBoxUnit() {}

}  // namespace support
