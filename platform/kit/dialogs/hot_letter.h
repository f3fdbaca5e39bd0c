// Hot letters: the first '&' of a button, prompt or cluster text marks the
// character after it as hot. The '&' itself is not shown; any later '&' is
// shown as it stands ("&Suche & markiere Datei" reads "Suche & markiere
// Datei" with S hot). Alt and the letter, or the plain letter while the
// focused control takes no characters, chooses the control.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"
#include "kit/dialogs/dialog_canvas.h"

namespace kit {

struct HotText {
  base::String255 shown;  // the text without its marking '&'
  int hotIndex = -1;      // index of the hot character in shown, or -1
  std::uint8_t hotChar() const {
    return hotIndex < 0 ? 0 : shown.byte(static_cast<std::size_t>(hotIndex));
  }
};

HotText ParseHotText(std::string_view text);

// Draws the text at the dialog's (row, col) in attr, its hot character in hotAttr.
void DrawHotText(const DialogCanvas& canvas, int row, int col, const HotText& text,
                 std::uint8_t attr, std::uint8_t hotAttr);

// Whether key (a full key word) chooses the hot character hot: Alt and the
// letter or digit (a key without a character byte), or the character itself
// in either case when plainAllowed.
bool HotKeyMatches(std::uint8_t hot, std::uint16_t key, bool plainAllowed);

}  // namespace kit
