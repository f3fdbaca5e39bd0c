/*
 * Opens a small window centred on column 40, lets the kit's line editor change the answer in it,
 * and closes it again; any ending but Esc counts as accepted.
 */
#include "viewer/line_prompt.h"

#include <algorithm>

#include "kit/dialogs/line_editor.h"
#include "kit/input/command_numbers.h"
#include "kit/screen/colour_set.h"
#include "kit/windows/window.h"
#include "pager/pager_messages.h"
#include "support/colour_sets.h"
#include "support/window_openers.h"

namespace browser {

bool AskInPromptWindow(std::uint16_t code, std::string_view prompt, std::uint8_t maxLen,
                       base::String255& answer) {
  const base::String255 shownPrompt(prompt);
  const int promptLen = static_cast<int>(shownPrompt.size());
  const int width = promptLen + maxLen + 6;
  const int x = 40 - width / 2;
  // From the field's first column to the column before the right frame.
  const int fieldWidth = std::max(1, maxLen + 3);
  // The line number may need more characters than maxLen, but the window keeps its width: with
  // maxLen 5, 10 characters are taken in a field 8 columns wide.
  const int accepted = code == PagerPromptLine ? std::max<int>(maxLen, kLineNumberDigits) : maxLen;

  support::WindowColourSet colours;
  support::LoadWindowColours(colours);
  // These replace loaded values, so they must come after LoadWindowColours and before the window
  // is opened with the set.
  kit::ColourByte(colours, kit::PairText) = 0x70;   // black on grey
  kit::ColourByte(colours, kit::PairFrame) = 0x7F;  // the frame bright white on grey
  kit::ColourByte(colours, kit::PairHeader) = 0x70;
  kit::Window window;
  support::OP_RawW(window, x, 10, x + width, 14, "", colours);
  const kit::Command end =
      kit::EditLine(shownPrompt, 12, x + 3, accepted, fieldWidth, colours, answer);
  window.Done();
  return end != kit::CmdEscape;
}

}  // namespace browser
