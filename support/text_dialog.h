// The small dialog of one entry field and the buttons 201 (confirm), 202
// (cancel) and, with a help text, 203 (help) that the list searches and the
// mark command ask with.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "kit/dialogs/dialog.h"
#include "kit/input/command_numbers.h"
#include "kit/input/key_set.h"
#include "kit/input/keyboard.h"

namespace support {

struct TextDialogTexts {
  int top = 10, bottom = 0;      // the interior's rows (its columns are 23 to 56)
  std::string_view header;       // at the top centre of the frame
  std::string_view initFailure;  // the dialog cannot be opened
  std::string_view initCause = "M\x94glichste Ursache: Zu wenig Speicher...";
  std::string_view empty;  // confirmed with an empty field
  // Shown for 203, which F1 gives; without it the dialog has no help, F1
  // is not bound and the status line does not name it.
  std::array<std::string_view, 4> help;
  std::array<std::string_view, 2> error;  // the kit's error command 5
  bool bindSpace = false;
};

// The keys the dialog binds in the shared dialog key set on every pass,
// with Space (bindSpace) and F1 (with a help text) when it has them.
std::span<const kit::KeyBinding> TextDialogKeys();
inline constexpr kit::KeyBinding kTextDialogSpaceKey = kit::SingleKey(0x0020, kit::CmdToggle);
inline constexpr kit::KeyBinding kTextDialogHelpKey = kit::SingleKey(kit::KeyF1, kit::CmdButton3);

// Opens the dialog, adds its controls by build, and runs it until it is
// confirmed with a field that isEmpty does not refuse (true), cancelled,
// closed or failed (false).
bool RunTextDialog(const TextDialogTexts& texts, const std::function<void(kit::Dialog&)>& build,
                   const std::function<bool()>& isEmpty);

}  // namespace support
