// A string entry field: a prompt (with a hot letter) and a field of a given
// width over a bound string variable, taking at most maxLen characters
// (picture 'X': any character) and scrolling sideways when maxLen exceeds
// the width. A protected field only shows its variable: it is drawn in the
// protected colours and skipped by every focus move. An editable field
// writes its text back to the variable whenever the dialog's processing
// returns; with option FieldClearOnFirstChar the first character typed
// replaces the whole text.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/byte_string.h"
#include "kit/dialogs/dialog_control.h"
#include "kit/dialogs/edit_text.h"
#include "kit/dialogs/hot_letter.h"

namespace kit {

// Field options. FieldOptsEntry: the bits every editable entry field of
// the program carries; FieldOptViewerSearch: the one more bit of the
// viewer's search field. Both are kept with the field and change nothing
// in what it does.
inline constexpr std::uint32_t FieldProtected = 0x0001;
inline constexpr std::uint32_t FieldOptsEntry = 0x11E0;
inline constexpr std::uint32_t FieldOptViewerSearch = 0x2000;
inline constexpr std::uint32_t FieldClearOnFirstChar = 0x4000;

// A reference to a string variable of any capacity.
class TextRef {
 public:
  template <std::size_t N>
  TextRef(base::Str<N>& s)  // NOLINT: any capacity binds
      : obj_(&s), get_(&GetOf<N>), set_(&SetOf<N>) {}
  std::string_view Get() const { return get_(obj_); }
  void Set(std::string_view v) const { set_(obj_, v); }

 private:
  template <std::size_t N>
  static std::string_view GetOf(void* o) {
    return static_cast<base::Str<N>*>(o)->view();
  }
  template <std::size_t N>
  static void SetOf(void* o, std::string_view v) {
    *static_cast<base::Str<N>*>(o) = v;
  }
  void* obj_;
  std::string_view (*get_)(void*);
  void (*set_)(void*, std::string_view);
};

struct StringFieldSpec {
  std::string_view prompt;
  int promptRow = 0, promptCol = 0;
  std::string_view picture;
  int fieldRow = 0, fieldCol = 0;
  int width = 1;
  int maxLen = 1;
  std::uint16_t helpIndex = 0;
  std::uint32_t options = 0;
};

class StringField : public DialogControl {
 public:
  StringField(const StringFieldSpec& spec, TextRef data);

  bool Focusable() const override { return !Protected(); }
  bool TakesCharacters() const override { return !Protected(); }
  bool TypesPrintableKeys() const override { return !Protected(); }
  void Draw(const DialogCanvas& canvas, bool focused) override;
  ControlResult Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) override;
  bool Contains(int row, int col, const DialogCanvas& canvas) const override;
  ControlResult Click(int row, int col, const DialogCanvas& canvas) override;
  std::uint8_t HotLetter() const override { return prompt_.hotChar(); }
  void FocusGained(bool forward) override;
  bool RefreshFromData() override;
  void WriteBack() override;
  std::optional<std::pair<int, int>> CursorCell(const DialogCanvas& canvas) const override;
  std::uint16_t HelpIndex() const override { return helpIndex_; }

  bool Protected() const { return (options_ & FieldProtected) != 0; }
  std::uint32_t Options() const { return options_; }
  const base::String255& Text() const { return edit_.Text(); }
  const base::String255& Picture() const { return picture_; }

 private:
  HotText prompt_;
  int promptRow_, promptCol_, fieldRow_, fieldCol_;
  base::String255 picture_;
  std::uint16_t helpIndex_;
  std::uint32_t options_;
  TextRef data_;
  base::String255 synced_;  // the variable as last taken or written
  EditText edit_;
  bool focused_ = false;
};

}  // namespace kit
