// The small dialog of one entry field and the buttons 201 (confirm), 202
// (cancel) and 203 (help) that the mark and go-to commands ask with.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "kit/dialogs/dialog.h"

namespace browser {

struct TextDialogTexts {
  int bottom = 0;                // the interior's last row (it spans 23, 10 to 56)
  std::string_view header;       // at the top centre of the frame
  std::string_view initFailure;  // the dialog cannot be opened
  std::string_view empty;        // confirmed with an empty field
  std::array<std::string_view, 4> help;
  std::array<std::string_view, 2> error;  // the kit's error command 5
  bool bindSpace = false;
};

// Opens the dialog, adds its controls by build, and runs it until it is
// confirmed with a field that isEmpty does not refuse (true), cancelled,
// closed or failed (false).
bool RunTextDialog(const TextDialogTexts& texts, const std::function<void(kit::Dialog&)>& build,
                   const std::function<bool()>& isEmpty);

}  // namespace browser
