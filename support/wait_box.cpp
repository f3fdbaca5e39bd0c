#include "support/wait_box.h"

#include "kit/input/mouse.h"
#include "kit/screen/colour_set.h"
#include "kit/screen/crt.h"
#include "kit/screen/screen.h"
#include "support/box_kind.h"
#include "support/window_openers.h"

namespace support {
namespace {

int LongestShownLine(const std::array<MessageLine, 4>& lines) {
  std::size_t n = 0;
  for (const MessageLine& l : lines)
    if (!l.empty() && l.size() > n) n = l.size();
  return static_cast<int>(n);
}

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v); }

}  // namespace

void WaitBoxInit(std::string_view line1, std::string_view line2, std::string_view line3,
                 std::string_view line4, std::uint8_t kind, WaitBox& w) {
  LoadWindowColours(w.colours);
  BoxKindColours(w.colours, kind);
  w.lines = {line1, line2, line3, line4};
  const int n = CountShownLines(w.lines);
  // A longest line of 20 gives width 24, x1 = 28 and x2 = 52; WaitBoxShow then starts that line at
  // column 30.
  const int width = LongestShownLine(w.lines) + 4;
  // Two lines on a 25-row screen give height 5, y1 = 10 and y2 = 15, with the text on rows 12 and
  // 13 and a blank row on either side.
  const int height = n + 3;
  w.x1 = Byte(40 - width / 2);
  w.x2 = Byte(w.x1 + width);
  w.y1 = Byte(kit::ScreenRows() / 2 - height / 2);
  w.y2 = Byte(w.y1 + height);
}

void WaitBoxShow(WaitBox& w) {
  OP_RawW(w.window, w.x1, w.y1, w.x2, w.y2, "", w.colours);
  const bool mouse = kit::MouseInstalled();
  if (mouse) kit::HideMouse();
  kit::HiddenCursor();
  const std::uint8_t attr = kit::PairAttr(w.colours, kit::PairText);
  for (std::size_t i = 0; i < w.lines.size(); ++i) {
    const MessageLine& line = w.lines[i];
    if (line.empty()) continue;
    kit::FastWrite(line, w.y1 + 2 + static_cast<int>(i), 40 - static_cast<int>(line.size()) / 2,
                   attr);
  }
  if (mouse) kit::ShowMouse();
}

void WaitBoxDone(WaitBox& w) { w.window.Done(); }

}  // namespace support
