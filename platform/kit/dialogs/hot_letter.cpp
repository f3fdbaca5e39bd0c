/*
 * Finds the marked character of a text, draws it in its own attribute and tests keys against it.
 */
#include "kit/dialogs/hot_letter.h"

#include "base/upper_case.h"
#include "kit/input/keyboard.h"

namespace kit {

HotText ParseHotText(std::string_view text) {
  HotText h;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone '&' at the very end is shown as text. "R&&D" reads "R&D" with the second '&' itself
    // hot at index 1.
    if (text[i] == '&' && h.hotIndex < 0 && i + 1 < text.size()) {
      h.hotIndex = static_cast<int>(h.shown.size());
      h.shown.push_back(text[++i]);
      continue;
    }
    h.shown.push_back(text[i]);
  }
  return h;
}

void DrawHotText(const DialogCanvas& canvas, int row, int col, const HotText& text,
                 std::uint8_t attr, std::uint8_t hotAttr) {
  if (text.shown.empty()) return;
  canvas.Write(row, col, text.shown, attr);
  if (text.hotIndex >= 0) {
    canvas.Write(row, col + text.hotIndex,
                 text.shown.view().substr(static_cast<std::size_t>(text.hotIndex), 1), hotAttr);
  }
}

// A key without a character byte is compared with the Alt key word of hot, and plainAllowed has no
// say there. A hot of 0 matches nothing.
bool HotKeyMatches(std::uint8_t hot, std::uint16_t key, bool plainAllowed) {
  if (hot == 0) return false;
  const std::uint8_t ch = KeyChar(key);
  if (ch == 0) {
    const std::uint16_t alt = AltKeyWord(static_cast<char>(hot));
    return alt != 0 && alt == key;
  }
  return plainAllowed && base::UpCase(ch) == base::UpCase(hot);
}

}  // namespace kit
