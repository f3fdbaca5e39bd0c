// The memo: a framed window that shows a text buffer owned by the
// program. The text is the buffer's bytes up to the first 0x1A (or the
// buffer's end); it is shown wrapped at the right margin, a LF (or CR LF)
// ends a line, a TAB advances to the next multiple of 8 columns. The
// wrapping is the memo's own: the buffer is never changed.
//
// Reread, Reformat and SetPosition only change what the memo holds;
// Redraw shows it. Keys when focused: 12/13 one line, 18/19 one page,
// 22/23 the top and the end; clicks on the frame's scroll bar scroll too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "kit/dialogs/window_control.h"

namespace kit {

// Memo options.
inline constexpr std::uint16_t MemoOptWordWrap = 0x0004;  // wrap at a blank where one is
inline constexpr std::uint16_t MemoOptReadOnly = 0x0008;
inline constexpr std::uint16_t MemoOptReformatOnReread = 0x0040;
inline constexpr std::uint16_t MemoOptInsert = 0x0080;

class Memo : public Window, public WindowControl {
 public:
  Memo() = default;

  // The interior (x1, y1)-(x2, y2) (a window control keeps only its size),
  // colours, window options and the buffer (it must outlive the memo).
  bool Init(int x1, int y1, int x2, int y2, const WindowColourSet& colours, std::uint32_t options,
            std::span<const std::uint8_t> buffer);

  void MemoOptionsOn(std::uint16_t bits) {
    memoOptions_ = static_cast<std::uint16_t>(memoOptions_ | bits);
  }
  void MemoOptionsOff(std::uint16_t bits) {
    memoOptions_ = static_cast<std::uint16_t>(memoOptions_ & ~bits);
  }
  std::uint16_t MemoOptions() const { return memoOptions_; }
  // Lines wrap after rightMargin columns; lineLength is kept for editing.
  void SetRightMargin(int rightMargin) { rightMargin_ = rightMargin < 1 ? 1 : rightMargin; }
  void SetLineLength(int lineLength) { lineLength_ = lineLength; }
  int RightMargin() const { return rightMargin_; }

  // Counts the text again up to 0x1A (rewrapping it with option
  // MemoOptReformatOnReread).
  void Reread();
  // Wraps the text again at the right margin.
  void Reformat();
  // The view's top line and the cursor (both from 1).
  void SetPosition(int line, int col);
  void Redraw();

  std::size_t TextLength() const { return length_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  int TopLine() const { return top_; }
  // The bytes of a wrapped line (from 1).
  std::span<const std::uint8_t> Line(int line) const;

  // ---- As a window and as a dialog control ----
  using Window::Draw;
  void DrawContents() override;
  Window& ControlWindow() override { return *this; }
  void Draw(const DialogCanvas& canvas, bool focused) override;
  ControlResult Handle(Command command, std::uint8_t ch, const DialogCanvas& canvas) override;
  bool Contains(int row, int col, const DialogCanvas& canvas) const override;
  ControlResult Click(int row, int col, const DialogCanvas& canvas) override;

 private:
  struct Span {
    std::size_t start, end;  // end exclusive, without the line break
  };
  int MaxTop() const;
  void ScrollTo(int top);
  void UpdateBar();
  ControlResult BarAt(int row, int col);

  std::span<const std::uint8_t> buffer_;
  std::size_t length_ = 0;
  std::vector<Span> lines_;
  std::uint16_t memoOptions_ = 0;
  int rightMargin_ = 1;
  int lineLength_ = 1;
  int top_ = 1;
  int cursorLine_ = 1, cursorCol_ = 1;
};

}  // namespace kit
