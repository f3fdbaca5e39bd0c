// The text of an entry field while it is edited: a string of at most
// maxLen characters shown through a window of width columns that scrolls
// sideways to keep the cursor in view.
//
// Editing commands: 1 types a character (insert or overwrite), 10/11 move
// left/right, 8/9 to the start/end, 24 deletes left of the cursor, 25 under
// it, 28 clears the text, 26 switches between insert and overwrite. With
// "replace on first character" armed, the first character typed replaces
// the whole text; any other editing command disarms it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/byte_string.h"
#include "kit/input/command_numbers.h"

namespace kit {

class EditText {
 public:
  EditText(std::size_t maxLen, std::size_t width);

  std::size_t MaxLength() const { return maxLen_; }
  std::size_t Width() const { return width_; }

  // New text (cut to the maximum length); the cursor goes to its end.
  void SetText(std::string_view text);
  const base::String255& Text() const { return text_; }

  void MoveToEnd();
  void MoveToStart();
  // Puts the cursor at pos (at most after the last character), scrolling
  // only as far as it must.
  void MoveTo(std::size_t pos) { SetCursor(pos); }
  void ArmReplaceOnFirstChar(bool armed) { replaceArmed_ = armed; }
  bool ReplaceArmed() const { return replaceArmed_; }
  bool InsertMode() const { return insert_; }

  // Applies one editing command (ch is the typed character for command 1).
  // False when the command is not an editing command; nothing changes then.
  bool Apply(Command command, std::uint8_t ch = 0);

  std::size_t Cursor() const { return cursor_; }
  std::size_t FirstVisible() const { return first_; }
  // The visible part, padded with blanks to the width.
  base::String255 Visible() const;
  // The cursor's column within the visible part, from 0.
  std::size_t CursorColumn() const { return std::min(cursor_ - first_, width_ - 1); }

 private:
  void SetCursor(std::size_t pos);

  std::size_t maxLen_;
  std::size_t width_;
  base::String255 text_;
  std::size_t cursor_ = 0;
  std::size_t first_ = 0;
  bool insert_ = true;
  bool replaceArmed_ = false;
};

}  // namespace kit
