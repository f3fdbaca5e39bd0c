// The small dialog of one entry field and the buttons 201 (confirm), 202
// (cancel) and, with a help text, 203 (help) that the list searches and the
// mark command ask with.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "kit/dialogs/dialog.h"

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

// Opens the dialog, adds its controls by build, and runs it until it is
// confirmed with a field that isEmpty does not refuse (true), cancelled,
// closed or failed (false).
bool RunTextDialog(const TextDialogTexts& texts, const std::function<void(kit::Dialog&)>& build,
                   const std::function<bool()>& isEmpty);

}  // namespace support
