/*
 * Runs a one-line prompt and entry field directly on the screen, without a dialog, blocking until
 * Enter or Escape.
 */
#include "kit/dialogs/line_editor.h"

#include <algorithm>

#include "kit/dialogs/edit_text.h"
#include "kit/input/command_processor.h"
#include "kit/input/keyboard.h"
#include "kit/input/shared_key_sets.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"

namespace kit {
// Works on a copy in an EditText that starts with answer and the cursor at its end. answer is
// overwritten on Enter alone, so after Escape it holds what the caller passed in.
Command EditLine(std::string_view prompt, int row, int col, int maxLen, int fieldWidth,
                 const WindowColourSet& colours, base::String255& answer) {
  const base::String255 shownPrompt(prompt);
  const int fieldCol = col + static_cast<int>(shownPrompt.size());
  const std::uint8_t fieldAttr = PairAttr(colours, PairFocusedField);
  EditText edit(static_cast<std::size_t>(std::clamp(maxLen, 1, 255)),
                static_cast<std::size_t>(std::clamp(fieldWidth, 1, 255)));
  edit.SetText(answer);
  FastWrite(shownPrompt, row, col, PairAttr(colours, PairText));

  CommandProcessor processor(LineEditorKeys(), kLineEditorKeysCapacity);
  for (;;) {
    FastWrite(edit.Visible(), row, fieldCol, fieldAttr);
    SetCursorPos(row, fieldCol + static_cast<int>(edit.CursorColumn()));
    NormalCursor();
    const Command cmd = processor.GetCommand();
    if (cmd == CmdEnter || cmd == CmdEscape) {
      if (cmd == CmdEnter) answer = edit.Text();
      HiddenCursor();
      return cmd;
    }
    const std::uint8_t ch = KeyChar(processor.LastKey());
    // Control characters are dropped before they can enter the text. Commands that EditText does
    // not know fall through its Apply without effect, and the loop just redraws.
    if (cmd == CmdChar && ch < 0x20) continue;
    edit.Apply(cmd, ch);
  }
}

}  // namespace kit
