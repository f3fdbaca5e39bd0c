/*
 * Keeps text, cursor and scroll position consistent while commands edit them. Apply changes the
 * text and then goes through SetCursor, which bounds the cursor and scrolls the view; Visible and
 * CursorColumn are read afterwards for drawing.
 */
#include "kit/dialogs/edit_text.h"

#include <algorithm>

namespace kit {

// Both minimums of 1 matter: SetCursor and CursorColumn subtract 1 from these values without a
// check.
EditText::EditText(std::size_t maxLen, std::size_t width)
    : maxLen_(std::clamp<std::size_t>(maxLen, 1, 255)),
      width_(std::clamp<std::size_t>(width, 1, 255)) {}

void EditText::SetText(std::string_view text) {
  text_ = text.substr(0, std::min(text.size(), maxLen_));
  MoveToEnd();
}

void EditText::SetCursor(std::size_t pos) {
  cursor_ = std::min(pos, text_.size());
  // A cursor after the last character of a full text is shown on that
  // character, so a field as wide as its maximum never scrolls.
  const std::size_t shown = cursor_ == maxLen_ ? cursor_ - 1 : cursor_;
  // No blank room right of the text while text lies left of the view.
  const std::size_t room = text_.size() + (text_.size() < maxLen_ ? 1 : 0);
  // With width 5, maximum 10 and 8 characters, room is 9; a cursor at 8 gives first_ = 8 - 5 + 1 =
  // 4, leaving a blank cell for the next character.
  if (first_ + width_ > room) first_ = room > width_ ? room - width_ : 0;
  if (shown < first_) first_ = shown;
  if (shown >= first_ + width_) first_ = shown - width_ + 1;
}

void EditText::MoveToEnd() {
  first_ = 0;
  SetCursor(text_.size());
}

void EditText::MoveToStart() { SetCursor(0); }

bool EditText::Apply(Command command, std::uint8_t ch) {
  const std::string_view t = text_.view();
  switch (command) {
    case CmdChar: {
      if (replaceArmed_) {
        text_.clear();
        cursor_ = first_ = 0;
        replaceArmed_ = false;
      }
      const char c = static_cast<char>(ch);
      if (cursor_ >= text_.size()) {
        // Still returns true, because the command was an editing one even though the text stays as
        // it was.
        if (text_.size() == maxLen_) return true;  // full: the character is not taken
        text_.push_back(c);
      } else if (!insert_) {
        text_[cursor_] = c;
      } else if (text_.size() < maxLen_) {
        // Built in a separate string because t looks into text_ itself. With "abd" and the cursor
        // at 2, typing c joins "ab", "c" and "d".
        base::String255 s(t.substr(0, cursor_));
        s.push_back(c);
        s.append(t.substr(cursor_));
        text_ = s;
      } else {
        return true;  // full: the character is not taken
      }
      SetCursor(cursor_ + 1);
      return true;
    }
    case CmdLeft:
      if (cursor_ > 0) SetCursor(cursor_ - 1);
      break;
    case CmdRight: SetCursor(cursor_ + 1); break;
    case CmdHome: SetCursor(0); break;
    case CmdEnd: SetCursor(text_.size()); break;
    case CmdBackspace:
      if (cursor_ > 0) {
        base::String255 s(t.substr(0, cursor_ - 1));
        s.append(t.substr(cursor_));
        text_ = s;
        SetCursor(cursor_ - 1);
      }
      break;
    case CmdDeleteChar:
      if (cursor_ < text_.size()) {
        base::String255 s(t.substr(0, cursor_));
        s.append(t.substr(cursor_ + 1));
        text_ = s;
        // The cursor stays, but the shorter text may need the view scrolled back.
        SetCursor(cursor_);
      }
      break;
    case CmdDeleteLine:
      text_.clear();
      first_ = 0;
      SetCursor(0);
      break;
    case CmdInsertToggle: insert_ = !insert_; break;
    default: return false;
  }
  // Typing has returned above after its own disarming, and unknown commands have left through
  // default with the arming intact.
  replaceArmed_ = false;
  return true;
}

base::String255 EditText::Visible() const {
  const std::string_view t = text_.view();
  base::String255 s(first_ < t.size() ? t.substr(first_, width_) : std::string_view());
  s.resize(width_);
  return s;
}

}  // namespace kit
