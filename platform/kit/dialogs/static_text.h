// Static text in a dialog: drawn in the window's text colours, takes no
// field number and never the focus. A centred text starts at column
// (interior width - length) div 2 + 1, or 1 when it is at least as wide as
// the interior.
#pragma once

#include <string_view>

#include "base/byte_string.h"
#include "kit/dialogs/dialog_canvas.h"

namespace kit {

class StaticText {
 public:
  StaticText(std::string_view text, int row, int col) : text_(text), row_(row), col_(col) {}

  // The column of a centred text of this length in an interior this wide.
  static int CentredColumn(int interiorWidth, int length);

  void Draw(const DialogCanvas& canvas) const;
  int Row() const { return row_; }
  int Col() const { return col_; }
  const base::String255& Text() const { return text_; }

 private:
  base::String255 text_;
  int row_, col_;
};

}  // namespace kit
