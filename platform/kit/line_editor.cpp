/*
 * Edits one line of text in place on the screen. A local EditText holds the text while a processor
 * on the shared line editor set supplies commands, and the field is redrawn before each read.
 */
#include "kit/line_editor.h"

#include <algorithm>

#include "kit/command_processor.h"
#include "kit/constants.h"
#include "kit/crt.h"
#include "kit/edit_text.h"
#include "kit/keyboard.h"
#include "kit/shared_key_sets.h"

namespace kit {
namespace {

// Pair n uses bytes 2n and 2n + 1: pair 3 needs at least 8 bytes. A shorter span gives 0x07.
std::uint8_t PairAttr(std::span<const std::uint8_t> colours, int pair) {
  const auto i = static_cast<std::size_t>(pair) * 2;
  if (i + 1 >= colours.size()) return 0x07;
  return ColorMono(colours[i], colours[i + 1]);
}

}  // namespace

Command EditLine(std::string_view prompt, int row, int col, int maxLen, int fieldWidth,
                 std::span<const std::uint8_t> colours, base::String255& answer) {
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
      // Only Enter writes back; after Esc the caller's answer is unchanged.
      if (cmd == CmdEnter) answer = edit.Text();
      HiddenCursor();
      return cmd;
    }
    const std::uint8_t ch = KeyChar(processor.LastKey());
    // Control bytes that arrive as plain characters are not inserted.
    if (cmd == CmdChar && ch < 0x20) continue;
    edit.Apply(cmd, ch);
  }
}

}  // namespace kit
